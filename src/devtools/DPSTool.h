#pragma once
// An overlay that measures the damage per second one unit takes: a stopwatch in game time,
// the hit points lost since it started and their rate, refreshed every second of game time.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Label;
} // namespace engine
class BaseUnit;

class DPSTool : public engine::Component {
public:
    engine::Handle<engine::GameObject> obj_dps;
    engine::Handle<engine::Label> lb_timer, lb_totalDmg, lb_dps;
    engine::Handle<BaseUnit> target_unit;
    bool isStarted = false;
    float currTime = 0.0f;
    std::int64_t startedUnitHP = 0;
    engine::RoutineHandle dpsCor;

    void OnClickOpenDpsTool();
    void OnClickTimer();
    /// Writes the three labels from the stopwatch and the target's hit points.
    void Refresh();

    /// "hh : mm : ss" of whole seconds.
    [[nodiscard]] static std::string FormatTimer(float seconds);
    /// The number with thousands separated by ",".
    [[nodiscard]] static std::string FormatThousands(std::int64_t n);

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_dps", &DPSTool::obj_dps)
            .Add("lb_timer", &DPSTool::lb_timer)
            .Add("lb_totalDmg", &DPSTool::lb_totalDmg)
            .Add("lb_dps", &DPSTool::lb_dps)
            .Add("target_unit", &DPSTool::target_unit);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine CoRefresh();
};

#pragma once
// Timed hit options: on-hit attributes a unit lends to every shot it fires for a
// while, counted down by one manager per unit on a 1 s loop.

#include "battle/UnitEnums.h"
#include "engine/Routine.h"
#include "engine/template/FieldDecl.h"

#include <vector>

class BaseUnit;

class BuffHitOption {
public:
    float time = 0.0f; ///< seconds left
    E_HitOption type = E_HitOption::NONE;
    std::int32_t rate = 0; ///< chance in percent
    float duration = 0.0f;
    float stat1 = 0.0f;
    float stat2 = 0.0f;

    BuffHitOption() = default;
    /// A copy of the origin's option with `time` seconds left.
    BuffHitOption(const BuffHitOption& origin, float time);
    BuffHitOption(const BuffHitOption&) = default;
    BuffHitOption& operator=(const BuffHitOption&) = default;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("time", &BuffHitOption::time)
            .Add("type", &BuffHitOption::type)
            .Add("rate", &BuffHitOption::rate)
            .Add("duration", &BuffHitOption::duration)
            .Add("stat1", &BuffHitOption::stat1)
            .Add("stat2", &BuffHitOption::stat2);
    }
};

class BuffHitOptionManager {
public:
    BuffHitOptionManager() = default;
    /// A copied unit starts with no options and no loop of its own.
    BuffHitOptionManager(const BuffHitOptionManager&) {}
    BuffHitOptionManager& operator=(const BuffHitOptionManager&) = delete;

    std::vector<BuffHitOption> buffHitOptionList; ///< oldest first
    engine::RoutineHandle buffHitTimerCor;        ///< the loop, started by the first option
    engine::WaitSeconds wait{1.0f};               ///< the one wait of 1 s the loop reuses
    bool loopStarted = false;

    /// The live list itself.
    [[nodiscard]] std::vector<BuffHitOption>& GetBuffHitOption() { return buffHitOptionList; }
    /// Appends the option; the first one starts the countdown loop on the unit. Nothing
    /// without a unit.
    void AddBuffHitOption(const BuffHitOption& buff, BaseUnit* unit);
    /// Waits 1 s and ages every option by 1, for as long as the unit lives.
    engine::Routine BuffHitTimerCor();
    /// Ages every option by `minus`; those then below 0 go.
    void ElapseTime(float minus);
};

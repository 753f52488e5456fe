#pragma once
// The idle-mode panel of the battle HUD: a clock, the box-storage fill, the stage
// name and the battery level, a countdown after which the screen goes dark, and a
// slider that leaves idle mode when dragged to its end. Times are real seconds.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>
#include <string>

class Sleepmode : public engine::Component {
public:
    engine::Handle<engine::GameObject> obj_Info;
    engine::Handle<engine::Label> lb_Time, lb_Box_Percent, lb_Stage, lb_Bettery_Percent, lb_Black_Time;
    engine::Handle<engine::Sprite> spr_Bettery, spr_Box;
    engine::Handle<engine::Slider> sl_Slider;
    int Hour = 0, Minute = 0;
    bool Timmer = false;
    float TimmerSecond = 0.0f;
    float BlackTimmer = 0.0f;
    bool Black = false;
    bool Click = false;

    /// The device's local wall-clock time as epoch seconds; replaceable for tests.
    static inline std::function<std::int64_t()> deviceLocalSeconds;

    void SetStage(std::string name);
    void SetBoxPercent(std::string text);
    void Go_Time();
    void Stop_Time() { Timmer = false; }
    void SetBetteryPercent();
    void TouchOffBlack();
    void AutoSlideroff() { Click = true; }
    void AutoSliderOn() { Click = false; }

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_Info", &Sleepmode::obj_Info)
            .Add("lb_Time", &Sleepmode::lb_Time)
            .Add("lb_Box_Percent", &Sleepmode::lb_Box_Percent)
            .Add("lb_Stage", &Sleepmode::lb_Stage)
            .Add("lb_Bettery_Percent", &Sleepmode::lb_Bettery_Percent)
            .Add("lb_Black_Time", &Sleepmode::lb_Black_Time)
            .Add("spr_Bettery", &Sleepmode::spr_Bettery)
            .Add("spr_Box", &Sleepmode::spr_Box)
            .Add("sl_Slider", &Sleepmode::sl_Slider);
    }

private:
    void OnShow() override;
    void OnUpdate() override;
    void WriteClock();
};

// The idle-mode panel: clock, darkening countdown, slider spring-back and battery.

#include "ui/Sleepmode.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "platform/PhoneServices.h"

#include <cstdio>
#include <ctime>

namespace {

// Seconds whose UTC reading is the local wall clock: timegm treats the local fields as UTC. At
// UTC+9, 00:30 UTC yields 09:30. If deviceLocalSeconds is set, it supplies the value instead.
std::int64_t LocalNow() {
    if (Sleepmode::deviceLocalSeconds) return Sleepmode::deviceLocalSeconds();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(timegm(&local));
}

} // namespace

void Sleepmode::DeclareMethods(engine::MethodTable& table) {
    table.Add("TouchOffBlack", &Sleepmode::TouchOffBlack);
    table.Add("AutoSlideroff", &Sleepmode::AutoSlideroff);
    table.Add("AutoSliderOn", &Sleepmode::AutoSliderOn);
}

void Sleepmode::SetStage(std::string name) {
    if (engine::Label* label = lb_Stage.Get()) label->text = std::move(name);
}

void Sleepmode::SetBoxPercent(std::string text) {
    if (engine::Label* label = lb_Box_Percent.Get()) label->text = std::move(text);
}

void Sleepmode::WriteClock() {
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", Hour, Minute);
    if (engine::Label* label = lb_Time.Get()) label->text = text;
}

void Sleepmode::Go_Time() {
    // The second modulo keeps the result within 0 to 86399 for negative times as well: -1 becomes
    // 86399, or 23:59:59. For 34200 the lines below give hour 9 and minute 30.
    const std::int64_t secondsOfDay = ((LocalNow() % 86400) + 86400) % 86400;
    Hour = static_cast<int>(secondsOfDay / 3600);
    Minute = static_cast<int>(secondsOfDay / 60 % 60);
    // Keeps the seconds already elapsed, so the next minute change comes at the right moment and
    // not a full minute from now.
    TimmerSecond = static_cast<float>(secondsOfDay % 60);
    WriteClock();
    Timmer = true;
}

void Sleepmode::SetBetteryPercent() {
    engine::Label* label = lb_Bettery_Percent.Get();
    const bool android = GetEngine().GetApplication().Facts().platform == engine::RuntimePlatform::Android;
    const auto reading = android ? platform::PhoneServices::Current().battery.Read() : std::nullopt;
    // Off Android there is no reading, so the label shows "err" and the icon keeps its last
    // picture. The zero check also guards the division below.
    if (!reading || reading->level == -1 || reading->scale == -1 || reading->scale == 0) {
        if (label) label->text = "err";
        return;
    }
    // The cast comes before the division, which would otherwise drop the fraction if both are
    // integers: level 45 of scale 50 gives 90, shown as "90%".
    const double percent = static_cast<double>(reading->level) / reading->scale * 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g%%", percent);
    if (label) label->text = text;
    // The bounds are exclusive: 97 gives icon 4, 96 gives 3, 51 gives 2 and 11 gives 1.
    const int step = percent > 96 ? 4 : percent > 51 ? 3 : percent > 11 ? 2 : 1;
    if (engine::Sprite* icon = spr_Bettery.Get()) icon->spriteName = "icon_battery_" + std::to_string(step);
}

// Restarts the darkening countdown and refreshes the clock and battery, which OnUpdate doesn't
// read from the device itself.
void Sleepmode::TouchOffBlack() {
    BlackTimmer = 0.0f;
    Black = false;
    if (engine::Slider* slider = sl_Slider.Get()) slider->value = 0.0f;
    Go_Time();
    SetBetteryPercent();
}

void Sleepmode::OnShow() {
    Black = false;
    BlackTimmer = 0.0f;
}

void Sleepmode::OnUpdate() {
    // Unscaled time keeps the clock and the countdown running at real speed when the game's time
    // scale changes.
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    if (Timmer) {
        TimmerSecond += dt;
        // The clock advances here only after Go_Time has set Timmer. Minute and hour roll over
        // together, so 23:59 becomes 00:00.
        if (TimmerSecond > 60.0f) {
            TimmerSecond = 0.0f;
            if (++Minute >= 60) {
                Minute = 0;
                if (++Hour >= 24) Hour = 0;
            }
            WriteClock();
        }
    }
    engine::Slider* slider = sl_Slider.Get();
    if (!Black) {
        if (engine::GameObject* info = obj_Info.Get()) info->SetActive(true);
        BlackTimmer += dt;
        // The cast truncates, so the text shows 10 during the first second and 1 at 9.7 s.
        if (engine::Label* countdown = lb_Black_Time.Get())
            countdown->text = std::to_string(10 - static_cast<int>(BlackTimmer)) + "초 후 화면이 어두워집니다.";
        if (BlackTimmer > 10.0f) {
            BlackTimmer = 0.0f;
            if (slider) slider->value = 0.0f;
            // The info object is hidden on the next update, when the else branch is taken.
            Black = true;
        }
    } else if (engine::GameObject* info = obj_Info.Get()) {
        info->SetActive(false);
    }
    if (!slider) return;
    // While Click is set the slider isn't pulled. Otherwise it runs to the nearer end at 4 units
    // per second, with exactly 0.5 going to 0: from 0.75 it reaches 1 in about 0.06 s.
    if (!Click) {
        const float step = 4.0f * dt;
        float v = slider->value > 0.5f ? slider->value + step : slider->value - step;
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Through the slider's change event, which the HUD binds to leave idle mode at 1.
        slider->SetValue(v);
    }
    // Read after the pull, so the fade matches the slider's new value in the same update: at 0.25
    // the widgets have alpha 0.75.
    const float alpha = 1.0f - slider->value;
    for (engine::Label* label : {lb_Time.Get(), lb_Box_Percent.Get(), lb_Stage.Get(), lb_Bettery_Percent.Get(),
                                 lb_Black_Time.Get()})
        if (label) label->SetAlpha(alpha);
    for (engine::Sprite* sprite : {spr_Box.Get(), spr_Bettery.Get()})
        if (sprite) sprite->SetAlpha(alpha);
}

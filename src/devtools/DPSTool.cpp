/*
 * Runs a stopwatch against one unit and shows the damage it has taken. A click on the timer stores
 * the unit's hit points and zeroes the clock, OnUpdate adds each frame's time, and a routine
 * rewrites the labels once a second from those two values. Built only with VH_DEVELOPER_REQUESTS.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DPSTool.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <cstdio>

void DPSTool::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClickOpenDpsTool", &DPSTool::OnClickOpenDpsTool);
    table.Add("OnClickTimer", &DPSTool::OnClickTimer);
}

void DPSTool::OnCreate() {
    if (engine::GameObject* panel = obj_dps.Get()) panel->SetActive(false);
}

void DPSTool::OnClickOpenDpsTool() {
    if (engine::GameObject* panel = obj_dps.Get()) panel->SetActive(!panel->ActiveSelf());
}

void DPSTool::OnClickTimer() {
    BaseUnit* target = target_unit.Get();
    if (!target || !target->statData.unitData) return;
    isStarted = true;
    // Clicking again restarts the measurement: time and starting hit points are taken anew
    // together, while a routine already running goes on, so there is never a second one.
    currTime = 0.0f;
    startedUnitHP = target->statData.HealthPoint();
    if (!dpsCor.Running()) dpsCor = StartRoutine(CoRefresh());
}

void DPSTool::OnUpdate() {
    if (isStarted) currTime += GetEngine().GetTime().DeltaTime();
}

engine::Routine DPSTool::CoRefresh() {
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        if (isStarted && target_unit) Refresh();
    }
}

std::string DPSTool::FormatTimer(float seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::int64_t hours = whole / 3600;
    // 3661.5 seconds give 1 hour and a rest of 61, shown as "01 : 01 : 01".
    const std::int64_t rest = static_cast<std::int64_t>(std::fmod(seconds, 3600.0f));
    char text[64];
    std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", static_cast<long long>(hours),
                  static_cast<long long>(rest / 60), static_cast<long long>(rest % 60));
    return text;
}

std::string DPSTool::FormatThousands(std::int64_t n) {
    // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose positive
    // counterpart does not fit a signed one.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    // The leading group takes the digits left over from threes: 1234567 has seven, so "1" comes
    // first, then ",234" and ",567".
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) out += "," + digits.substr(i, 3);
    return n < 0 ? "-" + out : out;
}

void DPSTool::Refresh() {
    BaseUnit* target = target_unit.Get();
    if (!target || !target->statData.unitData) return;
    const float t = currTime;
    if (engine::Label* timer = lb_timer.Get()) timer->SetText(FormatTimer(t));
    // Healing counts against the total; a unit above its starting hit points shows a negative one.
    const std::int64_t total = startedUnitHP - target->statData.HealthPoint();
    if (engine::Label* label = lb_totalDmg.Get()) label->SetText("누적 데미지 : " + FormatThousands(total));
    // A refresh at t = 0 (a restart in the refresh's frame) reads as no rate.
    const double rate = t > 0.0f ? static_cast<double>(static_cast<float>(total)) / t : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", rate);
    if (engine::Label* label = lb_dps.Get()) label->SetText(text);
}
#endif

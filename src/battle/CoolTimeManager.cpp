/*
 * Counts keyed cool-downs down in a list: AddTimer creates the list and the loop on demand, and
 * each one-second tick lowers every entry and drops the expired ones.
 */
#include "battle/CoolTimeManager.h"

#include "battle/BaseUnit.h"

#include <algorithm>

void CoolTimeManager::AddTimer(std::string_view key, float time, BaseUnit* unit) {
    if (time <= 0.0f || !unit) return;
    if (!timerList) InitTimer();
    // A loop that died with its object (deactivation stops routines) is started again,
    // so cool-downs added later still run out.
    if (!coolTimerCor.Running()) StartTimer(unit);
    // Checked after the restart above, so even a duplicate key revives a stopped loop.
    if (Contains(key)) return;
    timerList->emplace_back(std::string(key), time);
}

bool CoolTimeManager::Contains(std::string_view key) const {
    if (!timerList) return false;
    return std::any_of(timerList->begin(), timerList->end(), [&](const CoolTime& c) { return c.key == key; });
}

void CoolTimeManager::StartTimer(BaseUnit* unit) {
    coolTimerCor = unit->StartRoutine(CoolTimerCor());
}

void CoolTimeManager::ElapseTime(float minus) {
    if (!timerList) return;
    for (CoolTime& c : *timerList)
        c.time -= minus;
    // Strictly below 0: a 2-second entry goes to 1, 0 and -1, and leaves on the third tick.
    std::erase_if(*timerList, [](const CoolTime& c) { return c.time < 0.0f; });
}

engine::Routine CoolTimeManager::CoolTimerCor() {
    while (true) {
        co_await engine::WaitSeconds(1.0f);
        ElapseTime(1.0f);
    }
}

/*
 * Stores a unit's timed hit options and ages them from one routine that the unit runs.
 */
#include "skills/BuffHitOption.h"

#include "battle/BaseUnit.h"

#include <algorithm>

BuffHitOption::BuffHitOption(const BuffHitOption& origin, float t)
    : time(t), type(origin.type), rate(origin.rate), duration(origin.duration), stat1(origin.stat1),
      stat2(origin.stat2) {}

void BuffHitOptionManager::AddBuffHitOption(const BuffHitOption& buff, BaseUnit* unit) {
    if (!unit) return;
    buffHitOptionList.push_back(buff);
    // Later options join the running loop; a second loop would age them all twice as fast.
    if (loopStarted) return;
    loopStarted = true;
    buffHitTimerCor = unit->StartRoutine(BuffHitTimerCor());
}

engine::Routine BuffHitOptionManager::BuffHitTimerCor() {
    for (;;) {
        co_await wait;
        ElapseTime(1.0f);
    }
}

void BuffHitOptionManager::ElapseTime(float minus) {
    for (BuffHitOption& option : buffHitOptionList)
        option.time -= minus;
    // Zero still counts as live: an option of 3 goes on the fourth tick.
    std::erase_if(buffHitOptionList, [](const BuffHitOption& o) { return o.time < 0; });
}

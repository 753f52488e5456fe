/*
 * Zeroes the unit's move speed at the start, then polls the target once a second until release
 * restores the saved speed and cancels the polling.
 */
#include "battle/UnitMoveOption.h"

#include "battle/BaseUnit.h"
#include "engine/GameObject.h"

void UnitMoveOption::DeclareMethods(engine::MethodTable& table) {
    table.Add("CheckHp", &UnitMoveOption::CheckHp);
}

void UnitMoveOption::OnStart() {
    myUnit = GetComponent<BaseUnit>();
    if (BaseUnit* unit = myUnit.Get()) {
        orgMoveSpeed = unit->statData.MoveSpeed();
        unit->statData.MoveSpeed(0.0f);
    }
    CallRepeating("CheckHp", 0.0f, 1.0f);
}

void UnitMoveOption::CheckHp() {
    // A target that is gone, or has no maximum, holds the unit no longer.
    const BaseUnit* target = targetunit.Get();
    if (target) {
        const auto max = static_cast<float>(target->statData.MaxHealthPoint());
        const float ratio = max > 0.0f ? static_cast<float>(target->statData.HealthPoint()) / max : 0.0f;
        // With moveHp 0.5 and a maximum of 200, 101 points give 0.505 and keep the hold, while 100
        // give 0.5 and end it.
        if (ratio > moveHp) return;
    }
    BaseUnit* unit = myUnit.Get();
    if (!unit) return;
    unit->statData.MoveSpeed(orgMoveSpeed);
    CancelCalls("CheckHp");
}

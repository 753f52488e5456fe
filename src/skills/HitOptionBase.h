#pragma once
// The base of the on-hit option components a shot template carries.

#include "battle/UnitEnums.h"
#include "engine/Component.h"

class BaseUnit;
class ShotBase;

class HitOptionBase : public engine::Component {
public:
    /// The component's kind.
    E_HitOption type = E_HitOption::NONE;
    /// Runs the option on a unit the shot hit.
    virtual void Hited(BaseUnit* cUnit, ShotBase* cShotBase) = 0;
    /// A resist by grade: the guarding hero always, a debuff-immune companion always,
    /// else a roll below the grade's chance (companions by `Grade`, monsters by kind),
    /// capped at 80.
    [[nodiscard]] bool IsResist(BaseUnit* cUnit) const;
};

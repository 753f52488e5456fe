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
};

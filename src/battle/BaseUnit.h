#pragma once
// The base of every fighter on a battle field. This holds only what the stats,
// cool-downs and the damage step need so far; the unit work fills in the rest.

#include "battle/CoolTimeManager.h"
#include "battle/GameManager.h"
#include "battle/StatManager.h"
#include "battle/UnitTypes.h"
#include "engine/Component.h"
#include "ui/BuffIconManager.h"

#include <cstdint>

class BaseUnit : public engine::Component {
public:
    BaseUnit() = default;
    BaseUnit(const BaseUnit&) = default;
    ~BaseUnit() override = default;

    engine::Handle<GameManager> gm;          ///< stage manager of a stage scene
    StatManager statData;                    ///< live stats
    CoolTimeManager coolTimer;               ///< keyed cool-downs
    E_UnitType unitType = E_UnitType::HERO;  ///< side and role
    bool isDead = false;                     ///< the unit is dead
    engine::Handle<BuffIconManager> buffMgr; ///< buff icon strip of the HP bar
    bool isBlock = false;                    ///< the unit can block hits

    /// Applies a signed change of hit points (negative for damage): ignored once
    /// dead, clamped to the live maximum, and at 0 or below the unit is dead.
    virtual void SetHealthPoint(std::int64_t point);

    // Hit feedback; the unit work gives them their clips, push-backs and labels.
    /// Plays the hit clip.
    virtual void HitedAni() {}
    /// Pushes the unit back by one hit of a shot of `shotCount` hits.
    virtual void DamagedStep(std::int32_t shotCount) {}
    /// A floating number over the unit; `attacker` lets hit labels of other attackers be hidden.
    virtual void CreateLabel(LabelType type, std::int64_t n, bool bCri, BaseUnit* attacker = nullptr) {}
    /// The "block" label over the unit.
    virtual void CreateBlockLabel() {}
};

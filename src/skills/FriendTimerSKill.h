#pragma once
// A companion's timer skills: objects it holds that fire on their own every so many
// seconds in place of its normal attack. The companion adds the frame time to each
// `currTime` and, at its attack turn, fires the first skill that is strictly ready.

#include "battle/UnitEnums.h"
#include "data/GameType.h"
#include "engine/Object.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

class BaseUnit;
class CShotData;
class FriendUnit;
namespace engine {
class GameObject;
}

using GameType::E_UnitAttackType;

class FriendTimerSKill {
public:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    virtual ~FriendTimerSKill() = default;
    std::string skillName;
    float currTime = 0.0f;   ///< seconds since the skill last fired
    float activeTime = 0.0f; ///< seconds between firings; infinity: never

    [[nodiscard]] bool IsReady() const { return currTime > activeTime; }
    /// Fires the skill for its companion.
    virtual void Active(BaseUnit* unit) = 0;
};

/// Advances the other timer skills of companions (and the hero's cool-downs) by a rate.
class FriendResetCoolDownSkill : public FriendTimerSKill {
public:
    E_SupportHitType targetType = E_SupportHitType::SELF;
    E_UnitAttackType attackType = E_UnitAttackType::NONE;
    float coolDownRate = 0.0f; ///< fraction of each skill's own activity time

    void Active(BaseUnit* unit) override;

private:
    void AdvanceFriend(FriendUnit& friendUnit) const;
    void AdvanceFriends(BaseUnit* unit) const;
    void AdvanceHero(BaseUnit* unit) const;
};

/// Brings fallen companions of an attack type back.
class FriendRevivalSkill : public FriendTimerSKill {
public:
    E_UnitAttackType targetAttackType = E_UnitAttackType::NONE;
    float revivalHp = 0.0f; ///< fraction of the hit points

    void Active(BaseUnit* unit) override;
};

/// A divine guard that removes a percent of damage for a while.
class FriendShieldSkill : public FriendTimerSKill {
public:
    E_SupportHitType targetType = E_SupportHitType::ALL;
    E_UnitAttackType attackType = E_UnitAttackType::NONE;
    float duration = 0.0f;
    std::int32_t shieldRate = 0; ///< percent of damage removed

    void Active(BaseUnit* unit) override;
    void GiveShieldToFriends(BaseUnit* unit);
    void GiveShieldToHero(BaseUnit* unit);

private:
    void Shield(BaseUnit& target) const;
};

/// An extra attack played with its own shot record.
class FriendSkillAttackShot : public FriendTimerSKill {
public:
    std::shared_ptr<CShotData> shotData;

    void Active(BaseUnit* unit) override;
};

/// Whether a companion is of the attack type (NONE lets every companion through; a
/// companion without a table row fails any other type).
[[nodiscard]] bool IsFriendAttackType(const FriendUnit& unit, E_UnitAttackType type);

// The buff-shot kind has a header of its own (the unit's buff shot reads it); it comes with the others.
#include "skills/FriendSkillBuffShot.h" // IWYU pragma: export

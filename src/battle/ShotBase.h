#pragma once
// The base of every shot: what one hit of it does to one unit. This holds the
// damage step so far; the shot work fills in flight, options and hooks.

#include "battle/UnitTypes.h"

#include <cstdint>

class BaseUnit;

class ShotBase {
public:
    // Per-hit fields: set by on-hit options before the damage step, cleared by it.
    float addAttackRate = 0.0f; ///< percent added to every hit of the shot (kept across hits)
    std::int32_t addCriticalRate = 0;
    std::int32_t addCriticalPoint = 0; ///< above 100 adds the excess to the critical damage
    std::int32_t addHitAttackRate = 0;
    std::int64_t blocked_damage = 0;

    E_AttackStyle attackStyle = E_AttackStyle::ATTACK_NORMAL;
    std::int32_t shotCount = 1;

    /// Computes the damage of one hit on `cDefender` and applies it: accuracy roll,
    /// pierce against defence, the defence curve, the rate of the hit, the hero's
    /// skill factor, critical roll, the defender's reaction and block roll, floor of 1.
    /// All arithmetic is in 32-bit float with 64-bit truncations, rolls in that order.
    /// `pr` (the option's pierce rate) does not enter the formula.
    void OptionDamage(BaseUnit* cDefender, BaseUnit* cAttacker, float ar, float pr);

    /// The defence curve: a * a / (a + def * C), a the attack (0 counts as 1).
    [[nodiscard]] static std::int64_t BetaDamageCalc(std::int64_t damage, std::int64_t def);
    [[nodiscard]] static bool IsSkillAttack(E_AttackStyle attStyle);
    /// True when accRate is at least a uniform roll in [0, 100].
    [[nodiscard]] static bool IsAcc(float accRate);
    /// True when a uniform roll in [0, 100] is below rate.
    [[nodiscard]] static bool IsHitedCritical(float rate);
    /// Clears the per-hit fields (not addAttackRate).
    void InitAfterHited();
};

#pragma once
// Enumerations shared by the battle units.

#include <cstdint>

/// Side and role of a unit.
enum class E_UnitType : std::int32_t { HERO = 0, FRIEND = 1, MONSTER = 2 };

/// Style of the attack in progress.
enum class E_AttackStyle : std::int32_t {
    ATTACK_NORMAL = 0,
    ATTACK_DASH = 1,
    ATTACK_ACTIVE = 2,
    ATTACK_SPECIAL = 3,
    ATTACK_BUFF = 4,
    ATTACK_VEHICLE = 5,
    ATTACK_EQUIP_SKILL = 6,
};

/// Guard rule of the attack in progress.
enum class E_AttackType : std::int32_t { NORMAL = 0, ATTACK_STRONG = 1, ATTACK_UNABLE_GUARD = 2 };

/// Kind of a floating number over a unit (one label pool per kind).
enum class LabelType : std::int32_t {
    LabelHit = 0,
    LabelHited = 1,
    LabelCritical = 2,
    LabelHeal = 3,
    LabelMiss = 4,
    LabelGold = 5,
    LabelBlock = 6,
};

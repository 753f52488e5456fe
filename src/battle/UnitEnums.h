#pragma once
// Enumerations of the unit model and of the shots that units fire.

#include "battle/UnitTypes.h"

#include <array>
#include <cstdint>
#include <string_view>

/// Special body kind of a unit.
enum class E_UnitType2 : std::int32_t { NONE = 0, FIXED_UNIT = 1, BOSS_KING = 2, FIXED_OBJECT = 3 };
/// How a boss, king boss or fixed unit chooses its attacks: by a weight or percent
/// roll, or by per-attack cool-downs with a global gap between two attacks.
enum class E_TypeBattle : std::int32_t { Random = 0, CoolDown = 1 };
/// Monster rank.
enum class E_MonType : std::int32_t { NORMAL = 0, ELITE = 1, BOSS = 2 };
/// A stage or a PVP match.
enum class E_PVPType : std::int32_t { PVE = 0, PVP = 1 };

/// Names of the attack clips: attack_a .. attack_x, rush_a .. rush_g, attack.
enum class ClipAttackType : std::int32_t { attack_a = 0, rush_a = 24, rush_g = 30, attack = 31 };
/// The clip name of a member ("attack" for a value outside the list).
[[nodiscard]] constexpr std::string_view ClipAttackName(ClipAttackType type) {
    constexpr std::array<std::string_view, 32> names = {
        "attack_a", "attack_b", "attack_c", "attack_d", "attack_e", "attack_f", "attack_g", "attack_h",
        "attack_i", "attack_j", "attack_k", "attack_l", "attack_m", "attack_n", "attack_o", "attack_p",
        "attack_q", "attack_r", "attack_s", "attack_t", "attack_u", "attack_v", "attack_w", "attack_x",
        "rush_a",   "rush_b",   "rush_c",   "rush_d",   "rush_e",   "rush_f",   "rush_g",   "attack"};
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && i < 32 ? names[static_cast<std::size_t>(i)] : std::string_view("attack");
}

/// The status-effect slots of a unit.
enum class E_BufState : std::int32_t {
    STUN = 0,
    FREEZING = 1,
    BURN = 2,
    ELECTRIC_SHOCK = 3,
    POISONING = 4,
    BLEEDING = 5,
    KNOCKBACK = 6,
    KNOCKDOWN = 7,
    SLOW = 8,
    HP_DOT = 9,
    ABILITY = 10,
    LEN = 11,
};

/// Kind of a shot component.
enum class E_ShotType : std::int32_t {
    ATTACK_INSTANT = 0,
    ATTACK_CURVE = 1,
    ATTACK_LINE = 2,
    ATTACK_PASS = 3,
    ATTACK_FALL = 4,
    ATTACK_BEAT = 5,
    ATTACK_SUMMON = 6,
    ATTACK_SUMMON_FRIEND = 7,
    ATTACK_PAD = 8,
    RECOVERY_INSTANT = 9,
    BUFF_STAT = 10,
    DEBUFF_STAT = 11,
    DASH = 12,
    LINE_ATTACKLINE = 13,
    RECOVERY_MANA_INSTANT = 14,
    REVIVAL_FRIEND = 15,
};

/// Who receives a buff shot: the owner only, the hero, the companions, or every unit reached.
enum class E_SupportHitType : std::int32_t { SELF = 0, HERO = 1, FRIENDS = 2, ALL = 3 };

/// Which units one hit reaches.
enum class E_HitType : std::int32_t { SINGLE = 0, EXPLOSION = 1, SPLASH = 2 };
/// A skill's replacement of the hit type; NONE keeps the shot's own.
enum class E_ChangeHitType : std::int32_t { NONE = -1, SINGLE = 0, EXPLOSION = 1, SPLASH = 2 };
/// When a shot's background flash or attacker tint plays.
enum class E_BGEffectType : std::int32_t { NONE = 0, ON_SHOT = 1, ON_ATTACK = 2 };
using E_HeroSkillColorType = E_BGEffectType;
/// Height of the hit point on a unit.
enum class E_HitPosition : std::int32_t { MIDDLE = 0, BOTTOM = 1 };
/// Advanced behaviour a skill gives an attack shot.
enum class E_AdvanceOption : std::int32_t {
    NONE = 0,
    E_BLACK_HOLE = 1,
    E_DUPLICATE_EGO = 2,
    E_DEFENSE_WALL = 3
};

/// Kinds of on-hit options.
enum class E_HitOption : std::int32_t {
    NONE = 0,
    DAMAGE = 1,
    STUN = 2,
    FREEZING = 3,
    BURN = 4,
    ELECTRIC_SHOCK = 5,
    POISONING = 6,
    BLEEDING = 7,
    KNOCKBACK = 8,
    KNOCKDOWN = 9,
    BLOODSUCKING = 10,
    SLOW = 11,
    DIE = 12,
    RECOVERY_MANA = 13,
    CHAIN_LIGHTNING = 14,
    CHAIN_FIRE = 15,
    CHAIN_POISONING = 16,
    CHAIN_FREEZING = 17,
    HP_DOT = 18,
    BOOM = 19,
    CRITICAL_HIT = 20,
    ADD_ATTACK_RATE = 21,
    CRITICAL_POINT_ADD = 22,
    DEFENSE_DOWN = 23,
    ATTACK_SPEED_UP = 24,
    ATTACK_RATE_UP = 25,
    CRITICAL_RATE_UP = 26,
    GET_GOLD = 27,
};

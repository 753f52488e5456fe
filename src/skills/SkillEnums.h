#pragma once
// Enumerations of the hero's skill and equipment templates: the clip sets of the
// body (a member's name is the clip's name), the dash collision, the divine target,
// the shot order of a skill pack and the shield textures.

#include "battle/UnitEnums.h"

#include <array>
#include <cstdint>
#include <string_view>

// clang-format off
enum class ClipMoveType : std::int32_t {
    move_a = 0, move_b, move_c, move_d, move_e, move_f, move_g, move_h, move_i, move_j, move = 10
};
enum class ClipIdleType : std::int32_t {
    idle_a = 0, idle_b, idle_c, idle_d, idle_e, idle_f, idle_g, idle_h, idle_i, idle_j, idle = 10
};
enum class ClipGuardType : std::int32_t {
    guard_a = 0, guard_b = 1, guard_c = 2, guard_d = 3, move_e = 4, guard_e = 5, guard_f = 6
};
enum class ClipFallType : std::int32_t { fall_a = 0, fall_b, fall_c, fall_d, fall_e, fall_f, fall_g, fall = 7 };
enum class ClipBackType : std::int32_t { back_a = 0, back_b, back_c, back_d, back_e, back_f };
// clang-format on

// E_CollisionType (what a dash does with what it meets) comes with the hero (battle/HeroUnit.h).
/// Whom a divine passive guards.
enum class E_DivineTarget : std::int32_t { SELF = 0, ALL = 1 };
/// How the shots of a skill pack follow each other: one per attack, or all in one sequence.
enum class CShotFireType : std::int32_t { SEQ_AUTO = 0, SEQ_MANUAL = 1 };
/// Shield textures (member name = texture name).
enum class ShieldResName : std::int32_t {
    guard_blue = 0,
    guard_blue2 = 1,
    guard_blue3 = 2,
    guard_green = 3,
    guard_green2 = 4,
    guard_grey = 5,
    guard_red = 6,
    guard_red2 = 7,
    guard_red3 = 8,
    guard_yellow = 9,
    guard_yellow2 = 10,
    guard_red4 = 11,
};

namespace skill_names {
/// The name at the enumeration's value; the empty text outside the list.
template <class E, std::size_t N>
[[nodiscard]] constexpr std::string_view At(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<std::int32_t>(value);
    return i >= 0 && static_cast<std::size_t>(i) < N ? names[static_cast<std::size_t>(i)]
                                                     : std::string_view();
}
inline constexpr std::array<std::string_view, 11> kMove = {"move_a", "move_b", "move_c", "move_d",
                                                           "move_e", "move_f", "move_g", "move_h",
                                                           "move_i", "move_j", "move"};
inline constexpr std::array<std::string_view, 11> kIdle = {"idle_a", "idle_b", "idle_c", "idle_d",
                                                           "idle_e", "idle_f", "idle_g", "idle_h",
                                                           "idle_i", "idle_j", "idle"};
inline constexpr std::array<std::string_view, 7> kGuard = {"guard_a", "guard_b", "guard_c", "guard_d",
                                                           "move_e",  "guard_e", "guard_f"};
inline constexpr std::array<std::string_view, 8> kFall = {"fall_a", "fall_b", "fall_c", "fall_d",
                                                          "fall_e", "fall_f", "fall_g", "fall"};
inline constexpr std::array<std::string_view, 6> kBack = {"back_a", "back_b", "back_c",
                                                          "back_d", "back_e", "back_f"};
inline constexpr std::array<std::string_view, 12> kShield = {
    "guard_blue", "guard_blue2", "guard_blue3", "guard_green",  "guard_green2",  "guard_grey",
    "guard_red",  "guard_red2",  "guard_red3",  "guard_yellow", "guard_yellow2", "guard_red4"};
} // namespace skill_names

/// The clip (or texture) name of a member.
[[nodiscard]] constexpr std::string_view ClipName(ClipAttackType v) {
    return ClipAttackName(v);
}
[[nodiscard]] constexpr std::string_view ClipName(ClipMoveType v) {
    return skill_names::At(skill_names::kMove, v);
}
[[nodiscard]] constexpr std::string_view ClipName(ClipIdleType v) {
    return skill_names::At(skill_names::kIdle, v);
}
[[nodiscard]] constexpr std::string_view ClipName(ClipGuardType v) {
    return skill_names::At(skill_names::kGuard, v);
}
[[nodiscard]] constexpr std::string_view ClipName(ClipFallType v) {
    return skill_names::At(skill_names::kFall, v);
}
[[nodiscard]] constexpr std::string_view ClipName(ClipBackType v) {
    return skill_names::At(skill_names::kBack, v);
}
[[nodiscard]] constexpr std::string_view ClipName(ShieldResName v) {
    return skill_names::At(skill_names::kShield, v);
}

// The game's code names these enumerations inside GameType as well.
namespace GameType {
using ::ClipAttackType;
using ::ClipBackType;
using ::ClipFallType;
using ::ClipGuardType;
using ::ClipIdleType;
using ::ClipMoveType;
using ::E_DivineTarget;
} // namespace GameType

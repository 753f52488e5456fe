#pragma once
// One killed monster of a stage's kill list, which the achievement and relic
// bookkeeping count.

#include <cstdint>
#include <string>

namespace GameType {
/// Kinds of monsters the kill list tells apart.
enum class E_MonType : std::int32_t { NORMAL = 0, ELITE = 1, BOSS = 2 };
} // namespace GameType

/// One killed monster of a stage's kill list.
struct MonKilled {
    std::string ID;
    GameType::E_MonType Type = GameType::E_MonType::NORMAL;
};

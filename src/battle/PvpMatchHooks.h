#pragma once
// What the battle units ask of a running PVP match: the hero of each side. The match
// fills it at start-up; left empty, no side has a hero, as when no match runs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BaseUnit;
namespace engine {
class GameObject;
}

struct PvpMatchHooks {
    /// The hero of a side (+1 the player's, any other the opponent's), or null.
    std::function<BaseUnit*(std::int32_t side)> HeroOfSide;
    /// The companion units of a side.
    std::function<std::vector<BaseUnit*>(std::int32_t side)> FriendsOfSide;
    /// A hit sound of a unit within the match's hit-sound limits.
    std::function<void(BaseUnit* owner, const std::string& clip)> PlayHitSfx;
    /// The match's shot layer, or null.
    std::function<engine::GameObject*()> ShotLayer;

    /// The process-wide table.
    static PvpMatchHooks& Current();
    /// Empties every entry (tests).
    static void Reset() { Current() = PvpMatchHooks{}; }
};

#pragma once
// What the battle units ask of a running PVP match: the hero of each side. The match
// fills it at start-up; left empty, no side has a hero, as when no match runs.

#include <cstdint>
#include <functional>

class BaseUnit;

struct PvpMatchHooks {
    /// The hero of a side (+1 the player's, any other the opponent's), or null.
    std::function<BaseUnit*(std::int32_t side)> HeroOfSide;

    /// The process-wide table.
    static PvpMatchHooks& Current();
    /// Empties every entry (tests).
    static void Reset() { Current() = PvpMatchHooks{}; }
};

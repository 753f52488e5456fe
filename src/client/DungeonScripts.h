#pragma once
// Player scripts of the dungeon and tower roads, played after the new player's way to the
// lobby (NewPlayerScript up to the zone picker).

#include <string_view>

namespace client {

/// From the lobby: the dungeon list, the first raid dungeon, two runs in a row and the
/// entry; both runs fought to their clears, back in the lobby its result popup, closed.
[[nodiscard]] std::string_view DungeonRoadScript();

/// From the lobby: the dungeon list, the daily gold dungeon's entry popup and one free run,
/// where a new hero falls at the boss wave: the continue popup's paid revive, the next fall
/// given up at the popup, the defeat, and back in the lobby.
[[nodiscard]] std::string_view DailyDungeonRoadScript();

/// From the lobby: the dungeon list, the tower, the current floor's entry, its clear, the
/// next floor, its clear, then the way out to the lobby.
[[nodiscard]] std::string_view TowerRoadScript();

/// The new player's script up to the lobby with its door open.
[[nodiscard]] std::string_view ToTheLobbyScript();

} // namespace client

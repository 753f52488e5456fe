#pragma once
// The player script of the PVP road, played after the new player's way to the lobby
// (NewPlayerScript up to the zone picker).

#include <string_view>

namespace client {

/// From the lobby: the dungeon list's PVP button, the PVP lobby, the first offered
/// opponent, the ready screen's start, the whole match and its result, back to the PVP
/// lobby and out to the main scene.
[[nodiscard]] std::string_view PvpRoadScript();

} // namespace client

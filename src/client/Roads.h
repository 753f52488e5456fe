#pragma once
// The built-in player scripts, one a road through the game, each from boot: "zone" (the
// default: the equipment visit and three zone clears), "dungeon" (a raid's two queued runs
// to the lobby's result popup), "tower" (a floor, the next, back to the lobby) and "pvp"
// (one match and back).

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace client {

/// What the title no longer shows a returning player, read from the kept settings.
struct ReturningPlayer {
    bool agreed = false;        ///< the terms were accepted
    bool serverChosen = false;  ///< a server was chosen and is remembered
    bool guestSignedIn = false; ///< the guest sign-in is remembered and taken at once
};

struct RoadChoice {
    bool newHero = false; ///< the account has no hero: one is named in the lobby
    /// A patching build whose download cache holds no bundle: after the sign-in the title asks
    /// to download the bundles, and the road answers yes.
    bool asksDownload = false;
    ReturningPlayer returning;
};

/// The names of the roads, the default first.
[[nodiscard]] std::span<const std::string_view> RoadNames();

/// The whole script of a road, or none for a name that is not one.
[[nodiscard]] std::optional<std::string> RoadScript(std::string_view name, const RoadChoice& choice);

/// The script of a tool scene opened on its own: it waits for the scene, then lets its start-up
/// (the table load, the start routines) run for `settleSeconds`.
[[nodiscard]] std::string ToolSceneScript(std::string_view scene, double settleSeconds = 2.0);

} // namespace client

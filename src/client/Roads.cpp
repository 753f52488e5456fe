/*
 * Builds the complete script for a named road by joining the way to the lobby with that road's
 * walk, then edits whole lines to fit the account. The zone road is taken as it is, since its
 * script already includes the way to the lobby. The answer to a download question is added first,
 * and the title steps a returning player has already done are removed last.
 */
#include "client/Roads.h"

#include "client/ClientScript.h"
#include "client/DungeonScripts.h"
#include "client/PvpScripts.h"

#include <array>
#include <initializer_list>
#include <sstream>

namespace client {
namespace {

// Must agree with the names tested in RoadScript: one listed here without a branch there yields
// nullopt.
constexpr std::array<std::string_view, 5> kRoads{"zone", "dungeon", "daily", "tower", "pvp"};

/// The script without the lines that start with one of the prefixes.
std::string WithoutLines(const std::string& script, std::initializer_list<std::string_view> prefixes) {
    std::istringstream in(script);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        bool drop = false;
        for (std::string_view prefix : prefixes)
            drop = drop || std::string_view(line).starts_with(prefix);
        if (!drop) kept += line + "\n";
    }
    return kept;
}

} // namespace

std::span<const std::string_view> RoadNames() {
    return kRoads;
}

std::optional<std::string> RoadScript(std::string_view name, const RoadChoice& choice) {
    std::string script;
    if (name == "zone") {
        script = choice.newHero ? NewHeroScript() : PlayerScript();
    } else {
        std::string_view road;
        if (name == "dungeon")
            road = DungeonRoadScript();
        else if (name == "daily")
            road = DailyDungeonRoadScript();
        else if (name == "tower")
            road = TowerRoadScript();
        else if (name == "pvp")
            road = PvpRoadScript();
        else
            return std::nullopt;
        // The hero naming and the lobby door come before the zone picker in both forms.
        const std::string lobby = choice.newHero ? NewHeroScript() : std::string(NewPlayerScript());
        script = lobby.substr(0, lobby.find("click MainScene/UI/Menu/Zone")) + std::string(road);
    }
    if (choice.asksDownload) {
        const std::string notice = "click TitleScene/PopNotice/Two/BtnClose\n";
        // The download question is answered just before the notice is closed. The notice line has
        // to be in the script, since inserting at npos throws std::out_of_range.
        script.insert(script.find(notice), "click TitleScene/PopDownLoad/BtnYes\n");
    }
    const ReturningPlayer& known = choice.returning;
    if (known.agreed) script = WithoutLines(script, {"click TitleScene/PopAgree/"});
    if (known.serverChosen) script = WithoutLines(script, {"click TitleScene/PopServerSelect/"});
    if (known.guestSignedIn) script = WithoutLines(script, {"click TitleScene/PlatformSelector/BtnGuest"});
    return script;
}

std::string ToolSceneScript(std::string_view scene, double settleSeconds) {
    std::ostringstream script;
    // A scene "Foo" with 2.5 seconds gives the two lines "scene Foo" and "wait 2.5".
    script << "scene " << scene << "\nwait " << settleSeconds << "\n";
    return script.str();
}

} // namespace client

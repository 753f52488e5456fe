#pragma once
// The client as it ships, pointed at the local game server, for the player scripts that play
// a screen from the logo to the lobby and on.

#include "app/AppFixture.h"
#include "DevServer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace client {
class ScriptRunner;
}

class ScriptTest : public AppFixture {
protected:
    ScriptTest();
    /// The server on other options: the veteran's account, say.
    explicit ScriptTest(devserver::Options options);
    ~ScriptTest() override;

    /// Boots a new player from the logo into the lobby until its door has opened, then plays
    /// the steps; a step that fails fails the test (check HasFatalFailure after it).
    void PlayFromTheLobby(std::string_view steps);
    /// Plays more steps where the last ones left the client.
    void Play(std::string_view steps);
    /// Whether the object at a path from a scene root ("MainScene/Popups/...") is shown.
    [[nodiscard]] bool Shown(std::string_view path) const;
    /// On the equipment screen's costume tab: the path of the shown grid cell of the costume,
    /// empty when the tab lists it on no shown cell (a failure says which).
    [[nodiscard]] std::string CostumeCellPath(const std::string& avatarId) const;
    /// On the equipment screen's item tab: the path of the shown inventory cell of the item,
    /// wherever the list's order puts it (a failure says when none shows it).
    [[nodiscard]] std::string EquipCellPath(std::int64_t uid) const;

    devserver::DevServer server;
    std::unique_ptr<client::ScriptRunner> runner;
};

/// The same on the veteran's account: a player who has reached the dungeons.
class VeteranScriptTest : public ScriptTest {
protected:
    VeteranScriptTest();
    /// The veteran's account on other options (a seed for the server's rolls, say).
    explicit VeteranScriptTest(devserver::Options options);
    /// Boots into the lobby, closes the offline reward and the rank result the veteran's
    /// lobby opens with, then plays the steps.
    void PlayFromTheLobbyPastItsPopups(std::string_view steps);
};

/// From the lobby: two gold pouches bought through the shop's gold button lift the veteran's
/// 10 VIP points to 110, VIP 2, whose unlock notice is closed with the shop.
[[nodiscard]] std::string_view BuyTwoGoldPouchesScript();

/// The same on the champion's account: the veteran at level 45, back on a later day than
/// its last attendance, on a server that runs an experience and a gold bonus.
class ChampionScriptTest : public ScriptTest {
protected:
    ChampionScriptTest();
};

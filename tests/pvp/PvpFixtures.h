#pragma once
// The fixtures of the PVP tests, on the virtual clock: the PVP scene on its own (fresh
// tables and player state, no server: every request fails at once), and against the
// local server, where the fixture account boots to the lobby, loads its PVP data and own
// account as the lobby's PVP button does, and enters the PVP scene.

#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "stageplay/StagePlayFixture.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace pvp_test {

/// Taps the button at the path below the component's object, as a player does; a missing,
/// hidden or disabled button fails the test.
void Tap(engine::Component& owner, const std::string& path);
/// A tap on a button that may be gone or hidden by then (a second tap on a closing popup):
/// whether it clicked.
bool TapIfShown(engine::Component& owner, const std::string& path);

using Battle = PVPGameManager::E_Pvp_Battle_Type;

class PvpOfflineTest : public testing_support::EngineTest {
protected:
    PvpOfflineTest();
    ~PvpOfflineTest() override;
};

class PvpLobbyTest : public stageplay::StagePlayTest {
protected:
    PvpLobbyTest();
    ~PvpLobbyTest() override;

    bool Until(const std::function<bool()>& done);

    /// Boots to the lobby and enters the PVP scene by the dungeon list's PVP button, on the
    /// server's account of `options` (the new player's by default); `edit` arranges the
    /// server's account first.
    void EnterPvp(const std::function<void(nlohmann::ordered_json& account)>& edit = nullptr,
                  devserver::Options options = {});

    PVPGameManager* Manager();
    PVPUIManager& Ui();

    /// Picks the first offered opponent and waits for the ready screen.
    void PickOpponent();

    /// Starts as the ready screen does and waits for the battle.
    void StartMatch();

    std::int64_t ServerStanding(const char* key);
};

} // namespace pvp_test

/*
 * Brings a test to the PVP screens and plays the shared steps there. One fixture installs the
 * client and the PVP scene directly with the network reported as off. The other starts the local
 * server, plays a click script from the logo to the PVP scene, and then offers steps that pick an
 * opponent and start a match. Both clear the popup stack on the way in and out, because it is
 * static state that would leak into the next test.
 */
#include "PvpFixtures.h"

#include "app/AppRuntime.h"
#include "client/StageScene.h"
#include "data/GameData.h"
#include "platform/HttpClient.h"
#include "pvp/match/PVPMainUI.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupBase.h"
#include "pvp/match/PVPPopupManager.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "engine/ui/Controls.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace pvp_test {

PvpOfflineTest::PvpOfflineTest() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    PVPPopStack::Reset();
    app::InstallClient(engine);
    client::InstallPvpScene(engine);
    GX::gd->isLoaded = true;
    platform::NetworkReachability::Override(false);
}

PvpOfflineTest::~PvpOfflineTest() {
    // An empty override ends the forced offline state, which would otherwise reach later tests in
    // the process.
    platform::NetworkReachability::Override(std::nullopt);
    PVPPopStack::Reset();
    PopAnimCtrl::isAnimLock = false; // the closes the reset runs may start a tween
}

PvpLobbyTest::PvpLobbyTest() {
    client::InstallPvpScene(engine);
    PVPPopStack::Reset(); // the stack outlives scenes and tests
    PopAnimCtrl::isAnimLock = false; // the closes the reset runs may start a tween
}

PvpLobbyTest::~PvpLobbyTest() {
    platform::NetworkReachability::Override(std::nullopt);
    PVPPopStack::Reset();
    PopAnimCtrl::isAnimLock = false;
}

bool PvpLobbyTest::Until(const std::function<bool()>& done) { return testing_support::FramesUntil(engine, done); }

void PvpLobbyTest::EnterPvp(const std::function<void(nlohmann::ordered_json& account)>& edit,
                            devserver::Options options) {
    // The server must be running before the edit, which changes its account, and the edit must
    // precede the script's login.
    StartServer(nullptr, std::move(options));
    if (edit) server->EditAccount(edit);
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    const std::string_view script = client::NewPlayerScript();
    // The new player script is cut just before its Zone click, so play stops in the lobby.
    Play(script.substr(0, script.find("click MainScene/UI/Menu/Zone")));
    // The dungeon list's PVP button: the PVP data and the own record are asked for, then the
    // door closes on the lobby and the PVP scene loads.
    Play("click MainScene/UI/Menu/Dungeon\nclick MainScene/Popups/PopDungeon/Main/Pvp\nscene PVPScene\n");
    // A fatal assertion inside a helper returns only from that helper, so the failure has to be
    // checked here before waiting on the scene.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Until([&] { return Manager() != nullptr; }));
    engine.AdvanceSeconds(1.8); // the door opens (0.75 s) and the lobby panels slide in (1 s)
}

PVPGameManager* PvpLobbyTest::Manager() { return engine.FindComponent<PVPGameManager>(); }

// Needs the PVP scene loaded, since the manager is dereferenced unchecked.
PVPUIManager& PvpLobbyTest::Ui() { return *Manager()->cUIManager.Get(); }

void Tap(engine::Component& owner, const std::string& path) {
    engine::GameObject* object = owner.Owner().Find(path);
    ASSERT_NE(object, nullptr) << "no object at " << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << "no button at " << path;
    EXPECT_TRUE(button->Tap()) << path << " is hidden or disabled";
}

// Records no failure: a missing object, a missing button and a refused tap all give false.
bool TapIfShown(engine::Component& owner, const std::string& path) {
    engine::GameObject* object = owner.Owner().Find(path);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->Tap();
}

void PvpLobbyTest::PickOpponent() {
    Tap(*Ui().cMainUI, "Battle/OpponentList/contents/Slot0/BtnSelect");
    ASSERT_TRUE(Until([&] { return Ui().cPopupManager->cPopReadyBattle->Owner().ActiveSelf(); }));
}

void PvpLobbyTest::StartMatch() {
    Tap(*Ui().cPopupManager->cPopReadyBattle, "BtnStartBattle");
    ASSERT_TRUE(Until([&] { return Manager()->e_pvp_type_battle == Battle::ANIMATION; }));
    // The opening animation must be seen first, then battle within the limit of 600.
    ASSERT_TRUE(engine.RunUntil([&] { return Manager()->e_pvp_type_battle == Battle::BATTLE; }, 600));
}

std::int64_t PvpLobbyTest::ServerStanding(const char* key) {
    return server->Account()["pvp_standing"].value(key, 0);
}

} // namespace pvp_test

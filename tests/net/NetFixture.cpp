/*
 * Builds and tears down the client and local server that a network test runs on, and gives the
 * test its views of both. Set-up starts the server first, because the client is then pointed at
 * its address, and loads a title scene last, once the singletons are fresh. A test then logs in,
 * sends through the client and settles, after which it reads what the server received or what the
 * overlay shows. Tear-down resets the shared singletons again, so no state passes to the next
 * test.
 */
#include "net/NetFixture.h"

#include "app/MainScene.h"
#include "app/wiring/NetHooksInstall.h"
#include "app/TitleScene.h"
#include "net/PopConnecting.h"
#include "net/VHRecvManager.h"
#include "ui/LineMsg.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

void NetFixture::SetUp() {
    ASSERT_TRUE(server.Start());
    app::InstallNetHooks(); // the popup, pauses and toasts of the scenes
    testing_support::PointClientAt(server);
    PersistData::ResetInstance();
    GameData::ResetInstance();
    VHSendManager::ResetInstance();
    VHRecvManager::ResetInstance();
    GX::gd->strClientVersion = "1.0.0";
    GX::gd->curScene = GameType::E_SceneType::INTRO;
    GX::pd->SetServerURL(server.BaseUrl());
    VHSendManager::Instance().realClock = [this] { return realNow; };

    engine.GetScenes().Register("TitleScene", [this](engine::Scene& scene) {
        auto& overlay = AddOverlay(scene);
        auto& title = scene.CreateObject("TitleScene").AddComponent<TitleScene>();
        title.cPopReboot = &AddPopup(scene, title.Owner());
        // This has to run while the overlay is still active, so the overlay is switched off only
        // afterwards.
        PopConnecting::Instance().FindAndSetConnectingObject(); // the title scene itself does not
        overlay.SetActive(false);
        popup = title.cPopReboot.Get();
    });
    engine.GetScenes().Load("TitleScene");
}

void NetFixture::TearDown() {
    // The transport and the reachability override belong to the whole process rather than to the
    // fixture, so they would outlast the test if they were not cleared here.
    platform::HttpClient::Instance().SetTransport(nullptr);
    platform::NetworkReachability::Override(std::nullopt);
    server.Stop();
    VHSendManager::ResetInstance();
    VHRecvManager::ResetInstance();
    PersistData::ResetInstance();
    GameData::ResetInstance();
    platform::DeploymentSettings::Reset();
}

PopReboot& NetFixture::AddPopup(engine::Scene& scene, engine::GameObject& parent) {
    auto& object = scene.CreateObject("PopReboot");
    object.SetParent(&parent);
    auto& p = object.AddComponent<PopReboot>();
    object.SetActive(false);
    return p;
}

engine::GameObject& NetFixture::AddOverlay(engine::Scene& scene) {
    auto& overlay = scene.CreateObject("obj_connecting");
    scene.CreateObject("block_touch").SetParent(&overlay);
    scene.CreateObject("saw_tooth").SetParent(&overlay);
    return overlay;
}

MainScene& NetFixture::LoadLobby() {
    MainScene* root = nullptr;
    // The builder writes to a local variable by reference, so it may run only while this method
    // does. Load has to run it before returning, since the last line dereferences root.
    engine.GetScenes().Register("MainScene", [&](engine::Scene& scene) {
        auto& overlay = AddOverlay(scene);
        auto& lobby = scene.CreateObject("MainScene").AddComponent<MainScene>();
        lobby.cLineMsg = &scene.CreateObject("LineMsg").AddComponent<LineMsg>();
        lobby.cPopReboot = &AddPopup(scene, lobby.Owner());
        overlay.SetActive(false);
        // From here on popup means the lobby's popup, no longer the title scene's.
        popup = lobby.cPopReboot.Get();
        root = &lobby;
    });
    engine.GetScenes().Load("MainScene");
    GX::gd->curScene = GameType::E_SceneType::MAIN;
    return *root;
}

std::string NetFixture::LogIn() {
    auto s = server.IssueSession();
    GX::pd->strRefreshSession = s;
    return s;
}

void NetFixture::Settle() {
    // A failed assertion here leaves only this method; the calling test carries on.
    ASSERT_TRUE(Frames([] { return platform::HttpClient::Instance().Pending() == 0; }));
    engine.Frame();
}

std::vector<devserver::Receipt> NetFixture::Received(const std::string& path) const {
    std::vector<devserver::Receipt> out;
    for (auto& r : server.Received())
        if (r.path == path) out.push_back(r);
    return out;
}

std::vector<std::string> NetFixture::ClientLogMessages() const {
    std::vector<std::string> out;
    for (auto& r : Received("VHApi/InsertClientLog"))
        out.push_back(testing_support::ParseJson(r.json).value("error_message", ""));
    return out;
}

bool NetFixture::OverlayShown() const {
    // The overlay object may have been destroyed with its scene, which counts as not shown.
    auto* root = PopConnecting::Instance().obj_connecting.Get();
    return root && root->ActiveSelf();
}

bool NetFixture::SpinnerShown() const {
    auto* spinner = PopConnecting::Instance().obj_saw_tooth.Get();
    // The overlay is checked too, so a spinner left on under a hidden overlay does not count as
    // shown.
    return OverlayShown() && spinner && spinner->ActiveSelf();
}

std::string NetFixture::HeldSession() const { return GX::pd->strRefreshSession; }

#pragma once
// A client wired to an in-process local game server on a free port: a fresh
// engine with a title scene (its error-level popup and the overlay pieces), a
// fresh sender, dispatcher and player state, the server address and the probe
// address pointing at the local server. Frames run on the engine's fixed step;
// between frames the test waits for socket activity only, never for time.

#include "DevServer.h"
#include "app/MainScene.h"
#include "app/NetHooksInstall.h"
#include "app/PopReboot.h"
#include "app/TitleScene.h"
#include "battle/GameManager.h"
#include "net/PopConnecting.h"
#include "net/VHRecvManager.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "net/VHSendRequest.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "state/GX.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"

#include <functional>

class NetFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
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
            PopConnecting::Instance().FindAndSetConnectingObject(); // the title scene itself does not
            overlay.SetActive(false);
            popup = title.cPopReboot.Get();
        });
        engine.GetScenes().Load("TitleScene");
    }
    void TearDown() override {
        platform::HttpClient::Instance().SetTransport(nullptr);
        platform::NetworkReachability::Override(std::nullopt);
        server.Stop();
        VHSendManager::ResetInstance();
        VHRecvManager::ResetInstance();
        PersistData::ResetInstance();
        GameData::ResetInstance();
        platform::DeploymentSettings::Reset();
    }

    PopReboot& AddPopup(engine::Scene& scene, engine::GameObject& parent) {
        auto& object = scene.CreateObject("PopReboot");
        object.SetParent(&parent);
        auto& p = object.AddComponent<PopReboot>();
        object.SetActive(false);
        return p;
    }
    /// The scene's overlay pieces, active so that a scene root finds them.
    static engine::GameObject& AddOverlay(engine::Scene& scene) {
        auto& overlay = scene.CreateObject("obj_connecting");
        scene.CreateObject("block_touch").SetParent(&overlay);
        scene.CreateObject("saw_tooth").SetParent(&overlay);
        return overlay;
    }

    /// Loads the lobby: its root with its toast and popup, and its overlay pieces,
    /// which the root takes over when it is created.
    MainScene& LoadLobby() {
        MainScene* root = nullptr;
        engine.GetScenes().Register("MainScene", [&](engine::Scene& scene) {
            auto& overlay = AddOverlay(scene);
            auto& lobby = scene.CreateObject("MainScene").AddComponent<MainScene>();
            lobby.cLineMsg = &scene.CreateObject("LineMsg").AddComponent<LineMsg>();
            lobby.cPopReboot = &AddPopup(scene, lobby.Owner());
            overlay.SetActive(false);
            popup = lobby.cPopReboot.Get();
            root = &lobby;
        });
        engine.GetScenes().Load("MainScene");
        GX::gd->curScene = GameType::E_SceneType::MAIN;
        return *root;
    }

    /// Logs in: the server issues a session and the client holds it.
    std::string LogIn() {
        auto s = server.IssueSession();
        GX::pd->strRefreshSession = s;
        return s;
    }

    /// Runs frames until `done` holds (bounded), waiting for sockets between them.
    bool Frames(const std::function<bool()>& done) { return testing_support::FramesUntil(engine, done); }
    /// Runs frames until no HTTP request is pending: every exchange has ended.
    void Settle() {
        ASSERT_TRUE(Frames([] { return platform::HttpClient::Instance().Pending() == 0; }));
        engine.Frame();
    }

    [[nodiscard]] std::vector<devserver::Receipt> Received(const std::string& path) const {
        std::vector<devserver::Receipt> out;
        for (auto& r : server.Received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    [[nodiscard]] std::vector<std::string> ClientLogMessages() const {
        std::vector<std::string> out;
        for (auto& r : Received("VHApi/InsertClientLog"))
            out.push_back(nlohmann::json::parse(r.json).value("error_message", ""));
        return out;
    }

    // What the player sees.
    [[nodiscard]] bool OverlayShown() const {
        auto* root = PopConnecting::Instance().obj_connecting.Get();
        return root && root->ActiveSelf();
    }
    [[nodiscard]] bool SpinnerShown() const {
        auto* spinner = PopConnecting::Instance().obj_saw_tooth.Get();
        return OverlayShown() && spinner && spinner->ActiveSelf();
    }
    [[nodiscard]] std::string HeldSession() const { return GX::pd->strRefreshSession; }

    devserver::DevServer server{devserver::Options{}};
    PopReboot* popup = nullptr; ///< the title scene's error-level popup
    double realNow = 1000.0;
};

#pragma once
// A client wired to an in-process local game server on a free port: a fresh
// engine with a title scene (its error-level popup and the overlay pieces), a
// fresh sender, dispatcher and player state, the server address and the probe
// address pointing at the local server. Frames run on the engine's fixed step;
// between frames the test waits for socket activity only, never for time.

#include "DevServer.h"
#include "app/PopReboot.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "state/GX.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class MainScene;

class NetFixture : public testing_support::EngineTest {
protected:
    NetFixture() = default;
    /// The server on other options: the veteran's account, say.
    explicit NetFixture(devserver::Options options) : server(std::move(options)) {}
    void SetUp() override;
    void TearDown() override;

    PopReboot& AddPopup(engine::Scene& scene, engine::GameObject& parent);
    /// The scene's overlay pieces, active so that a scene root finds them.
    static engine::GameObject& AddOverlay(engine::Scene& scene);

    /// Loads the lobby: its root with its toast and popup, and its overlay pieces,
    /// which the root takes over when it is created.
    MainScene& LoadLobby();

    /// Logs in: the server issues a session and the client holds it.
    std::string LogIn();

    /// Runs frames until `done` holds (bounded), waiting for sockets between them.
    bool Frames(const std::function<bool()>& done) { return testing_support::FramesUntil(engine, done); }
    /// Runs frames until no HTTP request is pending: every exchange has ended.
    void Settle();

    [[nodiscard]] std::vector<devserver::Receipt> Received(const std::string& path) const;
    [[nodiscard]] std::vector<std::string> ClientLogMessages() const;

    // What the player sees.
    [[nodiscard]] bool OverlayShown() const;
    [[nodiscard]] bool SpinnerShown() const;
    [[nodiscard]] std::string HeldSession() const;

    devserver::DevServer server{devserver::Options{}};
    PopReboot* popup = nullptr; ///< the title scene's error-level popup
    double realNow = 1000.0;
};

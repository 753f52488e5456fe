#pragma once
// The client as it ships, pointed at the local game server, for the player scripts that play
// a screen from the logo to the lobby and on.

#include "app/AppFixture.h"
#include "DevServer.h"

#include <memory>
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

    devserver::DevServer server;
    std::unique_ptr<client::ScriptRunner> runner;
};

/// The same on the veteran's account: a player who has reached the dungeons.
class VeteranScriptTest : public ScriptTest {
protected:
    VeteranScriptTest();
};

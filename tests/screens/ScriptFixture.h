#pragma once
// The client as it ships, pointed at the local game server, for the player scripts that play
// a screen from the logo to the lobby and on.

#include "app/AppFixture.h"
#include "DevServer.h"

class ScriptTest : public AppFixture {
protected:
    ScriptTest();
    /// Against a server of the options (say, the veteran's account).
    explicit ScriptTest(devserver::Options options);
    ~ScriptTest() override;

    devserver::DevServer server;
};

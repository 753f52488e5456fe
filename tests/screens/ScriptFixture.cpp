#include "ScriptFixture.h"

#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "support/LocalServer.h"
#include "ui/PopAnimCtrl.h"

#include <utility>

ScriptTest::ScriptTest() : ScriptTest(devserver::Options{}) {}

ScriptTest::ScriptTest(devserver::Options options) : server(std::move(options)) {
    // A popup tween or fade that a previous test left running holds every tap.
    PopAnimCtrl::isAnimLock = false;
    TitleConnection::Install(nullptr); // the game server protocol
    EXPECT_TRUE(server.Start());
    testing_support::PointClientAt(server, true);
}

ScriptTest::~ScriptTest() {
    // The client's open connections go first, so the server stops without waiting them out.
    platform::HttpClient::Instance().SetTransport(nullptr);
    server.Stop();
    platform::DeploymentSettings::Reset();
}

#include "ScriptFixture.h"

#include "client/ClientScript.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "support/LocalServer.h"
#include "ui/PopAnimCtrl.h"

#include <string>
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
    runner.reset();
    // The client's open connections go first, so the server stops without waiting them out.
    platform::HttpClient::Instance().SetTransport(nullptr);
    server.Stop();
    platform::DeploymentSettings::Reset();
}

void ScriptTest::PlayFromTheLobby(std::string_view steps) {
    const std::string_view start = client::NewPlayerScript();
    std::string script(start.substr(0, start.find("click MainScene/UI/Menu/Zone")));
    script += steps;
    engine.GetScenes().Load("LogoScene");
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    ASSERT_TRUE(runner->Run(client::ParseScript(script))) << runner->Failure();
}

void ScriptTest::Play(std::string_view steps) {
    ASSERT_TRUE(runner) << "the client was booted first";
    ASSERT_TRUE(runner->Run(client::ParseScript(steps))) << runner->Failure();
}

VeteranScriptTest::VeteranScriptTest() : ScriptTest(testing_support::VeteranOptions()) {}

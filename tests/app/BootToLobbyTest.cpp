// The whole way of a new player against the local game server, on the virtual
// clock: boot, permissions, terms, the first server, guest sign-in, the table load,
// the notice, the login and the account chain, the fade and the door, and the
// loading of "MainScene", then the zone picker and the load of the stage scene.

#include "AppFixture.h"
#include "DevServer.h"
#include "app/LogoScene.h"
#include "client/ClientScript.h"
#include "client/Roads.h"
#include "client/StageScene.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "support/LocalServer.h"

#include <algorithm>

namespace {

class BootToLobbyTest : public AppFixture {
protected:
    explicit BootToLobbyTest(devserver::Options options = {}) : server(std::move(options)) {
        TitleConnection::Install(nullptr); // the game server protocol
        client::InstallStage(engine);
        EXPECT_TRUE(server.Start());
        testing_support::PointClientAt(server, true);
    }
    ~BootToLobbyTest() override {
        // The client's open connections go first, so the server stops without waiting them out.
        platform::HttpClient::Instance().SetTransport(nullptr);
        server.Stop();
        platform::DeploymentSettings::Reset();
    }

    /// The paths the server received, in order, without the client log lines.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.Received())
            if (r.path != "VHApi/InsertClientLog") paths.push_back(r.path);
        return paths;
    }
    /// The title's steps in the order the progress log shows them.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& line : progress)
            if (line.rfind("title step ", 0) == 0) steps.push_back(line.substr(11));
        return steps;
    }
    bool Play(std::string_view script) {
        engine.GetScenes().Load("LogoScene");
        client::ScriptRunner runner(engine, nullptr);
        const bool passed = runner.Run(client::ParseScript(script));
        EXPECT_TRUE(passed) << runner.Failure();
        return passed;
    }

    devserver::DevServer server;
};

TEST_F(BootToLobbyTest, NewPlayerReachesTheLobby) {
    // Up to the stage scene; the battle that follows is the stage play tests' part.
    const std::string_view script = client::NewPlayerScript();
    const platform::LogCapture log;
    ASSERT_TRUE(Play(script.substr(0, script.find("said clear 1"))));
    // Every template part the screens read is there and every costume, item and companion
    // the account holds has its table row: the way in warns of nothing.
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.type != platform::LogType::Warning && line.type != platform::LogType::Error)
            << platform::ToString(line.type) << ": " << line.text;
    EXPECT_EQ(LogoScene::initOrder.front(), "RelicManager");
    EXPECT_EQ(LogoScene::initOrder.back(), "VHSocialLogin");
    EXPECT_EQ(scenes, (std::vector<std::string>{"LogoScene", "TitleScene", "MainScene", "LoadingScene",
                                                "GameScene"}));
    EXPECT_TRUE(GX::gd->bReceivedAllInfo);
    EXPECT_TRUE(GX::gd->isLoaded);
    EXPECT_EQ(GX::pd->login_id, engine.GetApplication().Facts().deviceUniqueIdentifier);
    EXPECT_EQ(Store().GetString("login_platform"), "GUEST");
    EXPECT_EQ(Store().GetInt("connect_server_number", -1), 1);

    const auto paths = Paths();
    ASSERT_GE(paths.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 4),
              (std::vector<std::string>{"VHServer/GetServerInformation", "VHServer/GetServerList",
                                        "VHServer/GetServerNotice", "VHAccount/Login"}));
    EXPECT_GT(paths.size(), 10u) << "the account chain follows the login";
    for (const auto& r : server.Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;

    // The lobby's start requests follow the account load's last (sent together, so they
    // may arrive in any order), all accepted while the server rotates the session.
    const auto last = std::find(paths.begin(), paths.end(), "VHAccount/OfflineReward");
    ASSERT_NE(last, paths.end());
    std::vector<std::string> lobby(last + 1, paths.end());
    EXPECT_EQ(std::erase(lobby, "VHZone/EnterZone"), 1u) << "then the zone entry";
    EXPECT_EQ(std::erase(lobby, "VHRelic/SetRelic"), 1u) << "the hero-level relic the account reached";
    ASSERT_EQ(lobby.size(), 4u);
    EXPECT_EQ(lobby[0], "VHUserOption/SetUserStat") << "the account load's own stat text";
    std::sort(lobby.begin() + 1, lobby.end());
    EXPECT_EQ(std::vector<std::string>(lobby.begin() + 1, lobby.end()),
              (std::vector<std::string>{"VHAccount/MyRefundList", "VHShop/GetEventShopList",
                                        "VHUserOption/SetUserStat"}));
    // The door opened once and the first pending item (the new account's offline reward)
    // showed right then.
    const auto open = std::find(progress.begin(), progress.end(), "lobby: the door is open");
    ASSERT_NE(open, progress.end());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "lobby: the door is open"), 1);
    ASSERT_NE(open + 1, progress.end());
    EXPECT_EQ(*(open + 1), "lobby: shows the offline reward");
    // Then the zone picker at the first zone, its entry, and the stage scene's load.
    const auto picker = std::find(open, progress.end(), "zone picker: shows ZN_001");
    ASSERT_NE(picker, progress.end());
    const auto entered = std::find(picker, progress.end(), "zone ZN_001 entered: to the stage");
    ASSERT_NE(entered, progress.end());
    EXPECT_NE(std::find(entered, progress.end(), "loading \"GameScene\""), progress.end());
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_001");
    EXPECT_TRUE(GX::pd->IsJoinedZone());

    EXPECT_EQ(Steps(), (std::vector<std::string>{"AGREEMENT", "GET_SERVER_INFO", "WAIT_SERVER_INFO",
                                                 "SELECTING_SERVER", "SELECTING_LOGIN_PLATFORM",
                                                 "WAITING_PLATFROM_CHOICE", "CONNECTING_LOGIN_PLATFORM",
                                                 "WATING_PATCH", "CONNECTING_GAME_SERVER", "NONE"}));
}

TEST_F(BootToLobbyTest, ReturningPlayerGoesStraightThroughWithTheRememberedServer) {
    Store().SetString("agree", "agree");
    Store().SetString("login_platform", "GUEST");
    Store().SetInt("connect_server_number", 1);
    platform::PhoneServices::Current().permissions.granted = {PermissionManager::GET_ACCOUNTS,
                                                              PermissionManager::READ_PHONE_STATE,
                                                              PermissionManager::READ_EXTERNAL_STORAGE};
    ASSERT_TRUE(Play("scene TitleScene\nclick TitleScene/BtnLogin\nclick "
                     "TitleScene/PopNotice/Two/BtnClose\nscene MainScene\n"));
    const auto steps = Steps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "GET_SERVER_INFO") << "no terms";
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "WAITING_PLATFROM_CHOICE"), 1);
    EXPECT_TRUE(Phone().permissions.requested.empty());
}

// The built-in roads of a returning player leave out what the title no longer shows, so the
// client run a second time on its kept settings plays through.
TEST_F(BootToLobbyTest, AReturningPlayersRoadLeavesOutTheTermsTheServerChoiceAndTheSignInChoice) {
    Store().SetString("agree", "agree");
    Store().SetString("login_platform", "GUEST");
    Store().SetInt("connect_server_number", 1);
    client::RoadChoice choice;
    choice.returning = {true, true, true};
    const std::optional<std::string> road = client::RoadScript("dungeon", choice);
    ASSERT_TRUE(road);
    for (const char* shownNoMore : {"PopAgree", "PopServerSelect", "PlatformSelector"})
        EXPECT_EQ(road->find(shownNoMore), std::string::npos) << shownNoMore;
    ASSERT_TRUE(Play(road->substr(0, road->find("click MainScene/UI/Menu/Dungeon"))));
    EXPECT_FALSE(client::RoadScript("raid", {}).has_value()) << "not a road";
    for (const std::string_view name : client::RoadNames())
        EXPECT_TRUE(client::RoadScript(name, {}).has_value()) << name;
}

class NewHeroTest : public BootToLobbyTest {
protected:
    NewHeroTest() : BootToLobbyTest(NewPlayer()) {}
    static devserver::Options NewPlayer() {
        devserver::Options options;
        options.new_player = true;
        return options;
    }
};

// An account without a hero: the lobby asks for one on the way, and the door opens after
// the hero is named; the server's account then holds the hero and its kingdom.
TEST_F(NewHeroTest, ANewAccountNamesItsHeroAndReachesTheOpenDoor) {
    EXPECT_EQ(server.Account()["tbl_user"]["hero_name"], "");
    const std::string script = client::NewHeroScript();
    ASSERT_TRUE(Play(script.substr(0, script.find("click MainScene/UI/Menu/Zone"))));
    const auto user = server.Account()["tbl_user"];
    EXPECT_EQ(user["hero_name"], "새용사");
    EXPECT_FALSE(user["user_kingdom"].get<std::string>().empty());
    EXPECT_EQ(GX::pd->heroName, "새용사");
}

} // namespace

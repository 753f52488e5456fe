// The road back from a failed account load, as a player takes it against the local
// server: a fault on one link of the load shows the restart popup, whose button goes back
// to the title; the title remembers the server and the guest sign-in, so a second login
// reaches the lobby, and a zone is cleared. The account the server keeps afterwards is
// the one a single successful load (and the play after it) leaves: the requests the
// server received from its last login on, replayed to a fresh server, leave the same.

#include "StagePlayFixture.h"
#include "app/PopReboot.h"
#include "support/JsonText.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stageplay {
namespace {

using Json = nlohmann::ordered_json;

struct RecoveryFault {
    const char* name;
    const char* path; ///< the link of the load that fails
    std::function<void(devserver::Fault&)> fault;
    const char* popupText;       ///< what the restart popup says
    bool opensCommunity = false; ///< the popup's button opens the community page first
};

const RecoveryFault kRecoveryFaults[] = {
    {"ServerErrorLevel2", "VHItem/GetUserItemList",
     [](auto& f) { f.rcode = 5, f.error_level = 2, f.error_message = "아이템 목록 오류"; },
     "아이템 목록 오류"},
    {"ServerErrorLevel3", "VHRelic/GetUserRelicList",
     [](auto& f) { f.rcode = 5, f.error_level = 3, f.error_message = "유물 목록 오류"; }, "유물 목록 오류",
     true},
    {"Http500", "VHUserOption/GetUserOption", [](auto& f) { f.http_status = 500; },
     "Web Error 입니다. 문의해주세요."},
    {"BodyNotBase64", "VHBox/GetUserBoxList", [](auto& f) { f.body_not_base64 = true; },
     "Web Error 입니다. 문의해주세요."},
    {"CipherTextNotJson", "VHAccount/InitLobbyData", [](auto& f) { f.bad_json = true; },
     "Web Error 입니다. 문의해주세요."},
    {"TruncatedBody", "VHZone/GetUserZoneList", [](auto& f) { f.cut_after = 10; },
     "네트워크 연결을 확인해주세요."},
    {"ClosedBeforeTheReply", "VHAccount/OfflineReward", [](auto& f) { f.close_before_reply = true; },
     "네트워크 연결을 확인해주세요."},
};

/// The server's clock: fixed, so that a replay stamps what the road stamped.
constexpr std::int64_t kServerNow = 1798400000;

class LoginRecoveryRoadTest : public StagePlayTest, public testing::WithParamInterface<RecoveryFault> {
protected:
    /// The account a fresh server keeps once it has received, in order, the requests this
    /// server received from its last login on (each carrying the fresh server's session).
    Json OneLoadAccount() const {
        devserver::DevServer fresh{devserver::Options{}};
        fresh.SetClock([] { return kServerNow; });
        fresh.SetRotateSession(false);
        const auto received = server->Received();
        auto login = received.end();
        for (auto it = received.begin(); it != received.end(); ++it)
            if (it->path == "VHAccount/Login") login = it;
        EXPECT_NE(login, received.end());
        for (auto it = login; it != received.end(); ++it) {
            if (it->path == "VHApi/InsertClientLog" || it->json.empty()) continue;
            Json body = testing_support::ParseOrderedJson(it->json);
            if (body.contains("session_id")) body["session_id"] = fresh.Session();
            const auto reply = fresh.Handle(it->path, fresh.Encipher(testing_support::DumpJson(body)));
            const auto plain = fresh.Decipher(reply.body);
            EXPECT_TRUE(plain && testing_support::ParseOrderedJson(*plain)["RCODE"] == 0)
                << "the replay of " << it->path << ": " << plain.value_or(reply.body);
        }
        return fresh.Account();
    }
};

TEST_P(LoginRecoveryRoadTest, TheRestartButtonLeadsBackThroughTheTitleToTheLobbyAndAClear) {
    const RecoveryFault& row = GetParam();
    server = std::make_unique<devserver::DevServer>(devserver::Options{});
    server->SetClock([] { return kServerNow; });
    ASSERT_TRUE(server->Start());
    testing_support::PointClientAt(*server, true);
    devserver::Fault fault;
    row.fault(fault);
    server->SetFault(row.path, fault);

    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    // A new player's way up to the login; the load stops at the failing link.
    const std::string_view newPlayer = client::NewPlayerScript();
    const std::size_t notice = newPlayer.find("click TitleScene/PopNotice");
    Play(newPlayer.substr(0, notice));
    Play("shown TitleScene/PopReboot\n");
    const PopReboot* popup = engine.FindComponent<PopReboot>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->strContent, row.popupText);
    EXPECT_EQ(popup->strSubTitle, "게임 재시작");
    server->ClearFaults(); // the server is well again

    // The restart, the remembered server and sign-in (the login button alone), then the
    // new player's way on from the notice: the lobby, the zone picker and the first clear.
    Play("click TitleScene/PopReboot/BtnOk\nsaid scene TitleScene\nclick TitleScene/BtnLogin\n");
    Play(newPlayer.substr(notice, newPlayer.find("said clear 2") - notice));
    EXPECT_EQ(engine.GetApplication().OpenedUrls(), OpenedCommunity(row.opensCommunity));
    // The title asked for the server and the sign-in once, on the first visit only.
    EXPECT_EQ(SaidCount("server list popup opens"), 1u);
    EXPECT_EQ(SaidCount("platform choice shown"), 1u);
    EXPECT_EQ(Received("VHAccount/Login").size(), 2u);
    EXPECT_EQ(Received("VHZone/ClearZone").size(), 1u);
    EXPECT_EQ(Received("VHServer/GetServerList").size(), 2u);
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
    const Json oneLoad = OneLoadAccount();
    EXPECT_NE(oneLoad, devserver::DevServer(devserver::Options{}).Account()) << "the replay changed nothing";
    EXPECT_EQ(server->Account(), oneLoad);
}

/// A refused login that only informs (levels 0 and 1), or whose code shows nothing.
struct LoginRefusal {
    const char* name;
    const char* path; ///< the link of the load that is refused
    int level;
    int index;
    const char* popupText; ///< none: the code shows nothing
    bool opensCommunity = false;
};

const LoginRefusal kLoginRefusals[] = {
    {"LoginAtLevel0", "VHAccount/Login", 0, -1, "잠시 후 다시 로그인해 주세요."},
    {"LoginAtLevel1", "VHAccount/Login", 1, -1, "로그인할 수 없습니다. 공지를 확인해 주세요.", true},
    {"LoginWithACodeThatShowsNothing", "VHAccount/Login", 0, -10050201, nullptr},
    {"ALaterLinkAtLevel0", "VHParty/GetUserPartyList", 0, -1, "동료 정보를 불러오지 못했습니다."},
};

class LoginRefusalRoadTest : public StagePlayTest, public testing::WithParamInterface<LoginRefusal> {};

// The load stops at a link and the popup that only informs leaves the title as it is:
// the chosen server and the login button show again (no restart, no new server or sign-in
// choice), and a press logs in, reaches the lobby and clears a zone.
TEST_P(LoginRefusalRoadTest, TheTitleOffersTheLoginAgainAndItReachesTheLobby) {
    const LoginRefusal& row = GetParam();
    StartServer();
    server->SetFault(row.path, Refusal(row.level, row.index, row.popupText ? row.popupText : "표시되지 않는 오류"));
    Boot();
    const std::string_view newPlayer = client::NewPlayerScript();
    const std::size_t notice = newPlayer.find("click TitleScene/PopNotice");
    Play(newPlayer.substr(0, notice));
    Play(std::string("said account chain stopped at ") + row.path + "\n");
    if (row.popupText) {
        EXPECT_EQ(runner->OpenErrorPopup(), std::string("안내 / 안내: ") + row.popupText);
        Play("click TitleScene/PopReboot/BtnOk\n");
    }
    EXPECT_EQ(runner->OpenErrorPopup(), "");
    server->ClearFaults();

    Play("shown TitleScene/BtnLogin\nshown TitleScene/MyServer\nclick TitleScene/BtnLogin\n");
    Play(newPlayer.substr(notice, newPlayer.find("said clear 2") - notice));
    EXPECT_EQ(engine.GetApplication().OpenedUrls(), OpenedCommunity(row.opensCommunity));
    EXPECT_EQ(SaidCount("title step GET_SERVER_INFO"), 1u) << "the title was not restarted";
    EXPECT_EQ(SaidCount("platform choice shown"), 1u);
    EXPECT_EQ(Received("VHAccount/Login").size(), 2u);
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

INSTANTIATE_TEST_SUITE_P(Refusals, LoginRefusalRoadTest, testing::ValuesIn(kLoginRefusals),
                         [](const testing::TestParamInfo<LoginRefusal>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(FaultKinds, LoginRecoveryRoadTest, testing::ValuesIn(kRecoveryFaults),
                         [](const testing::TestParamInfo<RecoveryFault>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace stageplay

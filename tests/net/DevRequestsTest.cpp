// The developer requests of development builds, and the plain JSON helper.
#include "NetFixture.h"
#include "net/VHRecvManager.h"
#include "state/MgrTime.h"
#include "net/HttpHelper.h"
#include "platform/Log.h"

namespace {

using DevRequestsTest = NetFixture;

#if defined(VH_DEVELOPER_REQUESTS)

TEST_F(DevRequestsTest, DeveloperSendersPostTheirBodiesAndTheTestLoginLoadsNothing) {
    auto& sender = VHSendManager::Instance();
    // Without a session the test stage clear sends nothing.
    sender.VHTestStageClear(3, 9000000000LL, 5, 2);
    EXPECT_TRUE(sender.ListWWW().empty());

    // The session returned here is spliced into the expected body below, so the request must carry
    // this login's own session.
    const auto session = LogIn();
    sender.VHTestStageClear(3, 9000000000LL, 5, 2);
    Settle();
    auto got = Received("VHtest/TestStageClear/");
    ASSERT_EQ(got.size(), 1u);
    // The whole body is compared as text, so member order counts too. The numbers passed to the
    // sender go out as quoted strings, including an exp too large for 32 bits.
    EXPECT_EQ(got[0].json, R"({"version":"1.0.0","session_id":")" + session +
                               R"(","stage_no":"3","exp":"9000000000","gold":"5","soul":"2"})");

    // The test login carries no session and no push token.
    sender.VHAccountTestLogin();
    Settle();
    got = Received("VHAccount/TestLogin");
    ASSERT_EQ(got.size(), 1u);
    // An exact match also proves what is absent: a session_id or push token member would break it,
    // even though a session is open by now.
    EXPECT_EQ(got[0].json,
              R"({"login_type":"Android","os_version":"Linux","os_type":"Android",)"
              R"("platform":"Android","login_id":"","device_id":"headless-device","country":"KR",)"
              R"("version":"1.0.0"})");

    // The test result stub goes to the configured development address.
    auto settings = platform::DeploymentSettings::Instance();
    // The local server's own address is set as the development address, so the stub's post arrives
    // where the test can read it.
    settings.Set("dev_test_command_url", server.BaseUrl());
    platform::DeploymentSettings::Override(settings);
    sender.SCTestommand();
    Settle();
    got = Received("VHtest/TestResult/");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].json, R"({"user_index":"headless-device","version":"VERSITON11111"})");

    // Its reply sets the server clock and reaches its slot; the account stays empty.
    std::int64_t tick = 0;
    VHRecvManager::Instance().callback_test_account_login.Set([&](const auto& r) { tick = r.server_tick; });
    // The reply is handed straight to the dispatcher without a request, so its content is entirely
    // the test's own.
    EXPECT_EQ(
        VHRecvManager::Instance().RecvDataProcess(
            1017, std::string_view(R"({"RDATA":{"tbl_user":{"hero_name":"dev"},"server_tick":1700000000}})")),
        VHRecvManager::Dispatch::Handled);
    EXPECT_EQ(tick, 1700000000);
    // The reply did carry the hero name "dev". An empty name here shows that the test login does
    // not apply its user row to the player state.
    EXPECT_EQ(GX::pd->heroName, "");
    EXPECT_FALSE(GX::gd->bReceivedAllInfo);
}

TEST_F(DevRequestsTest, TheStageClearReplyIsLoggedWholeAndAnAddressLessStubEndsInThePopup) {
    // The capture must exist before the reply is dispatched, or the logged line would be missed.
    platform::LogCapture capture;
    const std::string reply = R"({"PID":9001,"RCODE":0,"RDATA":{"stage_no":3}})";
    EXPECT_EQ(VHRecvManager::Instance().RecvDataProcess(9001, std::string_view(reply)),
              VHRecvManager::Dispatch::Handled);
    EXPECT_TRUE(capture.Contains(platform::LogType::Message, reply));

    // No development address is set in this test. The popup is open after a single frame, and the
    // server has received nothing.
    VHSendManager::Instance().SCLoginToServer();
    engine.Frame();
    EXPECT_TRUE(popup->isOpen) << "the post fails as a transport error does";
    EXPECT_TRUE(server.Received().empty());
}

#else

// Compiled only without VH_DEVELOPER_REQUESTS. The ids that development builds handle, such as
// 1017 and 9001, must be reported as unknown here.
TEST_F(DevRequestsTest, AProductBuildHasNoDeveloperReplies) {
    for (int pid : {1000, 1017, 9001})
        EXPECT_EQ(VHRecvManager::Instance().RecvDataProcess(pid, std::string_view(R"({"RDATA":1})")),
                  VHRecvManager::Dispatch::UnknownPid)
            << pid;
}

#endif

TEST_F(DevRequestsTest, TheJsonHelperHandsFinishedRequestsToItsListeners) {
    auto& helper = engine.GetScenes().Active().CreateObject("HttpHelper").AddComponent<HttpHelper>();
    EXPECT_EQ(helper.url, platform::DeploymentSettings::Instance().Find("http_helper_url").value_or(""));
    std::vector<long> statuses;
    auto connection = helper.OnHttpRequest.Connect([&](const auto& r) { statuses.push_back(r->status); });
    helper.GET(server.ProbeUrl());
    helper.POST(server.BaseUrl() + "api/v1/echo", JsonParser::Map{{"a", 1}});
    // Both requests are in flight together, so the wait is for two results, whichever comes first.
    // The check is fatal because the next line indexes both.
    ASSERT_TRUE(Frames([&] { return statuses.size() == 2; }));
    // The sum makes the check independent of arrival order: 204 from the probe and 200 from the
    // echo give 404 either way.
    EXPECT_EQ(statuses[0] + statuses[1], 204 + 200);
    EXPECT_EQ(JsonParser::Write(JsonParser::Map{{"a", 1}, {"b", "x"}}), R"({"a":1,"b":"x"})");
    EXPECT_EQ(JsonParser::Read(R"({"k":[1,2]})").at("k").size(), 2u);
    // Text that is not JSON yields a null value instead of an exception, so callers have to test
    // for null.
    EXPECT_TRUE(JsonParser::Read2Object("not json").is_null());
}

} // namespace

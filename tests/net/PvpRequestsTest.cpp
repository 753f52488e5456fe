// The PVP requests against the local server: every value travels as a number.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"
#include "support/JsonText.h"

#include <atomic>
#include <memory>

namespace {

class PvpRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the server has to be running its normal set-up before
        // one of its rules is switched off.
        RequestAreaTest::SetUp();
        server.SetPvpState(false); // the wire alone: the fixed replies, not the match rules
    }
};

TEST_F(PvpRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    // Each case pairs a path with the sender call that should post to it and the part of the body
    // its arguments make. The numbers stand there without quotes, so a value sent as a string
    // would not match.
    const RequestAreaTest::Case cases[] = {
        {"VHPvp/GetPvpData", [](auto& s) { s.VHPvpGetPvpData(); }, ""},
        {"VHPvp/RefreshList", [](auto& s) { s.VHPvpRefreshList(); }, ""},
        {"VHPvp/FinishPvp", [](auto& s) { s.VHPvpFinishPvp(1234, 0); },
         R"("pvp_user_index":1234,"win_flag":0)"},
        {"VHPvp/GetPvpRecord", [](auto& s) { s.VHPvpGetPvpRecord(); }, ""},
        {"VHPvp/GetPvpRanking", [](auto& s) { s.VHPvpGetPvpRanking(2, 301); },
         R"("page_number":2,"pvp_tier_id":301)"},
        {"VHPvp/TodayReward", [](auto& s) { s.VHPvpTodayReward(); }, ""},
        {"VHPvp/StartPvp", [](auto& s) { s.VHPvpStartPvp(1234); }, R"("pvp_user_index":1234)"},
        {"VHPvp/BuyPvpTicket", [](auto& s) { s.VHPvpBuyPvpTicket(1); }, R"("ticket_count":1)"},
        {"VHPvp/SeasonReward", [](auto& s) { s.VHPvpSeasonReward(); }, ""},
        {"VHPvp/GetPvpTotalRanking", [](auto& s) { s.VHPvpGetPvpTotalRanking(3); }, R"("page_number":3)"},
    };
    // The area is passed along with the list of its cases.
    ExpectGoldenBodies(VHRequests::Pvp, cases);
}

TEST_F(PvpRequestsTest, RepliesCarryTheirRecords) {
    LogIn();
    auto& recv = VHRecvManager::Instance();
    // The optionals stay empty until a reply reaches its slot, so a reply that never came differs
    // from one with empty records.
    std::optional<T_WEB_PVP_REFRESH_LIST> refreshed;
    recv.callback_pvp_refresh_list.Set([&](const auto& r) { refreshed = r; });
    std::optional<T_WEB_PVP_GET_PVP_RANKING> ranking;
    recv.callback_pvp_get_pvp_ranking.Set([&](const auto& r) { ranking = r; });
    auto& sender = VHSendManager::Instance();
    sender.VHPvpRefreshList();
    Settle();
    sender.VHPvpGetPvpRanking(4, 1);
    Settle();
    // A refresh without goods is valid: the list changes, no goods do.
    ASSERT_TRUE(refreshed && refreshed->tbl_pvp_ranking_other_info);
    EXPECT_FALSE(refreshed->goods_data);
    ASSERT_TRUE(ranking && ranking->ranking_base_data);
    // The page asked for was 4, so the reply has to reflect the request.
    EXPECT_EQ(ranking->ranking_base_data->page_number, 4);
    // The value does not fit into 32 bits, so a narrower field would cut it off.
    EXPECT_EQ(ranking->ranking_base_data->season_end_timestamp, 9000000000LL);
}

} // namespace

namespace {

/// The local server's match rules: tickets, the start a finish belongs to, score and tier.
class PvpServerTest : public RequestAreaTest {
protected:
    // The slots only count and keep replies. A refused request does not reach them, so the tests
    // read a refusal from a counter that did not move.
    void SetUp() override {
        RequestAreaTest::SetUp();
        LogIn();
        VHRecvManager::Instance().callback_pvp_start_pvp.Set([this](const auto&) { ++started; });
        VHRecvManager::Instance().callback_pvp_finish_pvp.Set([this](const T_WEB_PVP_FINISH_PVP& r) {
            ++finished;
            finish = r;
        });
    }
    // Settles before returning, so the counters and the account can be checked right after the
    // call; Finish does the same.
    void Start(int opponent) {
        VHSendManager::Instance().VHPvpStartPvp(opponent);
        Settle();
    }
    void Finish(int opponent, int win) {
        VHSendManager::Instance().VHPvpFinishPvp(opponent, win);
        Settle();
    }
    // Returns a copy of the standing as it is now, so it has to be called again after each match.
    nlohmann::ordered_json Standing() const { return server.Account()["pvp_standing"]; }
    std::int64_t Tickets() const { return server.Account()["tbl_user"].value("user_pvp_ticket", 0); }

    int started = 0, finished = 0;
    // Holds the last accepted finish; a refused one leaves the earlier reply in place.
    T_WEB_PVP_FINISH_PVP finish;
};

TEST_F(PvpServerTest, AStartNeedsATicketAndAnOfferedOpponentAndAFinishItsOwnStart) {
    // The far date matters: with a refill due, the server could grant a ticket and the first start
    // would succeed.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user"]["user_pvp_ticket"] = 0;
        account["tbl_user"]["pvp_ticket_datetime"] = "2999-01-01 00:00:00"; // nothing refilled yet
    });
    Start(2002);
    EXPECT_EQ(started, 0) << "no ticket";
    server.EditAccount([](nlohmann::ordered_json& account) { account["tbl_user"]["user_pvp_ticket"] = 2; });
    Start(9999);
    EXPECT_EQ(started, 0) << "not offered";
    // The refused start must not cost anything, so both tickets are still there.
    EXPECT_EQ(Tickets(), 2);
    Finish(2002, 1);
    EXPECT_EQ(finished, 0) << "no start to finish";
    Start(2002);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Tickets(), 1);
    Finish(2001, 1);
    EXPECT_EQ(finished, 0) << "another opponent than the started one";
    // The finish with the wrong opponent did not use up the start, so the right one still
    // succeeds.
    Finish(2002, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Standing().value("pvp_score", 0), 980);
    EXPECT_EQ(Standing().value("lose_count", 0), 1);
    // The stored result is not the sent flag: a win flag of 0 is kept as 1.
    EXPECT_EQ(Standing()["results"].value("2002", 0), 1) << "the battle list's flag: lost";
    Finish(2002, 0);
    EXPECT_EQ(finished, 1) << "once per start";
    // The repeated finish must leave the score as the first one set it.
    EXPECT_EQ(Standing().value("pvp_score", 0), 980);
}

TEST_F(PvpServerTest, TheScoreStopsAtZeroAndABetterTierPaysItsRewardOnce) {
    server.EditAccount([](nlohmann::ordered_json& account) {
        // Five tickets are enough for the three matches below, so no start fails for want of one.
        account["tbl_user"]["user_pvp_ticket"] = 5;
        account["pvp_standing"]["pvp_score"] = 10;
    });
    Start(2002);
    Finish(2002, 0);
    // The default is -1 here because 0 is the expected value: a missing key would otherwise pass.
    EXPECT_EQ(Standing().value("pvp_score", -1), 0);
    EXPECT_EQ(Standing().value("continue_count", -1), 0);
    // The score is set just below a tier border, and a win adds 30: 1190 + 30 = 1220. The best
    // tier so far is 7 and a lower number is better, so reaching 6 earns the reward. Oracle starts
    // at 0, so the 120 is the reward alone.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["pvp_standing"]["pvp_score"] = 1190;
        account["tbl_user"]["pvp_high_tier_id"] = 7;
        account["tbl_user"]["user_oracle"] = 0;
    });
    Start(2002);
    Finish(2002, 1);
    EXPECT_EQ(Standing().value("pvp_score", 0), 1220);
    EXPECT_EQ(Standing().value("pvp_tier_id", 0), 6) << "1200 to 1499";
    EXPECT_EQ(Standing().value("continue_count", 0), 1);
    EXPECT_EQ(Standing().value("today_win_count", 0), 1);
    EXPECT_EQ(finish.tier_reward_flag, 1);
    EXPECT_EQ(server.Account()["tbl_user"].value("pvp_high_tier_id", 0), 6);
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", 0), 120) << "the tier's two rewards";
    ASSERT_TRUE(finish.tbl_pvp_ranking_list && !finish.tbl_pvp_ranking_list->empty());
    // The first row of the returned ranking already carries the new score, so it is the player's
    // own.
    EXPECT_EQ(finish.tbl_pvp_ranking_list->front().pvp_score, 1220);
    Start(2002);
    Finish(2002, 1);
    EXPECT_EQ(finish.tier_reward_flag, 0) << "the same tier again pays nothing";
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", 0), 120);
    // One record for each finished match: the loss and the two wins.
    EXPECT_EQ(server.Account()["pvp_records"].size(), 3u);
}

/// The season on the server's clock, asked as the PVP scene asks: the data, then the reward.
TEST(PvpSeasonServerTest, ASeasonRunsAWeekThenItsEndRaisesTheRewardOnceAndOpensTheNext) {
    constexpr std::int64_t kWeek = 7 * 86400;
    // The server's clock function holds its own share of this value, so it stays valid as long as
    // the server keeps the function. The atomic allows a read from another thread while the test
    // moves the time.
    auto now = std::make_shared<std::atomic<std::int64_t>>(1'800'000'000);
    devserver::DevServer server(devserver::Options{});
    server.SetClock([now] { return now->load(); });
    server.IssueSession();
    // The session is read at each call and not kept, and no client or socket is involved.
    const auto call = [&](const std::string& path) {
        const nlohmann::ordered_json body = {{"version", "1"}, {"session_id", server.Session()}};
        const auto reply = server.Handle(path, server.Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(*server.Decipher(reply.body));
    };
    // Each call is a visit that can start or end a season, so its place among the clock changes
    // matters.
    const auto data = [&] { return call("VHPvp/GetPvpData")["RDATA"]; };
    const std::int64_t end = *now + kWeek;
    EXPECT_EQ(data()["season_end_timestamp"], end) << "the first visit starts the week";
    EXPECT_NE(call("VHPvp/SeasonReward")["RCODE"], 0) << "nothing waits while the season runs";
    *now = end - 1;
    // One second before the end the season still runs, and the visit does not push its end back.
    EXPECT_EQ(data()["season_reward_flag"], 0);
    EXPECT_EQ(data()["season_end_timestamp"], end);

    *now = end;
    // The season is over at exactly its end second. One visit both raises the reward and opens the
    // next week, so its reply is kept and checked twice.
    const auto ended = data();
    EXPECT_EQ(ended["season_reward_flag"], 1);
    EXPECT_EQ(ended["season_end_timestamp"], end + kWeek) << "the next season's week";
    EXPECT_EQ(server.Account()["pvp_standing"]["season_index"], "2");
    EXPECT_EQ(call("VHPvp/SeasonReward")["RCODE"], 0);
    // The claim clears the flag, and a second claim is refused like the one made before the season
    // ended.
    EXPECT_EQ(data()["season_reward_flag"], 0) << "paid once";
    EXPECT_NE(call("VHPvp/SeasonReward")["RCODE"], 0);
}

} // namespace

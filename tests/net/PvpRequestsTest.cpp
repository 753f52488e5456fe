// The PVP requests against the local server: every value travels as a number.
#include "RequestAreaTest.h"

namespace {

class PvpRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        server.SetPvpState(false); // the wire alone: the fixed replies, not the match rules
    }
};

TEST_F(PvpRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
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
    ExpectGoldenBodies(VHRequests::Pvp, cases);
}

TEST_F(PvpRequestsTest, RepliesCarryTheirRecords) {
    LogIn();
    auto& recv = VHRecvManager::Instance();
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
    EXPECT_EQ(ranking->ranking_base_data->page_number, 4);
    EXPECT_EQ(ranking->ranking_base_data->season_end_timestamp, 9000000000LL);
}

} // namespace

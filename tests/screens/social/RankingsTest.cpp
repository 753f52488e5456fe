// The ranking screen against the local server: pages, the own row, the edges and reward
// brackets, the PVP tab, the countdown, and a row opening another player's hero.
#include "engine/ui/Controls.h"
#include "screens/social/PopRanking.h"

#include "SocialFixture.h"
#include "state/MgrTime.h"
#include "support/JsonText.h"

namespace {

// Tests the ranking screen against reward rows put straight into the game data, so the bracket and
// edge each rank belongs to is known. SetUp must fill the tables before Opened() builds the lobby
// and clicks the menu. The other helpers read the open popup.
class RankingsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Four rows cover ranks 1 to 50 without a gap, though the ids skip 4. The screen's cells
        // count from 0, so Bracket0 to Bracket3 take these rows and Bracket4 stays unset.
        Bracket(1, 1, 1, "edge_rank_1", {"oracle", "honorcoin", "~", "~"});
        Bracket(2, 2, 3, "edge_rank_2", {"oracle", "~", "~", "~"});
        Bracket(3, 4, 10, "edge_rank_3", {"oracle", "gold"}); // fewer than four rewards
        Bracket(5, 11, 50, "edge_rank_4", {"gold", "~", "~", "~"});
        // The tower's own table has a single row, so a tower tab that still showed the dungeon's
        // rows would be noticed by a second bracket cell.
        ChallengeRankingRewardDB tower;
        tower.num_id = 1;
        tower.rank_min = 1;
        tower.rank_max = 3;
        tower.edge_name = "edge_rank_1";
        tower.reward_category = {"oracle", "~", "~", "~"};
        GX::gd->dicChallengeRankingRewardDB.TryAdd(1, tower);
        // The own row is expected to carry this name even when the reply holds no record of the
        // player.
        GX::pd->heroName = "용사김철수";
    }
    static void Bracket(int id, int min, int max, const std::string& edge, std::vector<std::string> kinds) {
        RankingRewardDB row;
        row.num_id = id;
        row.rank_min = min;
        row.rank_max = max;
        row.edge_name = edge;
        row.reward_category = std::move(kinds);
        // Sized from the row's list because kinds has been moved from by now. Two kinds give the
        // counts {10, 10}.
        row.reward_count = std::vector<std::int32_t>(row.reward_category.size(), 10);
        GX::gd->dicRankingRewardDB.TryAdd(id, row);
    }
    // The reference is used across tab changes and even after Close, so tests read the popup's
    // state without looking it up again.
    PopRanking& Opened() {
        Lobby();
        EXPECT_TRUE(screen.Click("UI/Menu/Ranking"));
        Wait();
        // The first page has arrived by now; the opening tween must also end before a test clicks
        // inside the popup.
        WaitTween();
        return *screen.Find("Popups/PopRanking")->GetComponent<PopRanking>();
    }
    // Collect the slots again after a tab change: the dungeon's three become two on the tower tab.
    std::vector<RankingSlot*> Rows() {
        std::vector<RankingSlot*> shown;
        for (auto* cell : screen.Find("Popups/PopRanking/List/Grid")->GetComponentsInChildren<RankingSlot>())
            shown.push_back(cell);
        return shown;
    }
    std::string Mine(const char* what) { return screen.Text(std::string("Popups/PopRanking/MyRanking/") + what); }
    // Builds a path only and touches no table; the static overload with five arguments is the one
    // that adds a reward row.
    std::string Bracket(int i, const std::string& what) {
        return "Popups/PopRanking/Rewards/Brackets/Bracket" + std::to_string(i) + "/" + what;
    }
    /// Whether the bracket cell is set (the reward view itself may be closed).
    bool BracketSet(int i) {
        return screen.Find("Popups/PopRanking/Rewards/Brackets/Bracket" + std::to_string(i))->ActiveSelf();
    }
};

// Pages round up and stay between 1 and 10: 41 records at 20 a page need 3, exactly 20 need 1,
// none still gives 1, and 250 at 10 would need 25 but stop at 10.
TEST_F(RankingsTest, PageCountsFollowEachTabsPageSize) {
    struct Case {
        int total, perPage, pages;
    };
    for (const Case& c : {Case{41, 20, 3}, Case{41, 10, 5}, Case{0, 20, 1}, Case{0, 10, 1}, Case{250, 10, 10},
                          Case{20, 20, 1}, Case{21, 20, 2}})
        EXPECT_EQ(PopRanking::PagesOf(c.total, c.perPage), c.pages) << c.total << "/" << c.perPage;
    // 90061 seconds are 25 * 3600 + 60 + 1: hours run past 24 instead of turning into days, and no
    // part is padded with zeros. A negative time reads as zero.
    EXPECT_EQ(PopRanking::LeftTimeText(90061), "25:1:1");
    EXPECT_EQ(PopRanking::LeftTimeText(-5), "0:0:0");
}

TEST_F(RankingsTest, TheDungeonTabShowsItsPageTheOwnRowAndTheBrackets) {
    auto& pop = Opened();
    EXPECT_EQ(pop.taptype, PopRanking::TapType::Tap_Dungeonn);
    EXPECT_EQ(screen.Text("Popups/PopRanking/Page"), "1 / 1");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->lb_hero_name->text, "검성");
    EXPECT_EQ(rows[0]->lb_score->text, "9900 점");
    EXPECT_EQ(rows[0]->lb_guild_name->text, "새벽");
    EXPECT_EQ(rows[2]->spr_nation->spriteName, "jp");
    EXPECT_EQ(rows[0]->m_tRankingSlotData.user_portrait, "p_0001");
    // Only the bracket's edge of the row's rank is shown.
    EXPECT_TRUE(rows[0]->Owner().FindChild("edge_rank_1")->ActiveSelf());
    EXPECT_FALSE(rows[0]->Owner().FindChild("edge_rank_2")->ActiveSelf());
    // The third row has rank 3, which lies in the bracket of ranks 2 to 3, so it wears that
    // bracket's edge and not one numbered after its rank.
    EXPECT_TRUE(rows[2]->Owner().FindChild("edge_rank_2")->ActiveSelf());
    // The own row from the player's one record.
    EXPECT_EQ(Mine("Rank"), "2");
    EXPECT_EQ(Mine("Score"), "9500 점");
    EXPECT_EQ(Mine("Name"), "용사김철수");
    EXPECT_TRUE(screen.Active("Popups/PopRanking/RewardButton"));

    // The page edges send nothing.
    server.ClearReceived();
    // Page 1 of 1 is both the first and the last. The log had to be cleared first, since opening
    // the popup already asked for a list.
    EXPECT_TRUE(screen.Click("Popups/PopRanking/PageLeft"));
    EXPECT_TRUE(screen.Click("Popups/PopRanking/PageRight"));
    Wait();
    EXPECT_TRUE(Received("VHStage/GetTotalRankingList").empty());

    // The brackets: one number, a range, hidden boxes of "~" and past the row's rewards.
    EXPECT_TRUE(screen.Click("Popups/PopRanking/RewardButton"));
    EXPECT_TRUE(screen.Active("Popups/PopRanking/Rewards"));
    EXPECT_EQ(screen.Text(Bracket(0, "txt_ranknumber")), "1");
    EXPECT_EQ(screen.Text(Bracket(2, "txt_ranknumber")), "4 ~ 10");
    // Reward boxes count from 1. The first row holds "~" in its third place and the third row has
    // no third entry at all; both must hide rewardbox3.
    EXPECT_TRUE(screen.Active(Bracket(0, "rewardbox2")));
    EXPECT_FALSE(screen.Active(Bracket(0, "rewardbox3")));
    EXPECT_TRUE(screen.Active(Bracket(2, "rewardbox2")));
    EXPECT_FALSE(screen.Active(Bracket(2, "rewardbox3")));
    EXPECT_TRUE(screen.Active(Bracket(2, "edge_rank_3")));
    EXPECT_FALSE(screen.Active(Bracket(2, "edge_rank_1")));
    EXPECT_FALSE(BracketSet(4));

    // The countdown runs toward the season's end.
    EXPECT_EQ(screen.Text("Popups/PopRanking/LeftTime"),
              PopRanking::LeftTimeText(pop.m_n64SeasonLeftSecond - MgrTime::Instance().GetCurrentTime()));

    // A row opens the hero of the player it shows.
    ASSERT_TRUE(rows[0]->Owner().Find("Info")->GetComponent<engine::Button>()->Tap());
    Wait();
    EXPECT_EQ(HeroViewerShown(), "검성");
    ASSERT_EQ(Received("VHAccount/OtherUserInfo").size(), 1u);
    // The request must name the player by the user index in the row's data, not by the row's rank
    // or place in the list.
    EXPECT_NE(Received("VHAccount/OtherUserInfo")[0].json.find("\"other_user_index\":2001"), std::string::npos);
}

TEST_F(RankingsTest, TheTowerAndPvpTabsAndClosing) {
    auto& pop = Opened();
    EXPECT_TRUE(screen.Click("Popups/PopRanking/Tabs/Tower"));
    EXPECT_EQ(pop.taptype, PopRanking::TapType::Tap_Dungeonn) << "the tab follows the reply";
    Wait();
    EXPECT_EQ(pop.taptype, PopRanking::TapType::Tap_ChallengeTower);
    // The player has no tower record: no rank, no score.
    EXPECT_EQ(Mine("Rank"), "-");
    EXPECT_EQ(Mine("Score"), "0 점");
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(BracketSet(0));
    // The dungeon tab had filled this cell, so the tower's single row must also clear what the
    // longer table left behind.
    EXPECT_FALSE(BracketSet(1));

    EXPECT_TRUE(screen.Click("Popups/PopRanking/Tabs/Pvp"));
    Wait();
    EXPECT_EQ(pop.taptype, PopRanking::TapType::Tap_PVP);
    EXPECT_FALSE(screen.Active("Popups/PopRanking/RewardButton"));
    // Cell 0 was set on the tower tab a moment ago; the PVP tab has to unset it as well as hide
    // the button.
    EXPECT_FALSE(BracketSet(0));
    EXPECT_EQ(Mine("Rank"), "2");
    EXPECT_EQ(Mine("Score"), "1500 점");
    // The dungeon table's edges hold on every tab.
    EXPECT_TRUE(Rows()[0]->Owner().FindChild("edge_rank_1")->ActiveSelf());
    // The season's end has passed: the countdown stops at zero.
    pop.m_n64SeasonLeftSecond = MgrTime::Instance().GetCurrentTime() - 100;
    // One frame is enough for the label to be written again from the changed end time.
    engine.Frame();
    EXPECT_EQ(screen.Text("Popups/PopRanking/LeftTime"), "0:0:0");

    // Closing forgets the page: the next showing asks for the dungeon's first page again.
    EXPECT_TRUE(screen.Click("Popups/PopRanking/Close"));
    // Checked before the closing tween has run: the page is reset by the click itself. The waits
    // below let the popup finish closing before the menu opens it again.
    EXPECT_EQ(pop.m_nPageNumber, 0);
    WaitTween();
    Wait();
    server.ClearReceived();
    EXPECT_TRUE(screen.Click("UI/Menu/Ranking"));
    Wait();
    ASSERT_EQ(Received("VHStage/GetTotalRankingList").size(), 1u);
    // The popup was closed on the PVP tab, so the tab is reset along with the page.
    EXPECT_EQ(pop.taptype, PopRanking::TapType::Tap_Dungeonn);
}

} // namespace

namespace {

// The own record counts only when exactly one entry carries the player's index, 1001 here. Taking
// the first or the last entry would show rank 2 or 3 instead of the dash.
TEST_F(RankingsTest, TwoOwnRecordsAreNoOwnRecord) {
    auto& pop = Opened();
    // A reply naming the player twice: neither record is taken as the player's.
    devserver::Fault twice;
    twice.rdata = testing_support::ParseOrderedJson(R"({
        "ranking_base_data": {"season_end_timestamp": 0, "page_number": 1, "total_count": 2},
        "tbl_pvp_ranking_list": [{"user_index": 1001, "pvp_ranking": 2, "pvp_score": 10},
                                 {"user_index": 1001, "pvp_ranking": 3, "pvp_score": 20}],
        "tbl_pvp_ranking_other_info": []})");
    server.SetFault("VHPvp/GetPvpTotalRanking", twice);
    EXPECT_TRUE(screen.Click("Popups/PopRanking/Tabs/Pvp"));
    Wait();
    // The reply is still accepted as a whole: the tab moves, and only the own rank and score fall
    // back.
    EXPECT_EQ(pop.taptype, PopRanking::TapType::Tap_PVP);
    EXPECT_EQ(Mine("Rank"), "-");
    EXPECT_EQ(Mine("Score"), "0 점");
    EXPECT_EQ(Mine("Name"), "용사김철수");
}

} // namespace

namespace {

TEST_F(RankingsTest, PageRightAsksForTheNextPageAndTheReplyMovesThePage) {
    // The account must be edited before Opened(), because opening the popup fetches the first
    // page.
    server.EditAccount([](nlohmann::ordered_json& account) {
        auto& rankers = account["social_rankers"]["dungeon"];
        // Ranks 4 to 25 join the three rankers already there, making 25 records: at 20 a page, the
        // first page holds 20 and the second 5, starting at rank 21.
        for (int i = 4; i <= 25; ++i)
            rankers.push_back({{"user_index", 3000 + i}, {"rank", i}, {"score", 100 - i}, {"hero_name", "p"}});
    });
    auto& pop = Opened();
    EXPECT_EQ(screen.Text("Popups/PopRanking/Page"), "1 / 2");
    EXPECT_EQ(pop.m_listRankingData.size(), 20u);
    EXPECT_TRUE(screen.Click("Popups/PopRanking/PageRight"));
    EXPECT_EQ(pop.m_nPageNumber, 1) << "the page moves with the reply";
    Wait();
    EXPECT_EQ(pop.m_nPageNumber, 2);
    EXPECT_EQ(screen.Text("Popups/PopRanking/Page"), "2 / 2");
    ASSERT_EQ(pop.m_listRankingData.size(), 5u);
    EXPECT_EQ(pop.m_listRankingData[0].total_ranking, 21);
    EXPECT_EQ(Mine("Rank"), "2") << "the own record comes with every page";
    server.ClearReceived();
    // Page 2 of 2 is the last, so this click must send nothing, while the one to the left below
    // still moves back.
    EXPECT_TRUE(screen.Click("Popups/PopRanking/PageRight"));
    Wait();
    EXPECT_TRUE(Received("VHStage/GetTotalRankingList").empty());
    EXPECT_TRUE(screen.Click("Popups/PopRanking/PageLeft"));
    Wait();
    EXPECT_EQ(pop.m_nPageNumber, 1);
}

} // namespace

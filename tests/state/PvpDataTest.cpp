// PVP tickets over time, the season clock, the ranking records and battle flags.

#include "StateFixture.h"
#include "wire/AccountRecords.h"
#include "state/OtherUserInfo.h"

namespace {

// Checks the PVP side of PersistData: ticket refill, the season countdown, the ranking records and
// the battle flag lookup. Ticket and season times are written straight into the fields as offsets
// from 1'000'000, which the tests take as the current time, and settings go in through SetGlobal.
// The ranking tests use the setters, where order matters: the player's copy must exist before its
// row is set, and a flag needs both the opponent list and the player's battle list.
class PvpDataTest : public StateTest {
protected:
    static T_WEB_PVP_RANKING_LIST Row(int userIndex, const std::string& battles = "") {
        T_WEB_PVP_RANKING_LIST row;
        row.user_index = userIndex;
        row.battle_list = battles;
        return row;
    }
};

TEST_F(PvpDataTest, TicketsRefillOverTimeUpToTheMaximum) {
    struct Case {
        std::string interval;
        std::int32_t held;
        std::int64_t elapsed;
        std::int32_t tickets;
        std::int64_t refresh;
    };
    // Tickets are those held plus the whole intervals elapsed: 4000 / 1800 gives 2, so 2 become 4.
    // The refresh time is what is left of the first interval, 1800 - 100 = 1700, and reads 0 once
    // an interval has passed or the maximum is held.
    for (const Case& c : {
             Case{"1800", 2, 4000, 4, 0}, Case{"1800", 0, 100, 0, 1700}, Case{"1800", 0, 1800, 1, 0},
             Case{"1800", 7, 0, 7, 0},       // above the maximum stays above
             Case{"1800", 1, 36000, 5, 0},   // stops at the maximum
             Case{"1800", 0, -500, 0, 1800}, // ticket time in the future: nothing elapsed
             Case{"0", 0, 5000, 0, 0},       // no interval: no refill and no division
         }) {
        SCOPED_TRACE(c.elapsed);
        // A new instance per case, because the ticket maximum is kept after its first read.
        PersistData::ResetInstance();
        gd().specGlobalData.Clear();
        SetGlobal(122, "5");
        SetGlobal(125, c.interval);
        pd().pvp_ticket = c.held;
        pd().pvp_ticket_time = 1'000'000 - c.elapsed;
        EXPECT_EQ(pd().GetPvpTicket(), c.tickets);
        EXPECT_EQ(pd().GetPvpTicketRefreshTime(), c.refresh);
    }
}

TEST_F(PvpDataTest, MaximumIsReadOnceAndSeasonCountsDown) {
    SetGlobal(122, "5");
    SetGlobal(125, "1800");
    EXPECT_EQ(pd().GetPvpMaxFreeTicet(), 5);
    gd().specGlobalData.Clear();
    SetGlobal(122, "9");
    EXPECT_EQ(pd().GetPvpMaxFreeTicet(), 5);

    pd().pvp_season_end_time = 1'000'000 + 86400 + 3600 + 60 + 1;
    EXPECT_EQ(pd().GetPvpSeasonRemainTime(), 90061);
    // The clock goes 10 seconds past the season end: 90061 - 90071 stays negative and is not cut
    // at zero.
    AdvanceReal(90071);
    EXPECT_EQ(pd().GetPvpSeasonRemainTime(), -10);
}

TEST_F(PvpDataTest, PlayerRowNeedsThePlayersOwnCopyAndAbsentListKeepsOpponents) {
    pd().SetPvpPlayer_RankingInfo(Row(1, "11=2/"));
    EXPECT_EQ(pd().pvp_user_info_player, nullptr);

    pd().pvp_user_info_player = std::make_shared<OtherUserInfo>();
    pd().SetPvpPlayer_RankingInfo(Row(1, "11=2/"));
    ASSERT_NE(pd().pvp_user_info_player->user_ranking_info, nullptr);
    EXPECT_EQ(pd().pvp_user_info_player->user_ranking_info->user_index, 1);

    const std::vector rows{Row(11), Row(12)};
    pd().SetPvpOpponent_RankingList(&rows);
    const auto kept = pd().array_pvp_opponent_ranking_info;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1]->user_index, 12);
    // A null list means that no list came, so the stored opponents stay instead of being emptied.
    pd().SetPvpOpponent_RankingList(nullptr);
    EXPECT_EQ(pd().array_pvp_opponent_ranking_info, kept);
}

TEST_F(PvpDataTest, ResultFlagComparesTheBattleRowOfTheSamePosition) {
    pd().pvp_user_info_player = std::make_shared<OtherUserInfo>();
    EXPECT_EQ(pd().GetFlag_PvpReuslt_Opponent(11), 0); // no opponent list
    const std::vector rows{Row(11), Row(12), Row(13)};
    pd().SetPvpOpponent_RankingList(&rows);
    EXPECT_EQ(pd().GetFlag_PvpReuslt_Opponent(11), 0); // no battle list yet

    struct Case {
        std::string battles;
        std::int32_t user;
        std::int32_t flag;
    };
    // The flag is found by the user id inside the battle rows, whose order may differ from that of
    // the opponents: with 12=1/11=2/ user 11 still gets 2. A piece without a value, such as 11,
    // gives 0.
    for (const Case& c : {
             Case{"11=2/12=1/13=0/", 11, 2},
             Case{"11=2/12=1/13=0/", 12, 1},
             Case{"11=2/12=1/13=0/", 99, 0},
             Case{"12=1/11=2/", 11, 2},
             Case{"11=2/", 13, 0}, // fewer battle rows than opponents
             Case{"11/12=1/", 11, 0},
         }) {
        SCOPED_TRACE(c.battles);
        pd().SetPvpPlayer_RankingInfo(Row(1, c.battles));
        EXPECT_EQ(pd().GetFlag_PvpReuslt_Opponent(c.user), c.flag);
    }
}

} // namespace

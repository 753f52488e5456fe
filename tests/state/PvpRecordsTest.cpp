// A player's PVP standing built from a ranking row.

#include "state/PvpRecords.h"

#include "wire/AccountRecords.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::array<std::string, 2>>;

// Checks how a PvpUserRankingInfo is built from a wire row: plain fields are copied, while the
// portrait, the reward flag and the battle text are converted on construction. Both tests fill a
// row, build a new object from it for each case and compare the fields.
TEST(PvpUserRankingInfoTest, CopiesTheRowAndMapsPortraitAndRewardFlag) {
    T_WEB_PVP_RANKING_LIST row;
    row.season_index = "S3";
    row.user_index = 42;
    row.pvp_score = 1500;
    row.pvp_tier_id = 7;
    row.hero_name = "Hero";
    row.guild_name = "";
    row.guild_mark_back_color = 9;
    row.today_win_count = 3;
    struct Case {
        std::string portrait;
        int flag;
        std::string wantPortrait;
        bool wantFlag;
    };
    // The portrait ~ becomes p_0001, while an empty one stays empty. Of the flags tried, 1 alone
    // reads as true; 2 and -1 are false.
    for (const Case& c : {Case{"~", 1, "p_0001", true}, Case{"p_0203", 0, "p_0203", false},
                          Case{"p_0001", 2, "p_0001", false}, Case{"", -1, "", false}}) {
        SCOPED_TRACE(c.portrait);
        row.user_portrait = c.portrait;
        row.today_reward_flag = c.flag;
        const PvpUserRankingInfo info(row);
        EXPECT_EQ(info.user_portrait, c.wantPortrait);
        EXPECT_EQ(info.today_reward_flag, c.wantFlag);
        EXPECT_EQ(info.season_index, "S3");
        EXPECT_EQ(info.user_index, 42);
        EXPECT_EQ(info.pvp_score, 1500);
        EXPECT_EQ(info.pvp_tier_id, 7);
        EXPECT_EQ(info.hero_name, "Hero");
        EXPECT_EQ(info.guild_mark_back_color, 9);
        EXPECT_EQ(info.today_win_count, 3);
    }
}

TEST(PvpUserRankingInfoTest, BattleListKeepsOneRowPerPiece) {
    struct Case {
        std::string text;
        Rows want;
    };
    // Pieces are split at / and empty ones are dropped. A piece that is not two non-empty parts
    // around one = keeps its place as a pair of empty strings, so 13 is still the third row of
    // 11/12=/13=1.
    for (const Case& c : {
             Case{"11=2/12=0", {{"11", "2"}, {"12", "0"}}},
             Case{"11=2//12=0/", {{"11", "2"}, {"12", "0"}}},
             Case{"11/12=/13=1", {{"", ""}, {"", ""}, {"13", "1"}}},
             Case{"11=2=3/=5", {{"", ""}, {"", ""}}},
             Case{"", {}},
         }) {
        SCOPED_TRACE(c.text);
        T_WEB_PVP_RANKING_LIST row;
        row.battle_list = c.text;
        EXPECT_EQ(PvpUserRankingInfo(row).battle_list, c.want);
    }
}

} // namespace

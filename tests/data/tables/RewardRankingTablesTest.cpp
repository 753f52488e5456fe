/*
 * Checks the reward boxes, reward bundles, tournament tiers and ranking brackets after they are
 * loaded from sample or hand-made rows. The tests load a table into the shared GameData and then
 * ask for present, absent and repeated keys. Tables differ in how they treat a repeat: some keep
 * the first row and report it, others refuse the load. The captured log and debug lines show which
 * of the two happened and where it was told.
 */
#include "TablesTestSupport.h"

#include <gmock/gmock.h>

using namespace tables_test;
using nlohmann::json;
using ::testing::ElementsAre;

namespace {
struct RewardTables : TablesTest {};
struct RankingTables : TablesTest {};
} // namespace

TEST_F(RewardTables, BoxSpriteAndGradeOfPresentAndAbsentRewards) {
    LoadSample(gd(), "RewardData");
    EXPECT_EQ(gd().GetSpriteNameOfBoxInRewardList("RW_BOX_R01"), "icon_box_rare");
    EXPECT_EQ(gd().GetGradeOfBox("RW_BOX_R01"), 2);
    EXPECT_EQ(gd().GetGradeOfBox("RW_BOX_N01"), 1);
    // An unknown reward gives an empty sprite name and grade 0, so callers need no check before
    // they ask.
    EXPECT_EQ(gd().GetSpriteNameOfBoxInRewardList("RW_NONE"), "");
    EXPECT_EQ(gd().GetGradeOfBox("RW_NONE"), 0);
    const RewardDB& box = *gd().rewardDBList.Find("RW_BOX_R01");
    // Several units share one place as a text joined by slashes; the loader keeps it whole and
    // does not split it.
    EXPECT_EQ(box.unit_id[0], "W_2_0/W_2_2");
    EXPECT_EQ(box.item_id.size(), 10u);
    EXPECT_EQ(box.item_id[9], "~");
}

TEST_F(RewardTables, RepeatedRewardBoxKeepsTheFirstAndOnlyTellsTheDebugLogger) {
    json first = SampleRow("RewardData", "reward_id", "RW_BOX_N01");
    json second = first;
    // Grade 9 makes the second row recognisable: if it replaced the first, the lookup below would
    // give 9 and not 1.
    second["box_grade"] = 9;
    Load(gd(), "RewardData", json::array({first, second}));
    EXPECT_EQ(gd().GetGradeOfBox("RW_BOX_N01"), 1);
    EXPECT_THAT(debugLines, ElementsAre("중복아이디:RW_BOX_N01"));
    EXPECT_TRUE(Lines(platform::LogType::Error).empty());
}

TEST_F(RewardTables, BundlesKeepTheirPlacesAndRefuseRepeatedIds) {
    LoadSample(gd(), "NewRewardDB");
    const NewRewardDB& bundle = *gd().dicNewRewardDB.Find("NR_DG_GOLD");
    // An unused place stays in the list as "~", so the box keeps index 4 and still lines up with
    // its entry in max_value.
    EXPECT_THAT(bundle.reward, ElementsAre("gold:0:1000", "~", "oracle:0:10", "~", "box:RW_BOX_N01:1"));
    EXPECT_EQ(bundle.max_value[4], 1);
    const json row = Sample("NewRewardDB")[0];
    EXPECT_TRUE(LoadFailure(gd(), "NewRewardDB", json::array({row, row})).failed);
}

TEST_F(RankingTables, TierStepsStayWithinTheirGrade) {
    LoadSample(gd(), "PvpTierDB");
    // A tier grade, a step within it and the tier id expected, with -1 for no such tier.
    struct Case {
        int grade, step, tier;
    };
    // Grade 2 holds tiers 4 to 6; tier 7 exists but belongs to grade 3.
    for (const Case c :
         std::vector<Case>{{1, 0, 1}, {2, 0, 4}, {2, 2, 6}, {2, 3, -1}, {2, -1, -1}, {3, 2, 9}, {4, 0, -1}})
        EXPECT_EQ(gd().GetPvpTierId(c.grade, c.step), c.tier) << c.grade << "/" << c.step;
    // The lowest tier of a grade is the base to which the step is added: grade 2 starts at 4, so
    // step 2 gives 6. Step 3 gives 7, which is grade 3, and so the answer is -1.
    EXPECT_EQ(gd().GetPvpTierGradeMinId(2), 4);
    EXPECT_EQ(gd().GetPvpTierGradeMinId(7), -1);
    // The largest 32-bit step added to tier 1 would exceed the integer range. It has to answer -1
    // and not wrap round to some tier.
    EXPECT_EQ(gd().GetPvpTierId(1, 0x7fffffff), -1);
}

TEST_F(RankingTables, AbsentTierWarnsOnceAndRepeatedTierKeepsTheFirst) {
    json first = SampleRow("PvpTierDB", "tier_id", 5);
    json second = first;
    second["tier_name"] = "second";
    Load(gd(), "PvpTierDB", json::array({first, second}));
    EXPECT_EQ(gd().GetPvpTierDB(5)->tier_name, first["tier_name"]);
    // The repeat is logged as an error but the load goes on, and the first row's name is kept.
    EXPECT_THAT(Lines(platform::LogType::Error), ElementsAre("같은 PvpTierDB ID가 존재합니다. 5"));
    EXPECT_EQ(gd().GetPvpTierDB(99), nullptr);
    // The lookup of the present tier 5 wrote no warning; the single line comes from tier 99.
    EXPECT_THAT(Lines(platform::LogType::Warning), ElementsAre("PvpTierDB 99 tier_id is null"));
}

TEST_F(RankingTables, BracketsOfBothRankingsLoadFromTheirOwnColumns) {
    LoadSample(gd(), "RankingRewardDB");
    LoadSample(gd(), "ChallengeRankingReward");
    EXPECT_EQ(gd().GetRankingRewardDBCount(), 5);
    EXPECT_EQ(gd().GetRankingRewardDB(3)->rank_max, 10);
    EXPECT_EQ(gd().GetRankingRewardDB(6), nullptr);
    const ChallengeRankingRewardDB& tower = *gd().dicChallengeRankingRewardDB.Find(2);
    EXPECT_EQ(tower.num_id, 2);
    EXPECT_THAT(tower.reward_category, ElementsAre("immortal_coin", "~", "~", "~"));
    // The counts run parallel to the categories above, so an unused "~" place has the count 0.
    EXPECT_THAT(tower.reward_count, ElementsAre(150, 0, 0, 0));
    // A repeated bracket id fails this load, whereas a repeated tier is only logged.
    const json row = Sample("RankingRewardDB")[0];
    EXPECT_TRUE(LoadFailure(gd(), "RankingRewardDB", json::array({row, row})).failed);
}

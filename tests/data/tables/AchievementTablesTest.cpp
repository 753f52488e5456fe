/*
 * Checks the achievement, title and unlock tables, first through the loader and then through the
 * lookups. Achievement rows form chains: activate_id names the next step and "~" ends the chain.
 * The loader must refuse links that loop, and WalkAchieveChain must end even on a table that the
 * loader did not check. Small tables are built from altered copies of one sample row; the
 * remaining tests load the sample tables.
 */
#include "TablesTestSupport.h"
#include "support/JsonText.h"

#include <gmock/gmock.h>

using namespace tables_test;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct AchievementTables : TablesTest {};

// Starts from a full sample row so that the other columns stay valid and a refusal can only come
// from the id or the link.
json Step(std::string id, std::string next) {
    json row = SampleRow("AchievementData", "achievement_id", "KILLMN_0001");
    row["achievement_id"] = std::move(id);
    row["activate_id"] = std::move(next);
    return row;
}

} // namespace

TEST_F(AchievementTables, StepNamingItselfIsRefusedWithItsMessage) {
    const Failure f = LoadFailure(gd(), "AchievementData", json::array({Step("LOOPED_0001", "LOOPED_0001")}));
    EXPECT_TRUE(f.failed);
    EXPECT_THAT(f.message, HasSubstr("머리와 꼬리가 같은 업적ID 사용: LOOPED_0001"));
}

// A chain whose links lead back to a step would make every walk over it endless.
TEST_F(AchievementTables, LongerLoopsOfLinksAreRefusedWhateverTheRowOrder) {
    // The second table lists its rows out of chain order. In the third, B_0001 leads into a loop
    // it is not part of, so a check that only waits to meet its starting step again would not end
    // from there.
    const std::vector<json> loops = {
        json::array({Step("A_0001", "A_0002"), Step("A_0002", "A_0001")}),
        json::array({Step("A_0001", "A_0002"), Step("A_0003", "A_0001"), Step("A_0002", "A_0003")}),
        json::array({Step("B_0001", "A_0001"), Step("A_0001", "A_0002"), Step("A_0002", "A_0001")}),
    };
    for (const auto& rows : loops) {
        const Failure f = LoadFailure(gd(), "AchievementData", rows);
        EXPECT_TRUE(f.failed) << testing_support::DumpJson(rows);
        EXPECT_EQ(f.column, "activate_id");
    }
    // Two chains joining one tail is not a loop.
    Load(gd(), "AchievementData",
         json::array({Step("A_0001", "C_0001"), Step("B_0001", "C_0001"), Step("C_0001", "~")}));
    // Both chains share C_0001, so meeting a step twice across different walks must not count as a
    // loop.
    EXPECT_EQ(gd().achieveDBList.size(), 3u);
    // Neither row links onward, so the refusal comes from the repeated id.
    EXPECT_TRUE(
        LoadFailure(gd(), "AchievementData", json::array({Step("A_0001", "~"), Step("A_0001", "~")})).failed);
}

// The walk continues while the predicate answers true. With one that always does, it ends at the
// last step of the chain; an unknown starting id gives null.
TEST_F(AchievementTables, ChainWalkFollowsLinksAndIsBoundedByTheTable) {
    LoadSample(gd(), "AchievementData");
    const auto& table = gd().achieveDBList;
    auto all = [](const AchieveDB&) { return true; };
    EXPECT_EQ(WalkAchieveChain(table, "KILLMN_0001", all)->ID, "KILLMN_0003");
    EXPECT_EQ(WalkAchieveChain(table, "HEROLV_0001", all)->ID, "HEROLV_0004");
    auto belowTarget = [](const AchieveDB& step) { return step.TargetCount < 1000; };
    EXPECT_EQ(WalkAchieveChain(table, "KILLMN_0001", belowTarget)->ID, "KILLMN_0002");
    EXPECT_EQ(WalkAchieveChain(table, "NOPE_0001", all), nullptr);

    // A loop that did not come through the loader still ends the walk.
    data::OrderedMap<std::string, AchieveDB> looped;
    // TryAdd fills the map directly, so the loader's loop check does not run.
    for (const auto& [id, next] : {std::pair{"X_0001", "X_0002"}, std::pair{"X_0002", "X_0001"}}) {
        AchieveDB step;
        step.ID = id;
        step.ActivateID = next;
        looped.TryAdd(id, step);
    }
    int visited = 0;
    // The limit of 100 makes a walk without its own bound fail the check below instead of hanging
    // the test.
    WalkAchieveChain(looped, "X_0001", [&](const AchieveDB&) { return ++visited < 100; });
    // Two rows allow at most three calls: each step once and one return to the start.
    EXPECT_LE(visited, 3);
}

TEST_F(AchievementTables, ColumnsOfAchievementsTitlesAndUnlocks) {
    LoadSample(gd(), "AchievementData");
    LoadSample(gd(), "TitleData");
    LoadSample(gd(), "OpenContentsDB");
    const AchieveDB& step = *gd().achieveDBList.Find("COLEQP_0001");
    EXPECT_EQ(step.TabType, 3);
    EXPECT_EQ(step.Target1, "Grade");
    EXPECT_EQ(step.Target2, "2");
    EXPECT_EQ(step.Item1, "oracle");

    const TitleDB* title = gd().GetTitleDB(1102);
    ASSERT_NE(title, nullptr);
    // The arrays have a fixed five slots, and unused ones hold 0.
    EXPECT_THAT(title->state_type, ElementsAre(100, 105, 0, 0, 0));
    EXPECT_THAT(title->state_value, ElementsAre(30, 100, 0, 0, 0));
    EXPECT_NE(gd().GetTitleDB(1101), nullptr); // the title a new account shows
    EXPECT_EQ(gd().GetTitleDB(9999), nullptr);

    EXPECT_EQ(gd().dicOpenContentsDB.Find(20)->condition_type, "clear_zone");
    EXPECT_EQ(gd().dicOpenContentsDB.Find(20)->condition_value, 3);
}

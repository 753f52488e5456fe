// The daily dungeon by taps against the local server: its list cell asks for the server's
// rules and opens the daily entry with its rule and reward tabs, and the entry is sent from it
// with the chosen level's rules kept for the run; a full box storage refuses the entry.
#include "../ScriptFixture.h"

#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/StageRecords.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

std::vector<nlohmann::json> Bodies(const devserver::DevServer& server, std::string_view path) {
    std::vector<nlohmann::json> bodies;
    for (const auto& r : server.Received())
        if (r.path == path) bodies.push_back(nlohmann::json::parse(r.json, nullptr, false));
    return bodies;
}

using DailyEntryScriptTest = ScriptTest;

TEST_F(DailyEntryScriptTest, TheDailyCellOpensTheDailyEntryWithTheServersRulesAndRewardsAndTheRunStartsFromIt) {
    // The server's gold dungeon forbids potions at level 1; the shipped dungeon has three levels.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot1
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily/InfoPage
text MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Name 황금 던전
text MainScene/Popups/PopDungeon/PopDungeonEnterDaily/InfoPage/HeroRules/Row0/txt_name 포션제한
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily/InfoPage/HeroRules/Row0/Rule/h_potion
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Tabs/Reward
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily/RewardPage
text MainScene/Popups/PopDungeon/PopDungeonEnterDaily/RewardPage/Cell0/Difficulty 난이도1
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily/RewardPage/Cell0/Selected
text MainScene/Popups/PopDungeon/PopDungeonEnterDaily/RewardPage/Cell2/Difficulty 난이도3
text MainScene/Popups/PopDungeon/PopDungeonEnterDaily/RewardPage/Cell0/Num 1000
)");
    if (HasFatalFailure()) return;
    const auto limits = Bodies(server, "VHStage/GetDungeonInfoLimit");
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_EQ(limits[0].value("dungeon_id", ""), "DG_GOLD");
    EXPECT_FALSE(Shown("MainScene/Popups/PopDungeon/PopDungeonEnterDaily/InfoPage"))
        << "the reward tab hides the rules";
    EXPECT_FALSE(Shown("MainScene/Popups/PopDungeon/PopDungeonEnterDaily/RewardPage/Cell3"))
        << "no fourth level";

    // Level 2 shows its own rule: a companion kingdom, on the companions' first row.
    Play(R"(click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Tabs/Info
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Right
text MainScene/Popups/PopDungeon/PopDungeonEnterDaily/InfoPage/FriendRules/Row0/txt_name 국가제한
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily/InfoPage/FriendRules/Row0/Rule/f_kingdom/1
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Left
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Enter
settle
)");
    if (HasFatalFailure()) return;
    const auto entries = Bodies(server, "VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value("dungeon_id", ""), "DG_GOLD");
    ASSERT_NE(GX::gd->dungeonRule, nullptr) << "the run reads the chosen level's rules";
    EXPECT_EQ(GX::gd->dungeonRule->dungeon_level, 1);
    EXPECT_EQ(GX::gd->dungeonRule->h_potion, 1);
}

// The hoarder's box storage holds more than it has room for: a run's reward box would have
// nowhere to go, so even its free entry is refused with the storage's message and nothing is
// sent.
class HoarderDailyEntryScriptTest : public ScriptTest {
protected:
    HoarderDailyEntryScriptTest() : ScriptTest([] {
        devserver::Options options;
        options.hoarder = true;
        return options;
    }()) {}
};

TEST_F(HoarderDailyEntryScriptTest, AFullBoxStorageRefusesEvenAFreeEntry) {
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot1
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily
)");
    if (HasFatalFailure()) return;
    ASSERT_GT(GX::pd->free_dungeon_count, 0) << "the entry would be free";
    Play("click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Enter\ntext MainScene/UI/LineMsg/Text " +
         GX::gd->GetTxt("TXT_LACK_BOX_INVEN") + "\nsettle\n");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Bodies(server, "VHStage/EnterDungeon").empty());
    EXPECT_TRUE(Shown("MainScene/Popups/PopDungeon/PopDungeonEnterDaily")) << "the player stays on the entry";
}

} // namespace

// The daily dungeon by taps against the local server: its list cell asks for the server's
// rules and opens the daily entry with its rule and reward tabs, and the entry is sent from it
// with the chosen level's rules kept for the run; a full box storage refuses the entry.
#include "../ScriptFixture.h"

#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/StageRecords.h"

#include <algorithm>
#include <string>
#include <span>
#include <tuple>
#include <vector>
#include <nlohmann/json.hpp>

namespace {

std::vector<nlohmann::json> Bodies(const devserver::DevServer& server, std::string_view path) {
    std::vector<nlohmann::json> bodies;
    for (const auto& r : server.Received())
        if (r.path == path) bodies.push_back(nlohmann::json::parse(r.json, nullptr, false));
    return bodies;
}

using DailyEntryScriptTest = ScriptTest;

constexpr const char* kDaily = "MainScene/Popups/PopDungeon/PopDungeonEnterDaily";

/// One shown rule row: its name and the rule it shows, with the choice of its value (0 for a
/// rule without choices).
struct RuleRow {
    const char* name;
    const char* rule;
    int choice;
};

/// The steps that read a rule list's rows in order, and the first row past them.
std::string RuleRowSteps(const char* list, const std::vector<RuleRow>& rows) {
    std::string steps;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = std::string(kDaily) + "/InfoPage/" + list + "/Row" + std::to_string(i);
        steps += "text " + row + "/txt_name " + rows[i].name + "\n";
        steps += "shown " + row + "/Rule/" + rows[i].rule +
                 (rows[i].choice ? "/" + std::to_string(rows[i].choice) : std::string()) + "\n";
    }
    return steps;
}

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

TEST_F(DailyEntryScriptTest, EachLevelShowsOneRowPerRuleItSetsInOrderWithTheChoiceOfItsValue) {
    // The server's three levels of the gold dungeon: the rules a level leaves at 0 take no row,
    // the rows it sets follow one another from the top and a coded rule shows the choice of its
    // code (zenoid is the second kingdom, griffon the first; "f" the second sex, human the first
    // race, assassin the third attack type; grade 3 the third grade).
    struct Level {
        std::vector<RuleRow> hero, party;
    };
    const Level levels[] = {
        {{{"포션제한", "h_potion", 0}}, {}},
        {{{"포션제한", "h_potion", 0},
          {"스킬제한", "h_skill", 0},
          {"유물제한", "h_relic", 0},
          {"국가제한", "h_equip_kingdom", 2},
          {"등급제한", "h_equipgrade", 2}},
         {{"국가제한", "f_kingdom", 1}}},
        {{{"포션제한", "h_potion", 0}, {"부활제한", "h_revival", 0}},
         {{"성별제한", "f_sex", 2}, {"종족제한", "f_race", 1}, {"공격타입제한", "f_attacktype", 3},
          {"등급제한", "f_grade_target", 3}}},
    };
    static constexpr const char* kHeroRules[] = {"h_enterlimit", "h_potion", "h_revival", "h_skill",
                                                 "h_relic", "h_equip_kingdom", "h_equipgrade"};
    static constexpr const char* kPartyRules[] = {"f_enterlimit", "f_kingdom", "f_sex", "f_race", "f_attacktype",
                                                  "f_grade_target"};
    PlayFromTheLobby("click MainScene/UI/Menu/Dungeon\nclick MainScene/Popups/PopDungeon/Main/List/Cells/Slot1\n"
                     "shown " + std::string(kDaily) + "/InfoPage\n");
    if (HasFatalFailure()) return;
    for (std::size_t level = 0; level < std::size(levels); ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        if (level > 0) Play("click " + std::string(kDaily) + "/Right\n");
        Play(RuleRowSteps("HeroRules", levels[level].hero) + RuleRowSteps("FriendRules", levels[level].party));
        if (HasFatalFailure()) return;
        for (const auto& [list, rows, keys] :
             {std::tuple{"HeroRules", &levels[level].hero, std::span<const char* const>(kHeroRules)},
              std::tuple{"FriendRules", &levels[level].party, std::span<const char* const>(kPartyRules)}}) {
            const std::string row = std::string(kDaily) + "/InfoPage/" + list + "/Row";
            EXPECT_FALSE(Shown(row + std::to_string(rows->size()))) << list << ": no row past the level's rules";
            // A shown row shows its own rule only, and of a coded rule its own choice only.
            for (std::size_t i = 0; i < rows->size(); ++i) {
                const RuleRow& expected = (*rows)[i];
                const std::string rule = row + std::to_string(i) + "/Rule/";
                for (const char* key : keys)
                    EXPECT_EQ(Shown(rule + key), key == std::string_view(expected.rule)) << list << " row " << i << ": " << key;
                for (int choice = 1; expected.choice > 0 && choice <= 3; ++choice)
                    EXPECT_EQ(Shown(rule + expected.rule + "/" + std::to_string(choice)), choice == expected.choice)
                        << list << " row " << i << ": choice " << choice;
            }
        }
        ASSERT_NE(GX::gd->dungeonRule, nullptr);
        EXPECT_EQ(GX::gd->dungeonRule->dungeon_level, static_cast<std::int32_t>(level) + 1)
            << "the shown level's rules go to the run";
    }
    // The reward tab marks the level shown, the third, and no other.
    Play("click " + std::string(kDaily) + "/Tabs/Reward\nshown " + kDaily + "/RewardPage/Cell2/Selected\n");
    if (HasFatalFailure()) return;
    for (const char* cell : {"Cell0", "Cell1"})
        EXPECT_FALSE(Shown(std::string(kDaily) + "/RewardPage/" + cell + "/Selected")) << cell;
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

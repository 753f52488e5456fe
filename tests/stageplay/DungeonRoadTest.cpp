// The dungeon and tower roads as a player plays them against the local server, the battle
// left to itself: the veteran account wins a raid dungeon's two queued runs and comes back
// to the lobby's result popup, the raid's orc guard standing behind the dragon until the
// dragon is down to half its hit points; it clears two tower floors and leaves, and after
// them plays the listed wave dungeon to its clear, and fights the daily levels whose rules bar
// companions and equipment without them; a new account names its hero and plays the
// daily dungeon from the list; the champion, back on a later day, enters the gold dungeon with
// the day's free entries; the shipped account, far below the tower's recommended
// hero point, loses its floor.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/UnitMoveOption.h"
#include "client/DungeonScripts.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "screens/dungeon/PopDungeonEnter.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "state/PersistData.h"

#include <algorithm>

namespace stageplay {
namespace {

class DungeonRoadTest : public StagePlayTest {
protected:
    [[nodiscard]] std::size_t Count(const std::string& prefix) const {
        return static_cast<std::size_t>(std::count_if(
            said.begin(), said.end(), [&](const Said& s) { return s.line.rfind(prefix, 0) == 0; }));
    }

    void ExpectNoViolation() const {
        for (const auto& r : server->Received())
            EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
    }
};

TEST_F(DungeonRoadTest, TheVeteranWinsARaidsTwoQueuedRunsAndTheLobbyShowsTheirResult) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    EXPECT_GE(GX::pd->hero_point, 500) << "the raid's first level asks for 500";
    Play(client::DungeonRoadScript());

    const auto entries = Received("VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 2u) << "the second run is entered by the stage";
    for (const auto& entry : entries) {
        EXPECT_EQ(entry["dungeon_id"], "DG_RAID");
        EXPECT_EQ(Whole(entry, "dungeon_level"), 1);
        EXPECT_EQ(Whole(entry, "is_free"), 1);
    }
    const auto clears = Received("VHStage/DungeonClear");
    ASSERT_EQ(clears.size(), 2u);
    for (const auto& clear : clears)
        EXPECT_EQ(Whole(clear, "clear_flag"), 1) << "each run's boss fell to the party";
    EXPECT_EQ(Count("stage DG_RAID: boss down, 2 kills"), 2u) << "each run's dragon and its guard";
    EXPECT_NE(Find("stage DG_RAID: clear 2"), nullptr) << "the clear line names the raid";
    EXPECT_EQ(server->Account()["tbl_user"]["free_dungeon_count"], 1) << "one free entry per run";
    ASSERT_NE(Find("lobby: shows the run result"), nullptr);
    const PopDungeonResult* result = engine.FindComponent<PopDungeonResult>(true);
    ASSERT_NE(result, nullptr);
    // The popup adds up what both runs brought: the raid's sure 30 oracle each.
    const std::int64_t* oracle = result->dicReward.Find("oracle");
    ASSERT_NE(oracle, nullptr);
    EXPECT_EQ(*oracle, 60);
    EXPECT_EQ(server->Account()["tbl_user"]["user_oracle"], 1000 + 300 + 60)
        << "last season's dungeon ranking reward and both runs paid";
    ExpectEveryMemberDealtDamage(7); // the hero and the veteran's six companions
    ExpectNoViolation();
}

// The champion spent the day's free entries and two paid gold-dungeon entries on an earlier day:
// logging in on this day it finds the free entries back (three a day and the two of its
// free-entry pass) and enters the daily gold dungeon free.
TEST_F(DungeonRoadTest, TheChampionBackOnALaterDayEntersTheGoldDungeonWithTheDaysFreeEntries) {
    StartServer(nullptr, Champion());
    ToTheLobby();
    Play(R"(click MainScene/UI/Menu/Dungeon
text MainScene/Popups/PopDungeon/Main/FreeCount 무료 입장 5회
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot1
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily
text MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Cost 0
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Enter
scene GameScene
settle
)");
    if (HasFatalFailure()) return;
    const auto entries = Received("VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["dungeon_id"], "DG_GOLD");
    EXPECT_EQ(Whole(entries[0], "is_free"), 1);
    const auto account = server->Account();
    EXPECT_EQ(account["tbl_user"]["free_dungeon_count"], 4);
    EXPECT_GT(account["tbl_user"]["next_reset_dungeon_time"].get<std::int64_t>(), server->Now()) << "the next day's";
    EXPECT_EQ(account["tbl_user_dungeon_list"][0]["daily_enter_count"], 0) << "no paid entry today";
    EXPECT_EQ(account["tbl_user"]["user_oracle"], 3000) << "nothing paid";
    ExpectNoViolation();
}

// The raid's layout holds the dragon and, behind it, an orc that stands guard until the dragon
// is down to half its hit points and then comes at the party.
TEST_F(DungeonRoadTest, TheRaidsGuardStandsUntilTheDragonIsDownToHalfThenComesOn) {
    struct Look {
        double at = 0;
        float x = 0, speed = 0, dragon = 1; ///< the guard's place and speed, the dragon's share of its HP
    };
    std::vector<Look> looks; // the first run's guard, frame by frame
    bool firstRun = true;
    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        if (!firstRun) return;
        if (Find("stage DG_RAID: boss down")) firstRun = false;
        for (const UnitMoveOption* hold : engine.FindComponents<UnitMoveOption>()) {
            const BaseUnit* guard = hold->myUnit.Get();
            const BaseUnit* dragon = hold->targetunit.Get();
            if (!guard || !dragon || guard->isDead) continue;
            const auto max = static_cast<float>(dragon->statData.MaxHealthPoint());
            looks.push_back({engine.GetTime().Now(), guard->GetTransform().Position().x, guard->statData.MoveSpeed(),
                             static_cast<float>(dragon->statData.HealthPoint()) / max});
        }
    });
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play(client::DungeonRoadScript());

    ASSERT_FALSE(looks.empty()) << "the raid placed a held guard";
    const float startX = looks.front().x;
    const auto half = std::ranges::find_if(looks, [](const Look& l) { return l.dragon <= 0.5f; });
    ASSERT_NE(half, looks.end()) << "the guard lived to see the dragon at half";
    for (auto l = looks.begin(); l != half; ++l) {
        EXPECT_EQ(l->speed, 0.0f) << "held at " << l->at;
        EXPECT_GE(l->x, startX - 0.01f) << "not a step toward the party at " << l->at;
    }
    // The hold looks at the dragon once a second; then the guard walks at its own speed.
    const auto released = std::ranges::find_if(half, looks.end(), [](const Look& l) { return l.speed > 0.0f; });
    ASSERT_NE(released, looks.end());
    EXPECT_LE(released->at - half->at, 1.0 + 1.0 / 30);
    EXPECT_TRUE(std::any_of(released, looks.end(), [&](const Look& l) { return l.x < startX - 1.0f; }))
        << "it came at the party";
}

TEST_F(DungeonRoadTest, TheVeteranClearsTwoTowerFloorsAndLeavesForTheLobby) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    EXPECT_GE(GX::pd->hero_point, 750) << "the second floor asks for 750";
    Play(client::TowerRoadScript());
    const auto entries = Received("VHChallengeTower/EnterChallengeTower");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["challenge_tower_id"], "ZT_001");
    EXPECT_EQ(entries[1]["challenge_tower_id"], "ZT_002");
    const auto clears = Received("VHChallengeTower/ClearChallengeTower");
    ASSERT_EQ(clears.size(), 2u);
    for (const auto& clear : clears)
        EXPECT_EQ(Whole(clear, "is_clear"), 1);
    EXPECT_NE(Find("stage ZT_001: boss down"), nullptr);
    EXPECT_NE(Find("stage ZT_002: boss down"), nullptr);
    EXPECT_EQ(Count("stage ZT_002: begins"), 1u) << "the second floor begins once, after its entry";
    ExpectEveryMemberDealtDamage(7);
    ExpectNoViolation();
}

// The gold dungeon is listed after the raid and entered by taps once its entry popup shows;
// it draws its waves from a zone stage, not from the tower floor played just before.
TEST_F(DungeonRoadTest, AfterATowerRunTheListedWaveDungeonPlaysItsOwnEntryInAZoneAndClears) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play(client::TowerRoadScript());
    ASSERT_EQ(GX::pd->current_zone_id.rfind("ZT_", 0), 0u) << "a tower floor was played last";
    const std::size_t towerClears = said.size();
    Play(R"(click MainScene/UI/Menu/Dungeon
shown MainScene/Popups/PopDungeon/Main/List/Cells/Slot1
text MainScene/Popups/PopDungeon/Main/List/Cells/Slot1/Name 황금 던전
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot1
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Enter
scene GameScene
said clear 3
)");
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_001");
    EXPECT_EQ(GX::gd->dungeonType, static_cast<std::int32_t>(GameType::E_DungeonType::DAILY));
    ASSERT_NE(GX::gd->dungeonEnteringDB, nullptr);
    EXPECT_EQ(GX::gd->startDungeonIndex, 1001) << "the gold dungeon's first level";
    const StageEntryDB* entry = GX::gd->GetExtraDungeonEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->StageTimeLimit, 120) << "not the raid's 180 s";
    EXPECT_EQ(entry->MonLevel, 10) << "not the raid's level 20";
    const auto entries = Received("VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 1u) << "one run, entered once";
    EXPECT_EQ(entries[0]["dungeon_id"], "DG_GOLD");
    EXPECT_EQ(Whole(entries[0], "dungeon_level"), 1);
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 0) << "no run is left queued";
    const Said* sixth = nullptr;
    for (std::size_t i = towerClears; i < said.size() && !sixth; ++i)
        if (said[i].line.rfind("stage ZN_001: wave 6", 0) == 0) sixth = &said[i];
    EXPECT_NE(sixth, nullptr) << "the entry's six waves follow one another";
    EXPECT_NE(Find("stage ZN_001: boss down"), nullptr);
    const auto clears = Received("VHStage/DungeonClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0]["dungeon_id"], "DG_GOLD");
    EXPECT_EQ(Whole(clears[0], "clear_flag"), 1);
    Play("scene MainScene\nshown MainScene/Popups/PopDungeonResult\n");
    ExpectNoViolation();
}

// The result of a cleared gold-dungeon run offers the dungeon again: the prompt's "no" keeps
// the result, its "yes" plays the same level once more without a new entry or its cost; the
// replay's clear, which the server has no entry for, brings the player back to the result.
TEST_F(DungeonRoadTest, TheResultOfAClearedRunReplaysTheDungeonWithoutANewEntry) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play(R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot1
shown MainScene/Popups/PopDungeon/PopDungeonEnterDaily
click MainScene/Popups/PopDungeon/PopDungeonEnterDaily/Enter
scene GameScene
scene MainScene
shown MainScene/Popups/PopDungeonResult
click MainScene/Popups/PopDungeonResult/Replay
shown MainScene/Popups/PopDungeonResult/PopDungeonContinue
text MainScene/Popups/PopDungeonResult/PopDungeonContinue/Desc 같은 던전을 한 번 더 플레이하시겠습니까?
click MainScene/Popups/PopDungeonResult/PopDungeonContinue/No
shown MainScene/Popups/PopDungeonResult
)");
    ASSERT_EQ(Received("VHStage/EnterDungeon").size(), 1u);
    ASSERT_EQ(Received("VHStage/DungeonClear").size(), 1u);
    const nlohmann::ordered_json before = server->Account();
    const std::size_t firstRun = said.size();
    Play(R"(click MainScene/Popups/PopDungeonResult/Replay
click MainScene/Popups/PopDungeonResult/PopDungeonContinue/Yes
scene GameScene
scene MainScene
shown MainScene/Popups/PopDungeonResult
)");
    EXPECT_EQ(Received("VHStage/EnterDungeon").size(), 1u) << "a replay sends no entry";
    EXPECT_EQ(Received("VHStage/DungeonClear").size(), 1u) << "the server entered no run to clear";
    bool begun = false;
    for (std::size_t i = firstRun; i < said.size(); ++i)
        begun = begun || said[i].line.rfind("stage ZN_001: wave 1,", 0) == 0;
    EXPECT_TRUE(begun) << "the gold dungeon's own stage plays again";
    EXPECT_EQ(server->Account()["tbl_user_dungeon_list"], before["tbl_user_dungeon_list"]) << "no run counted";
    ExpectNoViolation();
}

// The daily road as the client plays it for a new account (vhclient --fresh --new-hero
// --road daily): the hero named in the lobby, the list's daily dungeon entered by taps, a
// run where the new hero falls at the boss wave, is revived for 20 oracle and fights on, then
// falls again and gives up at the continue popup; back in the lobby the achievement
// screen counts the free entry's ticket and the run's play time.
TEST_F(DungeonRoadTest, ANewAccountEntersTheDailyDungeonFromTheListAndPlaysItsRun) {
    Play(NewAccountRoad("daily"));
    EXPECT_NE(server->Account()["tbl_user"]["hero_name"], "") << "the hero was named on the way";
    const auto entries = Received("VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["dungeon_id"], "DG_GOLD");
    EXPECT_EQ(Whole(entries[0], "is_free"), 1);
    EXPECT_NE(Find("stage ZN_001: wave 1,"), nullptr);
    ASSERT_EQ(Received("VHStage/DungeonRevive").size(), 1u);
    // The new account's 20 oracle and the 300 of last season's dungeon ranking, paid in the lobby.
    EXPECT_EQ(server->Account()["tbl_user"].value("user_oracle", -1), 300) << "the revive's 20 oracle paid";
    const auto revived = Find("stage ZN_001: the party revives");
    const auto defeat = Find("stage ZN_001: defeat");
    ASSERT_NE(revived, nullptr);
    ASSERT_NE(defeat, nullptr);
    EXPECT_GT(defeat->at, revived->at + 2.0) << "the revived hero fights on before its next fall";
    const auto clears = Received("VHStage/DungeonClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(Whole(clears[0], "clear_flag"), 0);
    // The free entry spent a ticket, which the achievement screen's ticket chain counts.
    EXPECT_EQ(server->Account()["tbl_user_option"]["ticket_used_count"], 1);
    Play(R"(click MainScene/UI/Menu/Achieve
click MainScene/Popups/PopAchieve/Tabs/Tab_06_6
text MainScene/Popups/PopAchieve/Contents/Row0/Name 입장권 사용 1
text MainScene/Popups/PopAchieve/Contents/Row0/Target 1/1
click MainScene/Popups/PopAchieve/Contents/Row0/Get
settle
text MainScene/Popups/PopAchieve/Contents/Row0/Target 1/10
click MainScene/Popups/PopAchieve/Tabs/Tab_02_2
)");
    if (HasFatalFailure()) return;
    // The play-time chain counts the account's ten hours and the run's seconds on top.
    EXPECT_GT(GX::pd->playTime, 36000);
    std::string playTime;
    if (const engine::GameObject* rows = engine.FindObject("MainScene/Popups/PopAchieve/Contents"))
        for (std::size_t i = 0; i < rows->ChildCount(); ++i)
            if (const engine::GameObject* row = rows->Child(i);
                row->ActiveSelf() && row->Find("Name")->GetComponent<engine::Label>()->text == "모험 시간 1")
                playTime = row->Find("Target")->GetComponent<engine::Label>()->text;
    EXPECT_EQ(playTime, std::to_string(GX::pd->playTime) + "/43200");
    ExpectNoViolation();
}

// The gold dungeon's second and third levels, as the server's rules give them: the player
// picks the level, reads its rule rows on the entry popup, and fights it. The second bars the
// griffon kingdom's companions and grade-2 equipment (the veteran's +10 accessories: the ring
// adds attack, the belt health), and shows its skill, relic and equipment-kingdom rows (the
// relic rule drops relics the veteran has not earned); the third bars grade-3, female, human
// and assassin companions.
struct RuleRow {
    const char* row;   ///< the rule row under the popup's info page
    const char* name;  ///< its name label
    const char* shown; ///< the mark shown under its "Rule" node
    const char* icon = ""; ///< the mark's sprite, for a rule with choices
};

struct DailyRules {
    const char* name;
    int level;
    std::vector<RuleRow> rows;
    std::vector<std::string> fighters; ///< the party the run's end names
    bool statsShort;                   ///< the hero's attack and health fall short of a zone's
};

void PrintTo(const DailyRules& rules, std::ostream* os) { *os << rules.name; }

class DailyRuleRoad : public DungeonRoadTest, public testing::WithParamInterface<DailyRules> {
protected:
    /// The hero's attack and health on the face's tooltip, tapped open in the running stage.
    std::pair<std::string, std::string> TooltipStats() {
        Play("click GameScene/UIManager/Static_High_Panel/Top/Face\nwait 1.5\n");
        const auto text = [&](const char* label) {
            const engine::GameObject* o = engine.FindObject(
                std::string("GameScene/UIManager/Dynamic_Middle_Panel/Tooltip/Status/") + label);
            return o ? o->GetComponent<engine::Label>()->text : std::string();
        };
        return {text("txt_att"), text("txt_hp")};
    }
};

TEST_P(DailyRuleRoad, TheLevelsRulesShownOnTheEntryKeepBarredCompanionsOutAndBarredItemsBare) {
    const DailyRules& rules = GetParam();
    StartServer(nullptr, Veteran());
    ToTheLobby();
    const std::size_t lobby = said.size();
    const std::string popup = "MainScene/Popups/PopDungeon/PopDungeonEnterDaily/";
    std::string script = "click MainScene/UI/Menu/Dungeon\nclick MainScene/Popups/PopDungeon/Main/List/Cells/Slot1\n"
                         "shown " + popup.substr(0, popup.size() - 1) + "\n";
    for (int level = 1; level < rules.level; ++level) script += "click " + popup + "Right\n";
    for (const RuleRow& row : rules.rows)
        script += "text " + popup + "InfoPage/" + row.row + "/txt_name " + row.name + "\nshown " + popup +
                  "InfoPage/" + row.row + "/Rule/" + row.shown + "\n";
    Play(script);
    if (HasFatalFailure()) return;
    for (const RuleRow& row : rules.rows) {
        if (!*row.icon) continue;
        const engine::GameObject* mark =
            engine.FindObject(popup + "InfoPage/" + row.row + "/Rule/" + row.shown);
        ASSERT_NE(mark, nullptr) << row.shown;
        EXPECT_EQ(mark->GetComponent<engine::Sprite>()->spriteName, row.icon) << row.row;
    }
    Play("click " + popup + "Enter\nscene GameScene\nsaid stage ZN_001: wave 1,\n");
    if (HasFatalFailure()) return;
    const auto entries = Received("VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["dungeon_id"], "DG_GOLD");
    EXPECT_EQ(Whole(entries[0], "dungeon_level"), rules.level);
    const auto inDungeon = TooltipStats();
    Play("scene MainScene\n");
    if (HasFatalFailure()) return;
    const Said* ended = nullptr;
    for (std::size_t i = lobby; i < said.size() && !ended; ++i)
        if (said[i].line.rfind("stage ", 0) == 0 && said[i].line.find("; damage ") != std::string::npos)
            ended = &said[i];
    ASSERT_NE(ended, nullptr) << "the run's end names its fighters";
    std::vector<std::string> fighters;
    for (const auto& [member, amount] : DamageNamed(ended->line)) fighters.push_back(member);
    EXPECT_EQ(fighters, rules.fighters) << ended->line;
    ExpectNoViolation();
    if (!rules.statsShort) return;

    // The same hero in its current zone, where no rule holds, wears the accessories whole.
    Play("said lobby: the door is open\nclick MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\n"
         "scene GameScene\nsaid : wave 1,\n");
    if (HasFatalFailure()) return;
    const auto inZone = TooltipStats();
    ASSERT_FALSE(inDungeon.first.empty() || inZone.first.empty());
    EXPECT_LT(std::stoll(inDungeon.first), std::stoll(inZone.first)) << "the ring's attack";
    EXPECT_LT(std::stoll(inDungeon.second), std::stoll(inZone.second)) << "the belt's health";
}

// F_001, F_004 and F_006 are the griffon kingdom's; F_003 is of grade 3, F_002 and F_006 are
// female, F_001 human and F_004 an assassin.
INSTANTIATE_TEST_SUITE_P(
    Levels, DailyRuleRoad,
    testing::Values(DailyRules{"KingdomAndEquipment",
                               2,
                               {{"HeroRules/Row0", "포션제한", "h_potion"},
                                {"HeroRules/Row1", "스킬제한", "h_skill"},
                                {"HeroRules/Row2", "유물제한", "h_relic"},
                                {"HeroRules/Row3", "국가제한", "h_equip_kingdom/2", "icon_kingdom_zenoid"},
                                {"HeroRules/Row4", "등급제한", "h_equipgrade/2", "GRADE_2"},
                                {"FriendRules/Row0", "국가제한", "f_kingdom/1", "icon_kingdom_griffon"}},
                               {"hero", "F_002", "F_003", "F_005"},
                               true},
                    DailyRules{"SexRaceAttackAndGrade",
                               3,
                               {{"HeroRules/Row0", "포션제한", "h_potion"},
                                {"HeroRules/Row1", "부활제한", "h_revival"},
                                {"FriendRules/Row0", "성별제한", "f_sex/2", "icon_sex_f"},
                                {"FriendRules/Row1", "종족제한", "f_race/1", "icon_race_human"},
                                {"FriendRules/Row2", "공격타입제한", "f_attacktype/3", "icon_attack_assassin"},
                                {"FriendRules/Row3", "등급제한", "f_grade_target/3", "GRADE_3"}},
                               {"hero", "F_005"},
                               false}),
    [](const testing::TestParamInfo<DailyRules>& info) { return std::string(info.param.name); });

TEST_F(DungeonRoadTest, TheShippedAccountLosesItsTowerFloorAndOnlyItsEntryIsSpent) {
    StartServer();
    ToTheLobby();
    ASSERT_LT(GX::pd->hero_point, 100) << "far below any floor's recommended point";
    Play("click MainScene/UI/Menu/Dungeon\nclick MainScene/Popups/PopDungeon/Main/Tower\n"
         "shown MainScene/Popups/PopDungeon/PopChallengeTower\nwait 1\n");
    const nlohmann::ordered_json before = server->Account();
    Play(R"(click MainScene/Popups/PopDungeon/PopChallengeTower/Frame/JoinFree
scene GameScene
said defeat
scene MainScene
said lobby: the door is open
)");
    const auto entries = Received("VHChallengeTower/EnterChallengeTower");
    ASSERT_EQ(entries.size(), 1u);
    const std::string floor = entries[0]["challenge_tower_id"];
    EXPECT_NE(Find("stage " + floor + ": defeat"), nullptr) << floor;
    EXPECT_EQ(Find("lobby: shows the run result"), nullptr) << "no run was cleared";
    const auto clears = Received("VHChallengeTower/ClearChallengeTower");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(Whole(clears[0], "is_clear"), 0);
    EXPECT_EQ(Whole(clears[0], "add_gold"), 0);
    EXPECT_EQ(Whole(clears[0], "add_exp"), 0);
    // The entry is spent; the floor's clear, the raid and the rest of the account are as they were.
    const nlohmann::ordered_json after = server->Account();
    const auto& tower = after["tbl_user_challenge_tower"];
    EXPECT_EQ(tower["clear_challenge_tower_id"], "ZT_001=1/") << "the floor is not counted cleared";
    EXPECT_EQ(tower["free_enter_remain_count"], 0) << "its one free entry spent";
    for (const auto& [key, value] : before.items()) {
        if (key == "tbl_user_challenge_tower" || key == "tbl_user_option") continue;
        EXPECT_EQ(after[key], value) << key;
    }
    ExpectNoViolation();
}

} // namespace
} // namespace stageplay

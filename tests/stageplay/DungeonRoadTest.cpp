// The dungeon and tower roads as a player plays them against the local server, the battle
// left to itself: the veteran account wins a raid dungeon's two queued runs and comes back
// to the lobby's result popup, the raid's orc guard standing behind the dragon until the
// dragon is down to half its hit points; it clears two tower floors and leaves, and after
// them plays the listed wave dungeon to its clear; a new account names its hero and plays
// the daily dungeon from the list; the shipped account, far below the tower's recommended
// hero point, loses its floor.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/UnitMoveOption.h"
#include "client/DungeonScripts.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "engine/Engine.h"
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
    EXPECT_EQ(Count("stage : boss down, 2 kills"), 2u) << "each run's dragon and its guard";
    EXPECT_EQ(server->Account()["tbl_user"]["free_dungeon_count"], 1) << "one free entry per run";
    ASSERT_NE(Find("lobby: shows the run result"), nullptr);
    const PopDungeonResult* result = engine.FindComponent<PopDungeonResult>(true);
    ASSERT_NE(result, nullptr);
    // The popup adds up what both runs brought: the raid's sure 30 oracle each.
    const std::int64_t* oracle = result->dicReward.Find("oracle");
    ASSERT_NE(oracle, nullptr);
    EXPECT_EQ(*oracle, 60);
    EXPECT_EQ(server->Account()["tbl_user"]["user_oracle"], 1060) << "both runs paid";
    ExpectEveryMemberDealtDamage(7); // the hero and the veteran's six companions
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
        if (Find("stage : boss down")) firstRun = false;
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
shown MainScene/Popups/PopDungeon/PopDungeonEnter
click MainScene/Popups/PopDungeon/PopDungeonEnter/Enter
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

// The daily road as the client plays it for a new account (vhclient --fresh --new-hero
// --road daily): the hero named in the lobby, the list's daily dungeon entered by taps, a
// run the new hero loses at the boss wave and gives up at the continue popup.
TEST_F(DungeonRoadTest, ANewAccountEntersTheDailyDungeonFromTheListAndPlaysItsRun) {
    Play(NewAccountRoad("daily"));
    EXPECT_NE(server->Account()["tbl_user"]["hero_name"], "") << "the hero was named on the way";
    const auto entries = Received("VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["dungeon_id"], "DG_GOLD");
    EXPECT_EQ(Whole(entries[0], "is_free"), 1);
    EXPECT_NE(Find("stage ZN_001: wave 1,"), nullptr);
    const auto clears = Received("VHStage/DungeonClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(Whole(clears[0], "clear_flag"), 0);
    ExpectNoViolation();
}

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

// The dungeon and tower roads as a player plays them against the local server: from the
// lobby into a raid dungeon whose runs repeat, back to the lobby's result popup; and into
// the tower, through a clear to the next floor and out to the lobby. The tower's monsters
// are made weak enough for the party to beat them within a step's time-out.

#include "StagePlayFixture.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "client/DungeonScripts.h"
#include "data/ZoneTables.h"

namespace stageplay {
namespace {

class DungeonRoadTest : public StagePlayTest {
protected:
    /// Boots the new player to the lobby with its door open.
    void ToTheLobby() {
        report = std::make_unique<client::StageReport>(engine);
        runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
        engine.GetScenes().Load("LogoScene");
        Play(client::ToTheLobbyScript());
    }
};

TEST_F(DungeonRoadTest, ARaidDungeonRunsItsQueuedRunsAndTheLobbyShowsTheResult) {
    // The raid opens once the gold dungeon's third level is cleared.
    StartServer([](nlohmann::ordered_json& account) {
        account["tbl_user"]["user_oracle"] = 1000;
        account["tbl_user_dungeon_list"] = nlohmann::ordered_json::array(
            {{{"dungeon_id", "DG_GOLD"}, {"daily_enter_count", 0}, {"clear_data", "3=20/"}, {"clear_count", "3=1/"}}});
    });
    ToTheLobby();
    Play(client::DungeonEntryScript());
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::EXTRA_DUNGEON_PREFAB);
    // The party leaves a layout's boss standing, so each run's boss is struck down here.
    for (int run = 1; run <= 2; ++run) {
        GameManager* stage = engine.FindComponent<GameManager>();
        ASSERT_NE(stage, nullptr);
        BaseUnit* boss = stage->monCamp->cBoss.Get();
        ASSERT_NE(boss, nullptr) << "run " << run;
        boss->SetHealthPoint(-1000000);
        if (run == 1) Play("said clear 1\nsaid wave 1 (boss)\n");
    }
    Play(client::DungeonResultScript());

    const auto entries = Received("VHStage/EnterDungeon");
    ASSERT_EQ(entries.size(), 2u) << "the second run is entered by the stage";
    for (const auto& entry : entries) {
        EXPECT_EQ(entry["dungeon_id"], "DG_RAID");
        EXPECT_EQ(Whole(entry, "is_free"), 1);
    }
    EXPECT_EQ(server->Account()["tbl_user"]["free_dungeon_count"], 1) << "one free entry per run";
    EXPECT_EQ(Received("VHStage/DungeonClear").size(), 2u);
    EXPECT_NE(Find("lobby: shows the run result"), nullptr);
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

TEST_F(DungeonRoadTest, TheTowerClearsAFloorEntersTheNextAndLeavesForTheLobby) {
    StartServer([](nlohmann::ordered_json& account) {
        account["tbl_user"]["user_oracle"] = 1000;
        account["tbl_user_challenge_tower"] = {{"current_challenge_tower_id", "ZT_001"},
                                               {"clear_challenge_tower_id", "~"},
                                               {"reward_id", "TR_01"},
                                               {"free_enter_remain_count", 3},
                                               {"free_enter_reset_datetime", 0},
                                               {"before_rank", 0},
                                               {"before_reward", 0}};
    });
    ToTheLobby();
    for (const char* floor : {"ZT_001", "ZT_002"})
        if (ZoneDB* zone = GX::gd->dicZoneDB.Find(floor))
            for (float* weight : {&zone->boss_hpweight, &zone->boss_attweight, &zone->elite_hpweight, &zone->elite_attweight,
                                  &zone->hpweight, &zone->attweight})
                *weight = 0.05f;
    Play(client::TowerRoadScript());
    const auto entries = Received("VHChallengeTower/EnterChallengeTower");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["challenge_tower_id"], "ZT_001");
    EXPECT_EQ(entries[1]["challenge_tower_id"], "ZT_002");
    EXPECT_GE(Received("VHChallengeTower/ClearChallengeTower").size(), 2u);
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

} // namespace
} // namespace stageplay

// The monster camp on a zone stage built from the shipped tables and templates:
// wave kinds, spawning in front of the hero, kill pay, the wave and clear
// decisions, the goblin schedule, the mystery-box offer, and replays.

#include "MonsterStageSupport.h"
#include "battle/DropItem.h"
#include "battle/WeightedPick.h"
#include "data/UIDungeonResult.h"
#include "support/EngineTest.h"
#include <nlohmann/json.hpp>
#include "battle/DropArtifactBox.h"
#include "battle/MonCamp.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "wire/StageRecords.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

#include <algorithm>
#include <cmath>

namespace monster_test {
namespace {

// Builds a stage, runs one frame for its reset, and then either lets engine time bring the waves
// or calls MakeWave, UnitDead and the reply callbacks directly. Results are read from the camp's
// counters and from the shared state behind GX::gd and GX::pd. That state is global, so the
// constructor resets the holders and the destructor drops the singletons to keep one case from
// leaking into the next. Table rows, zone ids and stage modes that the build depends on are set
// before Build().
class MonCampTest : public testing_support::EngineTest {
protected:
    MonCampTest() {
        ResetHolders();
        RegisterTypes();
    }
    ~MonCampTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
        RelicManager::ResetInstance();
    }
    // Returns the table row itself, so a change through it affects every later lookup of the zone.
    // The current zone id must have a row, because the result of Find is dereferenced unchecked.
    ZoneDB& Zone() { return *GX::gd->dicZoneDB.Find(GX::pd->current_zone_id); }
    /// The unit ids of the monsters on the field, in child order.
    std::vector<std::string> FieldIds() const {
        std::vector<std::string> ids;
        for (BaseUnit* unit : stage.Monsters())
            ids.push_back(unit->statData.UnitId());
        return ids;
    }
    // Members are constructed before the constructor body runs, so this object exists before the
    // holders are reset. Cases call Build() themselves once their tables are ready.
    MonsterStage stage{engine};
};

// Both rules walk the running sum of the weights and take the first index that satisfies the
// comparison. For {2, 0, 3} and roll 2 the first sum is 2: "at least" accepts it and picks 0,
// while "above" goes on to 5 and picks 2. An entry of weight zero is passed over even when the
// comparison holds, as {0, 4} with roll 0 picks 1.
TEST(WeightedPickTest, EachComparisonRuleAsTheTablesUseIt) {
    const std::vector<int> goblins{2, 0, 3};
    const auto goblinRate = [&](std::size_t i) { return goblins[i]; };
    struct Case {
        std::vector<int> weights;
        int roll;
        E_PickRule rule;
        // Empty when no sum satisfies the rule: {30, 20} reaches 50, which is not above a roll of
        // 50.
        std::optional<std::size_t> picked;
    } cases[] = {
        {{2, 0, 3}, 0, E_PickRule::SumAtLeastRoll, 0},
        {{2, 0, 3}, 2, E_PickRule::SumAtLeastRoll, 0},
        {{2, 0, 3}, 3, E_PickRule::SumAtLeastRoll, 2},
        {{2, 0, 3}, 2, E_PickRule::SumAboveRoll, 2},
        {{0, 4}, 0, E_PickRule::SumAtLeastRoll, 1},
        {{70, 20, 10}, 69, E_PickRule::SumAboveRoll, 0},
        {{70, 20, 10}, 70, E_PickRule::SumAboveRoll, 1},
        {{70, 20, 10}, 90, E_PickRule::SumAboveRoll, 2},
        {{30, 20}, 50, E_PickRule::SumAboveRoll, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto weight = [&](std::size_t i) { return c.weights[i]; };
        EXPECT_EQ(PickByWeight(c.weights.size(), weight, c.roll, c.rule), c.picked) << c.roll;
    }
    EXPECT_EQ(TotalWeight(goblins.size(), goblinRate), 5);
}

TEST_F(MonCampTest, TheFirstWaveComesAfterTwoSecondsInFrontOfTheHeroWithinTheJitter) {
    stage.Build(1.0f);
    engine.Frame(); // the stage reset
    EXPECT_TRUE(stage.Monsters().empty());
    // Entry W_N_004 (index 1): M_001 at 0, M_003 at 1.2, M_002 at 2.4, M_001 at 3.6.
    engine.GetRandom().Script({1, 0.1, -0.05, -0.1, 0.05, 0.0, 0.0, 0.05, 0.02});
    stage.RunUntil(1.95);
    EXPECT_TRUE(stage.Monsters().empty());
    // Steps single frames and stops at the one that spawns the wave, so the hero's x read next is
    // the x the spawn used. The time bound ends the loop if no wave comes.
    while (stage.Monsters().empty() && engine.GetTime().Now() < 2.1)
        engine.Frame();
    const float heroX = stage.hero_->GetTransform().Position().x; // the hero walks until it meets them
    const auto monsters = stage.Monsters();
    // Fatal on a mismatch, because the loop below indexes a table of exactly four rows.
    ASSERT_EQ(monsters.size(), 4u);
    EXPECT_EQ(stage.camp->totalMonCount, 4);
    // The first scripted value picks the entry, and the rest are x and y shifts in pairs, one pair
    // per monster. The second monster takes -0.1 and 0.05: x is 1.2 - 0.1 = 1.1, and y is its own
    // 0.05 plus 0.05.
    const float expected[][2] = {
        {0.1f, -0.05f}, {1.2f - 0.1f, 0.05f + 0.05f}, {2.4f, 0.0f}, {3.6f + 0.05f, 0.02f + 0.05f}};
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        const engine::Vec3 p = monsters[i]->GetTransform().LocalPosition();
        // The entry's origin lies 6 units ahead of the hero, so the second monster stands at the
        // hero's x plus 7.1.
        EXPECT_NEAR(p.x, heroX + 6.0f + expected[i][0], 1e-4f) << i;
        EXPECT_NEAR(p.y, expected[i][1], 1e-4f) << i;
        EXPECT_FLOAT_EQ(p.z, p.y);
        EXPECT_LT(monsters[i]->GetTransform().LocalScale().x, 0.0f) << "monsters face left";
        // The index suffix keeps repeated ids apart: the two M_001 here become M_0010 and M_0013.
        EXPECT_EQ(monsters[i]->Owner().Name(), monsters[i]->statData.UnitId() + std::to_string(i));
    }
    EXPECT_EQ(FieldIds(), (std::vector<std::string>{"M_001", "M_003", "M_002", "M_001"}));
}

// With an elite wave at every second clear and a boss wave at every third, counts 2 and 4 give
// elite and 3 gives boss. Count 6 fits both and the boss wins; 5 fits neither. Zero is a multiple
// of both but still gives a normal wave.
TEST_F(MonCampTest, TheClearedWaveCountPicksNormalEliteOrBossWaves) {
    Zone().elite_wave_count = 2;
    Zone().boss_wave_count = 3;
    stage.Build();
    engine.Frame();
    struct Case {
        int cleared;
        bool boss;
        const char* marker; ///< a monster only that kind of wave has
    } cases[] = {{0, false, "M_002"}, {2, false, "M_101"}, {3, true, "M_202"},
                 {4, false, "M_101"}, {6, true, "M_202"},  {5, false, "M_002"}};
    for (const Case& c : cases) {
        GX::gd->GetGameManagerComponent()->ClearMonLayer();
        // Gives the layer a frame to empty, so that monsters of the previous case are not counted
        // among the new ids.
        engine.Frame();
        stage.camp->clear_wave_count = c.cleared;
        stage.camp->MakeWave();
        const auto ids = FieldIds();
        EXPECT_EQ(stage.camp->bBossStage, c.boss) << c.cleared;
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.marker), ids.end()) << c.cleared;
        // For normal waves the elite marker must also be absent, since finding M_002 alone would
        // not rule out an elite monster beside it.
        if (c.cleared == 0 || c.cleared == 5) {
            EXPECT_EQ(std::find(ids.begin(), ids.end(), "M_101"), ids.end()) << "a normal wave";
        }
    }
}

TEST_F(MonCampTest, KillsPayBonusedExperienceAndGoldAndTheLastKillStartsTheNextWave) {
    GX::gd->array_stat_option[10] = 50.0f; // gold +50 %
    stage.Build();
    engine.Frame();
    stage.RunUntil(2.1);
    // This copy of the list stays the same while the kills below change the field.
    const auto monsters = stage.Monsters();
    ASSERT_FALSE(monsters.empty());
    // ZN_002 pays 24 experience and 40 gold per weight; M_003 has weight 2.
    BaseUnit* orc = nullptr;
    for (BaseUnit* unit : monsters)
        if (unit->statData.UnitId() == "M_003") orc = unit;
    ASSERT_NE(orc, nullptr);
    // Reports the death straight to the camp without draining health, so its accounting is tested
    // apart from combat. Weight 2 gives 2 x 24 = 48 experience and 2 x 40 = 80 gold before the
    // bonus.
    stage.camp->UnitDead(&orc->Owner());
    EXPECT_EQ(stage.hero_->exps, (std::vector<std::int64_t>{48}));
    EXPECT_EQ(GX::pd->pStageClear->gold, 120); // 80 + 40
    EXPECT_EQ(GX::pd->pStageClear->killcount, 1);
    ASSERT_EQ(stage.camp->monKilledList.size(), 1u);
    EXPECT_EQ(stage.camp->monKilledList[0].ID, "M_003");
    const auto coins = stage.layers[6]->GetComponentsInChildren<DropItem>();
    ASSERT_EQ(coins.size(), 1u) << "120 gold: one middle coin";
    EXPECT_EQ(coins[0]->num, 120);

    for (BaseUnit* unit : monsters)
        if (unit != orc) stage.camp->UnitDead(&unit->Owner());
    EXPECT_EQ(stage.camp->totalMonCount, 0);
    EXPECT_EQ(stage.camp->clear_wave_count, 1);
    // The delay counts from the last kill, so the time is taken before anything advances the
    // clock.
    const double next = engine.GetTime().Now() + stage.camp->waveGenTime;
    stage.RunUntil(next - 0.05);
    const std::size_t before = stage.Monsters().size();
    // Compared with the count just before the due time, not with zero, so the check holds whether
    // or not the killed units have left the layer.
    stage.RunUntil(next + 0.05);
    EXPECT_GT(stage.Monsters().size(), before) << "the next wave after the wave delay";
}

TEST_F(MonCampTest, AZoneWithoutARewardRowPaysNothingAndKillsWhileTheHeroIsDeadAreIgnored) {
    GX::gd->dicZoneRewardDB = {};
    stage.Build();
    engine.Frame();
    stage.RunUntil(2.1);
    auto monsters = stage.Monsters();
    // One monster dies for the unpaid kill and another for the kill under a dead hero.
    ASSERT_GE(monsters.size(), 2u);
    stage.camp->UnitDead(&monsters[0]->Owner());
    EXPECT_TRUE(stage.hero_->exps.empty());
    EXPECT_EQ(GX::pd->pStageClear->gold, 0);

    const int count = stage.camp->totalMonCount;
    stage.hero_->isDead = true;
    stage.camp->UnitDead(&monsters[1]->Owner());
    EXPECT_EQ(stage.camp->totalMonCount, count);
    // The one counted kill is the first: it paid nothing but still went into the tally, while the
    // second left no trace.
    EXPECT_EQ(GX::pd->pStageClear->killcount, 1);
}

TEST_F(MonCampTest, ABossKillClearsOnlyThroughTheTrueBossAndOnlyWhileJoined) {
    stage.Build();
    engine.Frame();
    // Setting the cleared count to the boss interval makes the next MakeWave a boss wave without
    // playing the waves before it.
    stage.camp->clear_wave_count = Zone().boss_wave_count;
    stage.camp->MakeWave();
    ASSERT_TRUE(stage.camp->bBossStage);
    BaseUnit* boss = nullptr;
    for (BaseUnit* unit : stage.Monsters())
        if (unit->monType == E_MonType::BOSS) boss = unit;
    ASSERT_NE(boss, nullptr);
    // The product is cut to a whole number by the same kind of cast, so a fractional weight cannot
    // cause a mismatch.
    EXPECT_EQ(boss->statData.MaxHealthPoint(), static_cast<std::int64_t>(Zone().boss_hpweight * 8000.0f))
        << "a boss of a boss wave without a true boss takes the boss weights";

    // Lowered before the death is reported, because the flag is consulted while the kill is
    // handled. The kill statistic still rises; the timer and the stage clear do not.
    GX::pd->IsJoinedZone(false);
    stage.camp->UnitDead(&boss->Owner());
    EXPECT_FALSE(stage.camp->isForceTimer) << "nothing is sent while the join flag is down";
    EXPECT_EQ(GX::pd->gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::BOSS_KILLED)], 1);
    EXPECT_EQ(stage.gm->clears, 0);
}

TEST_F(MonCampTest, DungeonAndTowerBossesEndTheStageByTheirOwnRules) {
    stage.Build();
    engine.Frame();
    MonCamp& camp = *stage.camp;
    // Makes a bare unit on the monster layer with just the fields UnitDead decides by. It borrows
    // the id M_001 so that it has a known table row.
    auto unit = [&](const char* name, E_MonType kind, bool dungeonBoss, bool trueBoss) {
        auto& object = stage.layers[2]->AddChild(name);
        auto& u = object.AddComponent<BaseUnit>();
        u.monType = kind;
        u.isDungeonBoss = dungeonBoss;
        u.bTrueBoss = trueBoss;
        u.statData.UnitId("M_001");
        return &object;
    };
    // A layout dungeon counts only whether the boss still lives.
    GX::gd->stageMode = GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
    GX::pd->isPracticeMode = true;
    // Deliberately wrong: the first death replaces it with 1 for a living boss, where a plain
    // countdown would leave 2.
    camp.totalMonCount = 3;
    camp.UnitDead(unit("a", E_MonType::NORMAL, false, false));
    EXPECT_EQ(camp.totalMonCount, 1);
    camp.UnitDead(unit("boss", E_MonType::BOSS, true, false));
    EXPECT_EQ(camp.totalMonCount, 0);
    EXPECT_TRUE(camp.bBossDie);
    EXPECT_EQ(stage.gm->clears, 1) << "practice mode clears at once";
    const std::int64_t kills = GX::pd->pStageClear->killcount;
    camp.UnitDead(unit("late", E_MonType::NORMAL, false, false));
    EXPECT_EQ(GX::pd->pStageClear->killcount, kills) << "deaths after the boss's are ignored";

    // A tower floor with a true boss ends only with the true boss.
    GX::gd->stageMode = GameType::E_StageMode::CHALLENGE_TOWER;
    // The flag is still up from the dungeon part, and with it up further deaths would be ignored.
    camp.bBossDie = false;
    camp.bBossStage = true;
    camp.bTrueBossStage = true;
    camp.totalMonCount = 2;
    // A boss by kind but not the true boss, so the floor goes on.
    camp.UnitDead(unit("boss", E_MonType::BOSS, false, false));
    EXPECT_FALSE(camp.bBossDie);
    camp.UnitDead(unit("true", E_MonType::BOSS, false, true));
    EXPECT_TRUE(camp.bBossDie);
}

TEST_F(MonCampTest, ATowerReplyWithoutARankingEntryHasRankZero) {
    GX::pd->current_zone_id = "ZT_001";
    GX::gd->stageMode = GameType::E_StageMode::CHALLENGE_TOWER;
    stage.Build();
    engine.Frame();
    T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER reply;
    // Makes the ranking list present but empty, so the rank has to fall back to zero without
    // reading a first element.
    reply.tbl_challenge_tower_ranking_info.emplace();
    stage.camp->Callback_ChallengeTower_clear(reply);
    ASSERT_TRUE(GX::gd->ui_dungeonResult);
    EXPECT_EQ(GX::gd->ui_dungeonResult->rank, 0);
    EXPECT_TRUE(GX::gd->isChallengeTowerResultMode);
    EXPECT_EQ(stage.gm->clears, 1);

    reply.tbl_challenge_tower_ranking_info->emplace_back().challenge_tower_ranking = 5;
    stage.camp->Callback_ChallengeTower_clear(reply);
    EXPECT_EQ(GX::gd->ui_dungeonResult->rank, 5);

    // A dungeon reply hands its result on before the clear.
    T_WEB_STAGE_DUNGEON_CLEAR dungeon;
    dungeon.clear_score = 900;
    stage.camp->Callback_dungeon_clear(dungeon);
    EXPECT_EQ(GX::gd->ui_dungeonResult->score, 900);
    // Two tower replies and one dungeon reply, each adding one clear.
    EXPECT_EQ(stage.gm->clears, 3);
}

TEST_F(MonCampTest, GoblinsDueInABossWaveStaySpentAndTheNextWaveDrawsANewDelay) {
    stage.Build();
    engine.Frame();
    MonCamp& camp = *stage.camp;
    // Raised by hand, so the goblin time runs out while the camp believes it is in a boss wave.
    camp.bBossStage = true;
    camp.fWillShowGolbGoblin_time = 0.05f;
    engine.AdvanceSeconds(0.1);
    // The time has passed zero and is not rearmed, so the goblins held back do not appear later in
    // the same wave.
    EXPECT_LE(camp.fWillShowGolbGoblin_time, 0.0f);
    EXPECT_EQ(stage.layers[3]->ChildCount(), 0u);
    camp.clear_wave_count = 1;
    // One cleared wave leads to a normal wave, and MakeWave both leaves the boss state and draws
    // the new delay.
    camp.MakeWave();
    EXPECT_GE(camp.fWillShowGolbGoblin_time, 30.0f); // global rows 83 and 84: [30, 120)
    EXPECT_LT(camp.fWillShowGolbGoblin_time, 120.0f);
    camp.fWillShowGolbGoblin_time = 0.05f;
    engine.AdvanceSeconds(0.1);
    EXPECT_GE(stage.layers[3]->ChildCount(), 1u) << "a normal wave lets them come";
}

TEST_F(MonCampTest, TheMysteryBoxIsOfferedOncePerStageAndNeverInTheFirstZone) {
    SetGlobal(17, "100");
    for (const char* zone : {"ZN_001", "ZN_002"}) {
        GX::pd->current_zone_id = zone;
        // A new stage for each zone, because the offer is remembered by the camp and a second run
        // on the same one could not show a fresh offer.
        MonsterStage fresh(engine);
        fresh.Build();
        engine.Frame();
        // Three waves give the offer several chances to come up, and the first zone several
        // chances to break its rule.
        for (int wave = 1; wave <= 3; ++wave) {
            fresh.camp->clear_wave_count = wave;
            fresh.camp->MakeWave();
        }
        const bool first = std::string(zone) == "ZN_001";
        EXPECT_EQ(fresh.camp->bExist_mystery_box, !first) << zone;
        EXPECT_EQ(fresh.mysteryBox->Owner().ActiveSelf(), !first) << zone;
    }
}

TEST_F(MonCampTest, ALayoutDungeonPlacesItsMonstersAndItsBossWithTheBossKingWeights) {
    GX::gd->stageMode = GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
    GX::gd->startDungeonIndex = 1001;
    StageEntryDB& entry = *GX::gd->dicExtraDungeonEntryDB.Find(1001);
    // Selects the layout by name: 7 leads to the template "Prefabs/MonEntry/7" added below, which
    // has to be in the library before the build.
    entry.MonEntryType = 7;
    entry.HpWeight = 2.0f;
    // Differs from the ordinary weight of 2, so the health values show which weight each unit
    // received.
    entry.BossKingHpWeight = 3.0f;
    auto member = [](const char* name, engine::Json unit) {
        unit["type"] = "BaseUnit";
        return engine::Json{{"name", name}, {"components", {unit}}};
    };
    // A group leader whose follower sits one level deeper, under a child named "Group".
    engine::Json grouped = member("M_003", {{"isGroup", true}});
    grouped["children"] = {{{"name", "Group"}, {"children", {member("M_001", engine::Json::object())}}}};
    const engine::Json layout = {
        {"name", "7"},
        {"children",
         {member("M_001", engine::Json::object()), grouped, member("M_201", {{"isDungeonBoss", true}})}}};
    engine::TemplateLibrary::Of(engine).Add("Prefabs/MonEntry/7", layout);
    stage.Build();
    engine.Frame();

    MonCamp& camp = *stage.camp;
    EXPECT_EQ(camp.totalMonCount, 3) << "the layout's direct children; grouped units do not count";
    EXPECT_TRUE(camp.bBossStage);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < stage.layers[2]->ChildCount(); ++i)
        names.push_back(stage.layers[2]->Child(i)->Name());
    // Each name is the template's name plus its index among the direct children: M_001 + 0, M_003
    // + 1, M_201 + 2.
    EXPECT_EQ(names, (std::vector<std::string>{"M_0010", "M_0031", "M_2012"}));
    BaseUnit* boss = camp.cBoss.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->monType, E_MonType::BOSS);
    // The boss weight replaces the ordinary one; both together would give 30000.
    EXPECT_EQ(boss->statData.MaxHealthPoint(), 15000); // 3 x 5000
    const auto* first = stage.layers[2]->Child(0)->GetComponent<BaseUnit>();
    EXPECT_EQ(first->statData.MaxHealthPoint(), 200); // 2 x 100
    const auto* inGroup = stage.layers[2]->Child(1)->FindChild("Group")->Child(0)->GetComponent<BaseUnit>();
    EXPECT_TRUE(inGroup->bGroupedUnit);
    EXPECT_EQ(inGroup->Owner().Name(), "M_001") << "grouped units keep their names";
    // The follower is left out of the monster count but still gets the ordinary weight, 2 x 100.
    EXPECT_EQ(inGroup->statData.MaxHealthPoint(), 200);
    EXPECT_FALSE(camp.IsClear());
}

} // namespace
} // namespace monster_test

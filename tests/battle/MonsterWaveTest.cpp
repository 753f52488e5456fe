// Where a wave's monsters stand and which of them take the boss-king weights, by
// stage mode, map kind and the entry's true-boss point; how they start.

#include "MonsterStageSupport.h"
#include "support/EngineTest.h"
#include <nlohmann/json.hpp>
#include "battle/MonsterSpawnMgr.h"
#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace monster_test {
namespace {

// Not zero, so that a wave counted from the hero and one counted from x 0 land in different
// places.
constexpr float kHeroX = 3.0f;
/// Where a wave's x is counted from.
enum class Base { HeroAhead, Zero, Hero };

// Runs each test on a started stage with two kinds of monster of equal health, one of mon_type 2
// and one of type 0, so a difference in their final health comes from the weights alone.
class MonsterWaveTest : public testing_support::EngineTest {
protected:
    MonsterWaveTest() {
        ResetHolders();
        RegisterTypes();
        stage.Build(kHeroX);
        // Starts the stage. Its own first wave is 2 s away, so the tests spawn theirs by call
        // before it can mix in.
        engine.Frame();
        AddMonster("M_BOSSKIND", 2);
        AddMonster("M_PLAIN", 0);
        // The third weight scales health: a row's 1000 becomes 2000 under these weights and 5000
        // under the boss-king weights below. The tests tell from that number which set a monster
        // took.
        stage.spawner->monWeight = {1.0f, 1.0f, 2.0f, 1.0f};
        stage.spawner->bossKingWeight = {1.0f, 1.0f, 5.0f, 1.0f};
    }
    // These holders outlive the fixture, so a tower mode or an added row left behind would carry
    // over into the next test.
    ~MonsterWaveTest() override {
        GX::gd->stageMode = GameType::E_StageMode::NORMAL;
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    // A monster needs both halves under one uid: the table row for its numbers and the template
    // for its object. The template path repeats the uid as folder and as name.
    void AddMonster(const std::string& uid, int monType) {
        MonDB row;
        row.unit_id = uid;
        row.data_name = uid;
        row.mon_type = monType;
        row.health_point = 1000;
        GX::gd->unitMonDBList.TryAdd(uid, row);
        engine::Json unit = {{"name", uid}, {"components", {{{"type", "BaseUnit"}}}}};
        engine::TemplateLibrary::Of(engine).Add("Prefabs/Unit/Monster/" + uid + "/" + uid, unit);
    }
    struct Point {
        const char* uid;
        float x, y;
        bool trueBoss = false;
        bool waiting = false;
    };
    /// An entry whose points sit under one group node at x 0.5, so places are read
    /// relative to the entry, not to their parent.
    void AddEntry(const std::string& id, const std::vector<Point>& points) {
        engine::Json group = {
            {"name", "Group"}, {"position", {0.5, 0, 0}}, {"children", engine::Json::array()}};
        // The group's 0.5 is taken off again here, so p.x is the distance from the entry itself: a
        // point at 1.0 sits at 0.5 inside the group, and 0.5 + 0.5 = 1.0.
        for (const Point& p : points)
            group["children"].push_back({{"name", p.uid},
                                         {"position", {p.x - 0.5, p.y, 0}},
                                         {"scale", {1.0, 1.5, 1.0}},
                                         {"components",
                                          {{{"type", "MonsterSpawnPoint"},
                                            {"spawnUid", p.uid},
                                            {"isTrueBoss", p.trueBoss},
                                            {"isWaiting", p.waiting}}}}});
        engine::Json entry = {{"name", id}, {"children", {group}}};
        engine::TemplateLibrary::Of(engine).Add("Prefabs/ZoneEntry/" + id, entry);
    }
    MonsterStage stage{engine};
};

TEST_F(MonsterWaveTest, BaseXAndBossKingWeightsFollowTheModeTheMapAndTheTrueBossPoint) {
    // Normal mode counts x from 6 ahead of the hero whether or not the map is blocked; tower mode
    // counts from 0 on a blocked map and from the hero on an open one. In a boss wave a marked
    // true boss takes the boss-king weights alone, and without one they go to the monster of
    // mon_type 2.
    struct Case {
        const char* what;
        GameType::E_StageMode mode;
        bool blocked;
        bool bossStage;
        bool trueBossOnPlain;
        Base base;
        std::int64_t bossKindHp, plainHp;
    } cases[] = {
        {"zone boss wave without a true boss", GameType::E_StageMode::NORMAL, false, true, false,
         Base::HeroAhead, 5000, 2000},
        {"zone boss wave with a true boss", GameType::E_StageMode::NORMAL, false, true, true, Base::HeroAhead,
         2000, 5000},
        {"zone ordinary wave", GameType::E_StageMode::NORMAL, true, false, false, Base::HeroAhead, 2000,
         2000},
        {"tower on a fixed map", GameType::E_StageMode::CHALLENGE_TOWER, true, false, false, Base::Zero, 2000,
         2000},
        {"tower on an open map", GameType::E_StageMode::CHALLENGE_TOWER, false, false, false, Base::Hero,
         2000, 2000},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh id for each case keeps its entry apart from those already added to the library.
        const std::string id = "W_CASE" + std::to_string(n++);
        AddEntry(id, {{"M_BOSSKIND", 1.0f, 0.2f}, {"M_PLAIN", 2.0f, -0.1f, c.trueBossOnPlain}});
        GX::gd->stageMode = c.mode;
        stage.gm->bMapBlock = c.blocked;
        stage.spawner->ResetEntry(id, stage.spawner->monWeight);
        // Clears the previous case's monsters and lets a frame pass, so that the count of two
        // below covers this wave only.
        stage.gm->ClearMonLayer();
        engine.Frame();
        // Two offsets for each monster, x before y: the first lands 0.1 further right and 0.05
        // lower, the second 0.1 further left and 0.05 higher.
        engine.GetRandom().Script({0.1, -0.05, -0.1, 0.05});
        const float heroX = stage.hero_->GetTransform().Position().x; // it walks between cases
        // With the hero at 3.0 the base ahead of it is 9.0, so the first monster is expected at
        // 9.0 + 1.0 + 0.1 = 10.1.
        const float baseX = c.base == Base::Zero ? 0.0f : c.base == Base::Hero ? heroX : heroX + 6.0f;
        bool trueBoss = false;
        ASSERT_EQ(stage.spawner->SpawnMonsterNonDelay(trueBoss, c.bossStage, 0.0f), 2) << c.what;
        EXPECT_EQ(trueBoss, c.trueBossOnPlain) << c.what;
        const auto monsters = stage.Monsters();
        ASSERT_EQ(monsters.size(), 2u) << c.what;
        // Layer order matches the order of the entry's points, so the boss kind comes first.
        const BaseUnit& boss = *monsters[0];
        const BaseUnit& plain = *monsters[1];
        EXPECT_NEAR(boss.GetTransform().LocalPosition().x, baseX + 1.0f + 0.1f, 1e-4f) << c.what;
        EXPECT_NEAR(boss.GetTransform().LocalPosition().y, 0.2f - 0.05f, 1e-4f) << c.what;
        EXPECT_NEAR(plain.GetTransform().LocalPosition().x, baseX + 2.0f - 0.1f, 1e-4f) << c.what;
        // Depth follows the height on the field: z is the point's y plus its offset, -0.1 + 0.05 =
        // -0.05.
        EXPECT_NEAR(plain.GetTransform().LocalPosition().z, -0.1f + 0.05f, 1e-4f) << c.what;
        EXPECT_EQ(boss.statData.MaxHealthPoint(), c.bossKindHp) << c.what;
        EXPECT_EQ(plain.statData.MaxHealthPoint(), c.plainHp) << c.what;
        EXPECT_EQ(plain.bTrueBoss, c.trueBossOnPlain) << c.what;
        // The point's x scale of 1.0 comes out negated, which mirrors the monster, while its
        // height of 1.5 is kept.
        EXPECT_EQ(boss.GetTransform().LocalScale(), (engine::Vec3{-1.0f, 1.5f, 1.0f})) << c.what;
    }
}

TEST_F(MonsterWaveTest, APauseDelayHoldsTheWaveAndAWaitingPointKeepsItsMonsterStill) {
    // The second point lies 30 out, far enough that the hero does not come into its range within
    // the 1.6 s played below.
    AddEntry("W_HOLD", {{"M_PLAIN", 1.0f, 0.0f}, {"M_PLAIN", 30.0f, 0.0f, false, true}});
    stage.spawner->ResetEntry("W_HOLD", stage.spawner->monWeight);
    bool trueBoss = false;
    ASSERT_EQ(stage.spawner->SpawnMonsterNonDelay(trueBoss, false, 1.5f), 2);
    const auto monsters = stage.Monsters();
    EXPECT_TRUE(monsters[0]->forceStop);
    EXPECT_TRUE(monsters[1]->bWaitingState);
    engine.AdvanceSeconds(1.6);
    EXPECT_FALSE(monsters[0]->forceStop) << "released after the pause delay";
    EXPECT_TRUE(monsters[1]->forceStop) << "a waiting monster stays until the hero is in its range";
}

} // namespace
} // namespace monster_test

// The spawner's entries and the three stat routines of monsters.

#include "MonsterStageSupport.h"
#include "platform/SourceDir.h"
#include "support/EngineTest.h"
#include "support/JsonText.h"
#include <nlohmann/json.hpp>
#include "battle/MonCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/UnitTables.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <fstream>
#include <sstream>

namespace monster_test {
namespace {

// Creates monsters through the spawner, singly or from an entry, and compares their stats, names
// and behaviour with the table rows. The constructor builds the stage first and then adds M_TEST
// as both a table row and a template, since a monster needs the two under the same id. Cases set
// the weights on the spawner or camp before creating a unit, because CreateMonster applies the
// wave weights at once.
class MonsterSpawnTest : public testing_support::EngineTest {
protected:
    MonsterSpawnTest() {
        ResetHolders();
        RegisterTypes();
        stage.Build();
        engine.Frame();
        MonDB row;
        row.unit_id = "M_TEST";
        row.data_name = "test";
        // Kind 2 makes the unit a boss; the stat case later raises it to 3 and gets a normal
        // monster.
        row.mon_type = 2;
        row.health_point = 1000;
        row.attack_point = 50;
        row.defense_point = 30;
        row.attack_delay = 2.0f;
        row.move_speed = 1.25f;
        // Nine different values, so a resistance copied to the wrong slot would show.
        row.resist = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        GX::gd->unitMonDBList.TryAdd("M_TEST", row);
        engine::Json unit = {
            {"name", "M_TEST"}, {"layer", "MonsterLayer"}, {"components", {{{"type", "BaseUnit"}}}}};
        engine::TemplateLibrary::Of(engine).Add("Prefabs/Unit/Monster/M_TEST/M_TEST", unit);
    }
    ~MonsterSpawnTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    MonsterStage stage{engine};
};

TEST_F(MonsterSpawnTest, TheThreeStatRoutinesWeighTheTableRowTheirOwnWay) {
    stage.camp->nMonLevel = 7;
    stage.camp->fWeight_hp = 1.5f;
    stage.camp->fWeight_att = 2.5f;
    stage.camp->fWeight_def = 0.5f;
    // The order is attack, defence, health, delay: 50 x 2 = 100, 30 x 3 = 90, 1000 x 4 = 4000 and
    // 2.0 x 0.5 = 1.0.
    stage.spawner->monWeight = {2.0f, 3.0f, 4.0f, 0.5f};
    stage.spawner->bossKingWeight = {10.0f, 10.0f, 10.0f, 1.0f};
    StageEntryDB entry;
    entry.BossKingHpWeight = 3.0f;
    entry.BossKingAttWeight = 0.1f;
    entry.BossKingDefWeight = 0.25f;
    struct Case {
        const char* routine;
        std::int64_t hp, attack, defence;
        float delay;
    } cases[] = {{"wave", 4000, 100, 90, 1.0f},
                 {"wave boss", 10000, 500, 300, 2.0f},
                 {"summoned", 1500, 125, 15, 2.0f},
                 {"dungeon boss", 3000, 5, 7, 2.0f}};
    // The "wave" row needs no call of its own, because CreateMonster has already applied that
    // routine. The others run on top of it and start again from the table row: the wave boss gets
    // 1000 x 10 = 10000, not 4000 x 10.
    for (const Case& c : cases) {
        BaseUnit* unit = stage.spawner->CreateMonster("M_TEST");
        ASSERT_NE(unit, nullptr);
        const std::string routine = c.routine;
        if (routine == "wave boss") stage.spawner->MakeUnitData(unit, true);
        if (routine == "summoned") stage.camp->MakeUnitData(unit);
        // The defence of 30 x 0.25 = 7.5 loses its fraction and becomes 7, and the attack delay
        // keeps the row's 2.0.
        if (routine == "dungeon boss") stage.camp->MakeDungeonBossData(unit, entry);
        EXPECT_EQ(unit->statData.MaxHealthPoint(), c.hp) << routine;
        EXPECT_EQ(unit->statData.HealthPoint(), c.hp) << routine;
        EXPECT_EQ(unit->statData.AttackPoint(), c.attack) << routine;
        EXPECT_EQ(unit->statData.DefensePoint(), c.defence) << routine;
        EXPECT_FLOAT_EQ(unit->statData.AttackDelay(), c.delay) << routine;
        EXPECT_EQ(unit->statData.Level(), 7);
        EXPECT_EQ(unit->statData.unitData->Resist[8], 9);
        EXPECT_EQ(unit->monType, E_MonType::BOSS);
    }
    // A wave product past the 32-bit range is held at its bound instead of wrapping.
    stage.spawner->monWeight = {1.0e9f, 1.0e9f, 1.0f, 1.0f};
    // 50 x 1e9 and 30 x 1e9 both lie far above 2147483647, the largest signed 32-bit value.
    BaseUnit* huge = stage.spawner->CreateMonster("M_TEST");
    EXPECT_EQ(huge->statData.AttackPoint(), 2147483647);
    EXPECT_EQ(huge->statData.DefensePoint(), 2147483647);
    GX::gd->unitMonDBList.Find("M_TEST")->mon_type = 3;
    EXPECT_EQ(stage.spawner->CreateMonster("M_TEST")->monType, E_MonType::NORMAL) << "kind 3 and above";
}

TEST_F(MonsterSpawnTest, MissingTemplatesAreSkippedAndAnUnknownEntryKeepsThePreviousOne) {
    engine::Json entry = {{"name", "W_X"}, {"children", engine::Json::array()}};
    // The middle id has no template, so two of the three spawn points can produce a monster.
    for (const char* uid : {"M_TEST", "M_NONE", "M_TEST"})
        entry["children"].push_back(
            {{"name", uid}, {"components", {{{"type", "MonsterSpawnPoint"}, {"spawnUid", uid}}}}});
    engine::TemplateLibrary::Of(engine).Add("Prefabs/ZoneEntry/W_X", entry);
    // Starts as true to show that the call writes its own answer instead of leaving the flag
    // alone.
    bool trueBoss = true;
    EXPECT_EQ(stage.spawner->SpawnMonsterNonDelay(trueBoss, false, 0.0f), 0) << "no entry yet";
    stage.spawner->ResetEntry("W_X", {});
    // The failed lookup must leave W_X in place, or the next spawn would return 0.
    stage.spawner->ResetEntry("W_NO_SUCH_ENTRY", {});
    EXPECT_EQ(stage.spawner->SpawnMonsterNonDelay(trueBoss, false, 0.0f), 2);
    EXPECT_FALSE(trueBoss);
    const auto monsters = stage.Monsters();
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->Owner().Name(), "M_TEST0");
    EXPECT_EQ(monsters[1]->Owner().Name(), "M_TEST1") << "numbered by the monsters made before it";
}

TEST_F(MonsterSpawnTest, ADroppingMonsterHidesUntilATargetIsInReachThenFallsIn) {
    // Starts from a shipped monster's template, which already has the "Body" child that the drop
    // hides and moves.
    std::ifstream file(std::string(platform::SourceDir()) +
                       "/Assets/Resources/Prefabs/Unit/Monster/M_001/M_001.json");
    std::stringstream text;
    text << file.rdbuf();
    engine::Json unit = testing_support::ParseJson(text.str());
    unit["components"].push_back({{"type", "DropApear"}, {"height", 3.0}, {"actionDistance", 2.0}});
    engine::TemplateLibrary::Of(engine).Add("Prefabs/Unit/Monster/M_DROP/M_DROP", unit);
    GX::gd->unitMonDBList.TryAdd("M_DROP", *GX::gd->unitMonDBList.Find("M_001"));
    const float heroX = stage.hero_->GetTransform().Position().x;
    BaseUnit* monster = stage.spawner->CreateMonster("M_DROP");
    // Four units away is outside the action distance of 2, so the drop cannot start before the two
    // come closer.
    monster->GetTransform().SetLocalPosition({heroX + 4.0f, 0, 0});
    engine::GameObject* body = monster->Owner().FindChild("Body");
    engine.Frame();
    EXPECT_FALSE(body->ActiveSelf()) << "hidden until a target comes within reach";
    // The monster could be destroyed while the frames run, so the loop tests the handle before it
    // reads the pointer. The limit of 600 frames stops a drop that never starts.
    const engine::Handle<BaseUnit> handle(monster);
    for (int i = 0; i < 600 && handle && !monster->isApear; ++i)
        engine.Frame();
    ASSERT_TRUE(monster->isApear);
    EXPECT_TRUE(body->ActiveSelf());
    // Somewhat below the full height of 3, which leaves room for a fall that began in the same
    // frame.
    EXPECT_GT(body->GetTransform().Position().y, 2.5f) << "the body starts high";
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(monster->isApear);
    EXPECT_NEAR(body->GetTransform().Position().y, 0.0f, 1e-4f);
}

TEST_F(MonsterSpawnTest, AMonsterOfSeveralUnitsOnOneBodyFightsWithAllCountsOnceAndFallsWithItsRoot) {
    // The shipped two-part stationary monster: its head on the root, its tail below it.
    stage.spawner->monWeight = {1.0f, 1.0f, 1.0f, 1.0f};
    BaseUnit* head = stage.spawner->CreateMonster("M_602");
    ASSERT_NE(head, nullptr) << "the spawner takes the unit on the template's root";
    engine::GameObject* tailObject = head->Owner().FindChild("Tail");
    ASSERT_NE(tailObject, nullptr);
    auto* tail = tailObject->GetComponent<BaseUnit>();
    ASSERT_NE(tail, nullptr);
    const MonDB& row = *GX::gd->GetUnitMonDB("M_602");
    for (const BaseUnit* part : {head, tail}) {
        EXPECT_EQ(part->targetLayer, engine::Layers::Mask({"UnitLayer"})) << "both fight the party";
        EXPECT_EQ(part->unitType, E_UnitType::MONSTER);
        EXPECT_EQ(part->gm.Get(), head->gm.Get());
        EXPECT_EQ(part->statData.MaxHealthPoint(), static_cast<std::int64_t>(row.health_point))
            << "both on the row, not the template's own numbers";
    }
    engine.Frame();

    // The body is one monster of its wave: the tail's loss counts nothing, the head's counts it.
    stage.camp->totalMonCount = 2;
    const engine::Handle<BaseUnit> tailHandle(tail);
    // The argument is a change, not a new value: the negated current health brings it to exactly
    // zero. The frame that follows lets the death take effect.
    tail->SetHealthPoint(-tail->statData.HealthPoint());
    engine.Frame();
    EXPECT_FALSE(tailHandle) << "the tail falls alone";
    EXPECT_EQ(stage.camp->totalMonCount, 2);
    EXPECT_FALSE(head->isDead);

    // The first body has already lost its tail, so a whole one is needed to show the tail falling
    // with the head.
    BaseUnit* second = stage.spawner->CreateMonster("M_602");
    const engine::Handle<BaseUnit> secondTail(second->Owner().FindChild("Tail")->GetComponent<BaseUnit>());
    engine.Frame();
    second->SetHealthPoint(-second->statData.HealthPoint());
    engine.Frame();
    // Both parts are gone, yet the count falls by one, from 2 to 1.
    EXPECT_EQ(stage.camp->totalMonCount, 1);
    EXPECT_FALSE(secondTail) << "the head's death blows the whole body apart";
}

} // namespace
} // namespace monster_test

// The end of a stage at its last boss: the true boss that is a plain unit and the boss unit of a
// boss stage. (The zone clear banner the clear reply fills is played on the shipped stage in
// ZoneClearBannerStageTest.)

#include "BackgroundEffectSupport.h"
#include "MonsterStageSupport.h"
#include "battle/EliteUnit.h"
#include "support/EngineTest.h"
#include "battle/MonCamp.h"
#include "battle/StageClearFlow.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/ProgressRecords.h"
#include "state/RelicManager.h"

#include <memory>

namespace monster_test {
namespace {

using battle_test::StageBackgroundEffects;

/// A party camp that counts the freezes of the final boss's death.
class FreezeCountingParty : public UnitCamp {
public:
    // Set back to 0 before each death, so a 1 means exactly one freeze.
    int stops = 0;
    // Doesn't call the base method, so the freeze is counted but stops no unit.
    void StopUnit() override { ++stops; }
};

class BossEndTest : public testing_support::EngineTest {
protected:
    // The stage is built only after the holders are reset and the types registered. The counting
    // party then replaces the stage's unit camp, and the effects come last because they need the
    // finished stage.
    BossEndTest() {
        ResetHolders();
        RegisterTypes();
        stage.Build();
        engine.Frame();
        party = &engine.CreateObject("Party").AddComponent<FreezeCountingParty>();
        stage.gm->unitCamp = party;
        effects = std::make_unique<StageBackgroundEffects>(engine, *stage.gm);
    }
    // These instances outlive the fixture, so they are reset to keep one test's data out of the
    // next.
    ~BossEndTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
        RelicManager::ResetInstance();
    }

    /// A monster on the field that is a plain unit.
    BaseUnit& PlainMonster(const char* name, bool trueBoss) {
        // Put together by hand and not from a template, so its links to the stage, its type and
        // its health must all be set here.
        auto& unit = stage.layers[2]->AddChild(name).AddComponent<BaseUnit>();
        unit.unitType = E_UnitType::MONSTER;
        unit.bTrueBoss = trueBoss;
        unit.gm = stage.gm;
        unit.camp = stage.camp;
        unit.statData.UnitId("M_001");
        unit.statData.MaxHealthPoint(100);
        unit.statData.HealthPoint(100);
        return unit;
    }
    /// The drops the server fixed at the entry: coins and a box.
    static void FixDrops() {
        auto coins = std::make_shared<DropData>();
        coins->RewardType = GameType::E_RewardType::MONEY;
        coins->reward_id = "gold";
        coins->value = 300;
        auto box = std::make_shared<DropData>();
        box->RewardType = GameType::E_RewardType::EQUIP;
        box->reward_id = "B_001";
        // Replaces the whole list, so each round starts with two drops even if the last one
        // emptied it.
        GX::pd->list_dungeonBoxData = {coins, box};
    }
    float Scale() { return engine.GetTime().TimeScale(); }

    MonsterStage stage{engine};
    FreezeCountingParty* party = nullptr;
    // Declared after the stage it was built from, so it is destroyed first.
    std::unique_ptr<StageBackgroundEffects> effects;
};

TEST_F(BossEndTest, ATrueBossThatIsAPlainUnitStopsTheStageAndThrowsTheFixedDrops) {
    // `ends` and `drops` differ only in the last case: without a camp, the true boss still ends
    // the stage but the drops stay in the list.
    struct Case {
        const char* name;
        bool trueBoss;
        bool inCamp;
        bool ends;
        bool drops;
    } const cases[] = {{"a wave monster", false, true, false, false},
                       {"the true boss", true, true, true, true},
                       {"a true boss outside the camp", true, false, true, false}};
    for (const Case& c : cases) {
        FixDrops();
        party->stops = 0;
        // The music name, the HUD's repeating call and the slowed time are set so that the end of
        // the stage has something to undo; the wave monster must leave all three alone.
        stage.gm->bgmName = "stage music";
        stage.hud->CallRepeating("CoLimitTime", 0.1f, 0.1f, [] {});
        engine.GetTime().SetTimeScale(0.2f);
        BaseUnit& bystander = PlainMonster("bystander", false);
        BaseUnit& unit = PlainMonster("dying", c.trueBoss);
        if (!c.inCamp) unit.camp = nullptr;
        const engine::Handle<BaseUnit> others(&bystander);
        const std::size_t rewardsBefore = stage.layers[6]->ChildCount();

        // The checks up to the next frame need no time to pass, so the end of the stage has to
        // happen inside this call.
        unit.SetHealthPoint(-100);
        EXPECT_EQ(effects->Flashing(effects->flash), c.ends) << c.name;
        EXPECT_FALSE(effects->Shown(effects->dim)) << c.name;
        EXPECT_EQ(unit.monType == E_MonType::BOSS, c.ends) << c.name;
        EXPECT_EQ(party->stops, c.ends ? 1 : 0) << c.name;
        EXPECT_FLOAT_EQ(Scale(), c.ends ? 1.0f : 0.2f)
            << c.name << ": the scale is back before the death report";
        EXPECT_EQ(stage.gm->bgmName.empty(), c.ends) << c.name;
        EXPECT_NE(stage.hud->IsCallPending("CoLimitTime"), c.ends) << c.name << ": the HUD's timers stop";
        EXPECT_EQ(GX::pd->list_dungeonBoxData.empty(), c.drops) << c.name;
        // One object for the coins and one for the box make at least 2 new children.
        EXPECT_EQ(stage.layers[6]->ChildCount() >= rewardsBefore + 2, c.drops)
            << c.name << ": the coins and the box of the entry";
        EXPECT_FALSE(unit.isDeadNoti) << c.name << ": the death report waits for the knock-down";
        engine.Frame();
        EXPECT_EQ(!others, c.ends) << c.name << ": the rest of the field is blown up";

        // The wave monster's round leaves the repeating call and the bystander behind, so both are
        // removed before the next case.
        stage.hud->CancelCalls("CoLimitTime");
        if (BaseUnit* left = others.Get()) left->Owner().Destroy();
        engine.GetTime().SetTimeScale(1.0f);
        // Lets the flash and the death run out, so the next case doesn't find this one's flash
        // still showing.
        engine.Frames(90);
        stage.camp->bBossDie = false;
    }
}

TEST_F(BossEndTest, TheLastBossOfABossStageFlashesAsItFallsAndAnyOtherBossOnlyFalls) {
    stage.gm->sceneType = GameType::E_SceneType::GAME_PLAY;
    for (const bool bossStage : {false, true}) {
        engine::GameObject* object = engine::TemplateLibrary::Of(engine).Instantiate(
            "Prefabs/Unit/Monster/M_201/M_201", stage.layers[2]);
        auto* boss = object->GetComponent<BossUnit>();
        boss->gm = stage.gm;
        boss->camp = stage.camp;
        boss->monType = E_MonType::BOSS;
        boss->statData.MaxHealthPoint(1000);
        boss->statData.HealthPoint(1000);
        stage.camp->bBossStage = bossStage;
        // Off in both rounds, so bBossStage alone decides between the flash and a plain fall.
        stage.camp->bTrueBossStage = false;
        party->stops = 0;
        boss->SetHealthPoint(-5000);
        // The boss dies and is knocked down in both rounds; only the flash and the freeze depend
        // on the stage.
        EXPECT_TRUE(boss->isDead && boss->isDieKnockdown) << bossStage;
        EXPECT_EQ(effects->Flashing(effects->flash), bossStage) << bossStage;
        EXPECT_EQ(party->stops, bossStage ? 1 : 0) << bossStage;
        engine.Frames(120);
        EXPECT_FALSE(effects->Shown(effects->flash)) << "the flash is over in half a second";
    }
}

} // namespace
} // namespace monster_test

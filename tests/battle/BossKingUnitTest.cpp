// The king boss: its attack choice by percent and by cool-down, the entrance, the
// hits it takes, and the end of its death (greying, the delayed report, the body).

#include "MonsterStageSupport.h"
#include "UnitProbes.h"
#include "battle/BossKingUnit.h"
#include "ui/BombPack.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Material.h"
#include "skills/HitOptionBase.h"
#include "support/EngineTest.h"
#include "data/GameData.h"
#include "engine/template/TemplateLibrary.h"
#include "battle/TeleportOption.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <memory>
#include <vector>

namespace monster_test {
namespace {

// Every case starts with a built stage, one king in it and a camp that counts the deaths reported
// to it. No frame runs after the king is made, so a case can still change fields such as
// eTypeBattle or useOldBombEffect before the king's first frame.
class BossKingUnitTest : public testing_support::EngineTest {
protected:
    BossKingUnitTest() {
        ResetHolders();
        RegisterTypes();
        stage.Build();
        engine.Frame();
        counting = &engine.CreateObject("Camp").AddComponent<DeadCountingCamp>();
        // The list is static and outlives a test, so entries from an earlier case would otherwise
        // turn up in a later comparison.
        KindProbe::ran.clear();
        king = ShippedKing();
        king->gm = stage.gm;
        king->camp = counting;
        king->targetLayer = engine::Layers::Mask({"UnitLayer"});
        // The king stands at x 20 and faces left, so walking lowers its x.
        king->direction = -1;
        king->GetTransform().SetLocalPosition({20, 0, 0});
        king->statData.MaxHealthPoint(1000);
        king->statData.HealthPoint(1000);
    }
    /// The shipped golem king without its teleport, which would give a killing blow back 30 % of
    /// its hit points: these cases look at its entrance, fight and death.
    BossKingUnit* ShippedKing() {
        engine::GameObject* object =
            engine::TemplateLibrary::Of(engine).Instantiate("Prefabs/Unit/Monster/M_401/M_401", stage.layers[2]);
        if (auto* teleport = object->GetComponent<TeleportOption>()) teleport->Destroy();
        return object->GetComponent<BossKingUnit>();
    }
    ~BossKingUnitTest() override {
        // Both are shared instances, so whatever a case changed in them would otherwise reach the
        // next test.
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    /// Lets the next attack step choose at once.
    void Ready() {
        // Puts the king back in its idle clip and both clocks well ahead, so a case can call the
        // attack step again and again without running frames in between.
        king->AniPlay(king->clip_name_idle);
        king->attackElapsedTime = 100.0f;
        king->globalCoolDownFlew = 5.0f;
    }
    MonsterStage stage{engine};
    DeadCountingCamp* counting = nullptr;
    BossKingUnit* king = nullptr;
};

TEST_F(BossKingUnitTest, PercentRollsOverTheRunningSums) {
    // The shipped king's first two attacks at 50 and 30: 80 to 99 repeat the attack chosen
    // last, the first when none was chosen yet.
    ASSERT_GE(king->attackList.size(), 2u);
    // With two entries the running sums are 50 and 50 + 30 = 80, which leaves 80 to 99 covered by
    // neither.
    king->attackList.resize(2);
    king->attackList[0].rate = 50;
    king->attackList[1].rate = 30;
    // The order is part of the case, because a roll of 80 or more depends on the choice before it.
    // The opening 80 has none before it and gives 0; the next 80 follows attack 1 and gives 1. The
    // rolls 49 and 50, and 79 and 80, lie on either side of the two sums.
    const std::pair<int, int> rolls[] = {{80, 0}, {50, 1}, {80, 1}, {99, 1}, {0, 0},
                                         {49, 0}, {79, 1}, {99, 1}};
    for (const auto& [roll, index] : rolls) {
        Ready();
        engine.GetRandom().Script({static_cast<double>(roll)});
        king->Update_BossKingAttack();
        EXPECT_EQ(king->curAttackIdx, index) << roll;
        EXPECT_EQ(king->clip_name_attack, index == 0 ? "attack_a" : "attack_b") << roll;
        EXPECT_EQ(king->attackType, index == 0 ? E_AttackType::NORMAL : E_AttackType::ATTACK_STRONG);
        EXPECT_TRUE(king->IsAniPlaying(king->clip_name_attack));
    }
}

TEST_F(BossKingUnitTest, AnEmptyListStaysIdleLoggedOnce) {
    king->attackList.clear();
    // Each of the three steps is free to attack and finds the list empty, so a message written per
    // step would be counted three times.
    for (int i = 0; i < 3; ++i) {
        Ready();
        king->Update_BossKingAttack();
    }
    EXPECT_TRUE(king->IsAniPlaying("idle"));
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("has no attacks") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(BossKingUnitTest, CoolDownModeTakesTheFirstReadyFromARandomStartWrapping) {
    king->eTypeBattle = E_TypeBattle::CoolDown;
    // The copy gives indexes 0 to 2 something to hold, enough to show both a skipped entry and the
    // wrap past the end.
    king->attackList.push_back(king->attackList[0]);
    struct Case {
        int start;
        std::vector<bool> ready;
        int chosen;
    } cases[] = {{0, {true, false, true}, 0}, {1, {true, false, true}, 2}, {2, {true, true, false}, 0}};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 3; ++i) {
            // In this mode the rate is a number of seconds, not a percent: an entry is ready once
            // its clock has reached 2, and 1.0 is half-way.
            king->attackList[i].rate = 2;
            king->attackList[i].coolDownFlew = c.ready[i] ? 2.0f : 1.0f;
        }
        Ready();
        engine.GetRandom().Script({static_cast<double>(c.start)});
        king->Update_coolDownBossKingAttack();
        EXPECT_EQ(king->curAttackIdx, c.chosen) << c.start;
        // Being chosen sends the entry's clock back to zero, so it has to cool down again.
        EXPECT_EQ(king->attackList[static_cast<std::size_t>(c.chosen)].coolDownFlew, 0.0f);
    }
}

TEST_F(BossKingUnitTest, CoolDownClocksRunThroughTheEntranceAndWhileItWalks) {
    king->eTypeBattle = E_TypeBattle::CoolDown;
    king->moveBoss = true;
    king->statData.MoveSpeed(1.0f);
    // The entrance ends between 3.2 and 3.5 seconds, so this stops just short of its end.
    Advance(3.2);
    ASSERT_TRUE(king->IsAniPlaying("entrance"));
    EXPECT_NEAR(king->attackList[1].coolDownFlew, 3.2f, 0.05f) << "the entrance counts toward the first attack";
    Advance(0.3); // the rest of the entrance
    const float x = king->GetTransform().Position().x;
    // Zeroing the clocks makes the next reading the walking time alone, without the seconds
    // gathered in the entrance.
    for (RateShotSet& entry : king->attackList)
        entry.coolDownFlew = 0.0f;
    Advance(2.0);
    // At speed 1 two seconds cover about 2 units to the left; the check leaves half a unit of
    // slack.
    EXPECT_LT(king->GetTransform().Position().x, x - 1.5f) << "it walked";
    EXPECT_NEAR(king->attackList[1].coolDownFlew, 2.0f, 0.05f);
}

TEST_F(BossKingUnitTest, IdleFollowsTheEntranceUnlessDead) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dies" : "lives");
        BossKingUnit* unit = ShippedKing();
        unit->gm = stage.gm;
        unit->moveBoss = false; // standing: a walking king takes up its walk clip the frame after
        unit->GetTransform().SetLocalPosition({30, 0, 0});
        engine.Frame();
        EXPECT_TRUE(unit->IsAniPlaying("entrance"));
        EXPECT_EQ(unit->unitType2, E_UnitType2::BOSS_KING);
        EXPECT_EQ(unit->monType, E_MonType::BOSS);
        Advance(3.2);
        EXPECT_TRUE(unit->IsAniPlaying("entrance")) << "the frame step leaves it be";
        // The flag is set directly, without taking hit points, so what is seen is just the step
        // that follows the entrance: it must not put a dead king into idle.
        if (dies) unit->isDead = true;
        Advance(0.3);
        EXPECT_EQ(unit->IsAniPlaying("idle"), !dies);
    }
}

TEST_F(BossKingUnitTest, OnlyDamageOptionsRunAndADeadHeroFreezesItsHitPoints) {
    engine::GameObject& shot = engine.CreateObject("Shot");
    // STUN comes before DAMAGE and KNOCKBACK after it, so the record shows that the others are
    // passed over and that the first one passed over does not end the run.
    for (E_HitOption kind : {E_HitOption::STUN, E_HitOption::DAMAGE, E_HitOption::KNOCKBACK})
        shot.AddComponent<KindProbe>().type = kind;
    king->Hited(&shot);
    EXPECT_EQ(KindProbe::ran, std::vector<E_HitOption>{E_HitOption::DAMAGE});
    KindProbe::ran.clear();
    // While this flag is set even the damage option is held back.
    king->isIgnore = true;
    king->Hited(&shot);
    EXPECT_TRUE(KindProbe::ran.empty());

    // With the hero dead the change is dropped whole: 1000 - 5000 would kill, yet 1000 stays.
    stage.hero_->isDead = true;
    king->SetHealthPoint(-5000);
    EXPECT_EQ(king->statData.HealthPoint(), 1000);
    EXPECT_FALSE(king->isDead);
}

TEST_F(BossKingUnitTest, TheBodyGreysInRealTimeAndRegainsItsSaturation) {
    GX::gd->stageMode = GameType::E_StageMode::EXTRA_DUNGEON_PREFAB; // the body stays
    engine.Frame();
    // The copied pointers keep the materials alive past the king, so they can still be read after
    // it is destroyed.
    const std::vector<engine::MaterialPtr> materials = king->cachedMats;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(king->originSaturation, 1.0f);
    king->SetHealthPoint(-5000);
    ASSERT_TRUE(king->isDead);
    engine.GetTime().SetTimeScale(2.0f);
    Advance(1.0);
    engine.GetTime().SetTimeScale(2.0f); // the death resets the game speed to 1
    // The saturation falls by a quarter per real second, 1 - 0.25 = 0.75. Counted in game time at
    // double speed it would be nearer 0.5.
    EXPECT_NEAR(king->currSaturation, 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_Sat"), king->currSaturation);
    // That makes 4.5 seconds in all, past the fourth second where 1 - 4 x 0.25 reaches 0. The last
    // step may overshoot by a frame's worth, hence the small negative bound.
    Advance(3.5);
    EXPECT_LE(king->currSaturation, 0.0f);
    EXPECT_GT(king->currSaturation, -0.02f) << "it stops once at or below 0";
    EXPECT_EQ(counting->dead, 1);
    EXPECT_TRUE(king) << "outside zone stages without destroyBoss the body stays";
    king->Owner().Destroy();
    engine.Frame();
    // Destroying the king puts the original saturation back on its material, so the grey does not
    // stay behind.
    EXPECT_EQ(materials[1]->GetFloat("_Sat"), 1.0f);
}

TEST_F(BossKingUnitTest, TheLastBossReportsLaterWithManyDungeonBoxes) {
    GX::gd->stageMode = GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
    engine.Frame();
    // Eight boxes hold the report back for 4.5 seconds and five for 3, so the limit lies somewhere
    // between those counts.
    for (const auto& [boxes, wait] : {std::pair{8, 4.5}, std::pair{5, 3.0}}) {
        SCOPED_TRACE(boxes);
        BossKingUnit* unit = ShippedKing();
        unit->gm = stage.gm;
        unit->camp = counting;
        unit->statData.MaxHealthPoint(10);
        unit->statData.HealthPoint(10);
        engine.Frame();
        // The two rounds share one camp, so its count starts again for each king.
        counting->dead = 0;
        GX::pd->list_dungeonBoxData.clear();
        // The entries are null because the number of boxes is what sets the wait here.
        for (int i = 0; i < boxes; ++i)
            GX::pd->list_dungeonBoxData.push_back(nullptr);
        unit->SetHealthPoint(-10);
        ASSERT_TRUE(unit->IsLastBoss());
        // The report must fall within a tenth of a second of the wait: with eight boxes, none at
        // 4.4 and one at 4.6.
        Advance(wait - 0.1);
        EXPECT_EQ(counting->dead, 0);
        Advance(0.2);
        EXPECT_EQ(counting->dead, 1);
    }
}

TEST_F(BossKingUnitTest, OnAZoneStageTheBodyGoesWithTheReport) {
    king->useOldBombEffect = true;
    engine.Frame();
    king->SetHealthPoint(-5000);
    engine.Frame();
    engine::GameObject* pack = stage.gm->shotLayer.Get()->FindChild("BombPack");
    ASSERT_TRUE(pack) << "the old explosion pack in place of the death effect";
    EXPECT_EQ(pack->GetComponent<BombPack>()->time, 3.0f);
    // A handle turns false once its object is destroyed, which a plain pointer could not show.
    engine::Handle<BossKingUnit> body = king;
    // Stops just before the 3 seconds of the pack, when the body still stands and all five effects
    // have been made.
    Advance(2.9);
    EXPECT_TRUE(body);
    EXPECT_EQ(pack->GetComponent<BombPack>()->effList.size(), 5u);
    Advance(0.2);
    EXPECT_EQ(counting->dead, 1);
    EXPECT_FALSE(body) << "a zone stage removes the body";
    EXPECT_FALSE(stage.gm->shotLayer.Get()->FindChild("BombPack")) << "the pack goes after its time";
}

} // namespace
} // namespace monster_test

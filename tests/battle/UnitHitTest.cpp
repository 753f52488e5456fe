/*
 * Follows a hit from the shot to its traces on the unit: damage roll, guards, hit points, label,
 * tint, push-back, death and gore. Some tests call one step of BaseUnit directly, others go
 * through ShotBase and its hit options, which end in the same hit-point change. Random draws are
 * scripted in the order the code consumes them, so one draw more or less shifts the meaning of all
 * that follow. Player settings and option tables are reached through the globals GX::pd and
 * GX::gd, and the tests change them in place.
 */
#include "UnitTestSupport.h"
#include "rules/RuleTypes.h"
#include "ui/HeroEffects.h"
#include "skills/HitOptionDamage.h"
#include "state/GX.h"
#include "engine/physics/BoxCollider2D.h"
#include "battle/GorePieces.h"
#include "battle/UIManager.h"
#include "support/JsonText.h"
#include <nlohmann/json.hpp>
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "engine/template/TemplateLibrary.h"

namespace battle_test {
namespace {

class UnitHitTest : public UnitTest {
protected:
    // Registered in the constructor, so every test of this fixture can spawn both bodies without
    // adding them first.
    UnitHitTest() {
        AddBodyTemplate("Test/Unit", "UnitLayer");
        AddBodyTemplate("Test/Mon", "MonsterLayer");
    }

    // Makes a unit with full hit points by writing the maximum first and then the current value.
    // The reference is valid only as long as the unit's object exists.
    BaseUnit& Unit(const char* path, float x, int dir, std::int64_t hp) {
        BaseUnit& u = Spawn(path, x, dir);
        u.statData.MaxHealthPoint(hp);
        u.statData.HealthPoint(hp);
        return u;
    }
};

// Amounts from 10,000 are divided by 10,000 and those from 100,000,000 by 100,000,000, with one
// decimal. The unit is chosen before rounding, so 99,999,999 reads 10000.0만 and not 1.0억. Negative
// amounts stay plain digits.
TEST(DamageLabelText, ShortFormsAboveTenThousandAndAHundredMillion) {
    struct Case {
        std::int64_t n;
        const char* text;
    } const cases[] = {
        {0, "0"},          {9'999, "9999"},           {-20'000, "-20000"},    {10'000, "1.0만"},
        {12'345, "1.2만"}, {99'999'999, "10000.0만"}, {100'000'000, "1.0억"}, {250'000'000, "2.5억"},
        // The text formatter rounds half away from zero, where printf would give "1.2".
        {12'500, "1.3만"},    {125'000'000, "1.3억"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaseUnit::DamageLabelText(c.n), c.text) << c.n;
}

TEST_F(UnitHitTest, LabelsFollowThePlayersSettingAndSleepMode) {
    BaseUnit& mon = Unit("Test/Mon", 0, -1, 100);
    BaseUnit& hero = Unit("Test/Unit", -1, 1, 100);
    BaseUnit& ally = Unit("Test/Unit", -1, 1, 100);
    ally.unitType = E_UnitType::FRIEND;
    PersistData& pd = GX::pd;

    // The critical flag, not the type passed in, turns this into a LabelCritical.
    mon.CreateLabel(LabelType::LabelHit, 12'345, true, &hero);
    mon.CreateLabel(LabelType::LabelMiss, 0, false);
    mon.CreateLabel(LabelType::LabelHit, 0, false);
    ASSERT_EQ(Shown().size(), 2u) << "a zero shows only as a miss";
    EXPECT_EQ(Shown()[0].type, LabelType::LabelCritical);
    EXPECT_EQ(Shown()[0].text, "1.2만");
    EXPECT_EQ(Shown()[1].type, LabelType::LabelMiss);
    EXPECT_EQ(Shown()[1].text, "");

    // Emptying the list makes the indices below count from this step's labels.
    FreeLabels();
    pd.DamagelabelOption = GameType::E_DamageLabelOption::ONLY_HERO;
    mon.CreateLabel(LabelType::LabelHit, 5, false, &ally);
    mon.CreateLabel(LabelType::LabelHit, 6, false, &hero);
    mon.CreateLabel(LabelType::LabelHit, 7, false);
    // ONLY_HERO drops the ally's 5 but keeps the hero's 6 and also the 7, which names no attacker.
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].text, "6");

    FreeLabels();
    pd.DamagelabelOption = GameType::E_DamageLabelOption::DONT_SEE;
    mon.CreateLabel(LabelType::LabelHit, 6, false, &hero);
    mon.CreateBlockLabel();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].type, LabelType::LabelBlock) << "block labels ignore DONT_SEE";

    FreeLabels();
    pd.DamagelabelOption = GameType::E_DamageLabelOption::SIMPLE;
    // Sleep mode overrides the label option and, unlike DONT_SEE, hides block labels as well.
    pd.aloneMode = 1;
    mon.CreateLabel(LabelType::LabelHit, 6, false, &hero);
    mon.CreateBlockLabel();
    EXPECT_TRUE(Shown().empty());
    pd.aloneMode = 0;
    mon.CreateLabel(LabelType::LabelHit, 6, false, &hero);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].motion, HitedLabel2::Motion::Simple);
}

TEST_F(UnitHitTest, HitPointsClampAndDeathReportsOnceAfterTheKnockDown) {
    BaseUnit& mon = Unit("Test/Mon", 0, -1, 100);
    mon.statData.HealthPoint(40);
    // SetHealthPoint takes a signed change, not a new value: 40 + 1,000 is cut to the maximum of
    // 100. The line above writes the stat directly and so bypasses this step.
    mon.SetHealthPoint(1'000);
    EXPECT_EQ(mon.statData.HealthPoint(), 100) << "a heal fills to the maximum exactly";
    mon.SetHealthPoint(-100);
    EXPECT_TRUE(mon.isDead);
    EXPECT_EQ(mon.statData.HealthPoint(), 0);
    EXPECT_TRUE(mon.isDieKnockdown);
    EXPECT_FALSE(mon.coll2d->Enabled()) << "no more hits or pushes";
    mon.SetHealthPoint(50);
    EXPECT_EQ(mon.statData.HealthPoint(), 0) << "a dead unit changes no more";

    const double diedAt = engine.GetTime().Now();
    // Taken while the unit still exists, because mon may not be touched after the frames below
    // remove it.
    const engine::Handle<BaseUnit> handle(&mon);
    RunUntil([&] { return !monsters->deaths.empty(); }, 2.0);
    ASSERT_EQ(monsters->deaths.size(), 1u);
    EXPECT_NEAR(monsters->deaths[0].second - diedAt, 1.0, 1.0 / 60 + 1e-6);
    engine.Frame();
    EXPECT_EQ(handle.Get(), nullptr) << "the body is removed";

    // Without the knock-down the report comes in the same frame; a second CoDie is ignored.
    BaseUnit& quick = Unit("Test/Mon", 2, -1, 10);
    quick.dieKnockDown = false;
    quick.isSummonUnit = true;
    // One summoned monster is on the count. It must drop to 0 exactly once, even though CoDie is
    // entered twice.
    gm->summonMonCount = 1;
    quick.SetHealthPoint(-10);
    EXPECT_EQ(monsters->deaths.size(), 2u);
    quick.CoDie();
    EXPECT_EQ(monsters->deaths.size(), 2u);
    EXPECT_EQ(gm->summonMonCount, 0);
}

TEST_F(UnitHitTest, HpBarShowsForThreeSecondsFromItsFirstChange) {
    engine.Frame(); // the stage manager starts as a test scene; units then see a stage in play
    gm->sceneType = GameType::E_SceneType::GAME_PLAY;
    BaseUnit& mon = Unit("Test/Mon", 0, -1, 200);
    mon.forceStop = true;
    engine.Frame(); // the start step attaches the bar, hidden
    ASSERT_TRUE(mon.hpBar);
    EXPECT_FALSE(mon.hpBar->ActiveSelf());
    EXPECT_NEAR(mon.hpBar->GetTransform().LocalPosition().y, 1.1f, 1e-5f) << "body height + 0.1";
    mon.AttachHpBar("HpBar", false);
    EXPECT_EQ(mon.Owner().ChildCount(), 1u) << "no second bar";

    mon.SetHealthPoint(-50);
    EXPECT_TRUE(mon.hpBar->ActiveSelf());
    // The clip offset is the filled share minus 1: 150 / 200 - 1 = -0.25. A full bar is at 0 and
    // an empty one at -1.
    EXPECT_FLOAT_EQ(mon.hpClipX, -0.25f);
    Advance(2.0);
    // A change of 0 still counts as a change. If it restarted the timer, the bar would stay until
    // 5 s, but it is gone at 3.05 s.
    mon.SetHealthPoint(0);
    Advance(1.05);
    EXPECT_FALSE(mon.hpBar->ActiveSelf()) << "later changes do not extend the 3 s";

    mon.statData.MaxHealthPoint(0);
    mon.SetHealthPoint(0);
    EXPECT_FLOAT_EQ(mon.hpClipX, -1.0f) << "a maximum of 0 shows an empty bar";
}

TEST_F(UnitHitTest, DamageTintLastsTwoStepsAndIgnoresASecondTint) {
    BaseUnit& mon = Unit("Test/Mon", 0, -1, 100);
    mon.forceStop = true;
    mon.originColor = {0.1f, 0.1f, 0.1f, 0};
    mon.SetDamageColor({0.5f, 0.4f, 0.3f, 1});
    EXPECT_FLOAT_EQ(mon.currentColor.g, 0.4f);
    // Only red, green and blue come from the tint; alpha stays that of originColor, here 0.
    EXPECT_FLOAT_EQ(mon.currentColor.a, 0.0f);
    engine.Frame();
    mon.SetDamageColor({1, 1, 1, 1});
    EXPECT_FLOAT_EQ(mon.currentColor.g, 0.4f) << "ignored while tinted";
    // The second step restores the colour, so the ignored tint did not restart the count either.
    engine.Frame();
    EXPECT_FALSE(mon.bDamageColored);
    EXPECT_FLOAT_EQ(mon.currentColor.g, 0.1f);
}

TEST_F(UnitHitTest, DivineGuardTakesItsShareAndARaiseDoesNotExtendIt) {
    BaseUnit& unit = Unit("Test/Unit", 0, 1, 10'000);
    unit.SetDivine(2.0f, 30, false, 1.0f);
    ASSERT_TRUE(unit.cDivineGuard);
    const BoneGuard* effect = unit.cDivineGuard->GetComponent<BoneGuard>();
    ASSERT_NE(effect, nullptr) << "the guard template carries its effect";
    ASSERT_TRUE(effect->bone_animation);
    EXPECT_EQ(effect->bone_animation->CurrentClip(), "guard_start");
    // 30 % of 1,001 is 300.3. The guard takes 300 and the fraction stays with the unit, leaving
    // 701.
    EXPECT_EQ(unit.GetDivineGuardDamage(1'001), 701);
    Advance(1.0);
    // Raises the share from 30 to 50 while the first guard runs. The 5 s are not adopted: the
    // guard ends 2 s after it began, before the 2.05 s reached below.
    unit.SetDivine(5.0f, 50, false, 1.0f);
    unit.SetDivine(5.0f, 20, false, 1.0f);
    EXPECT_EQ(unit.GetDivineGuardDamage(1'000), 500) << "the larger share stays";
    Advance(1.05);
    EXPECT_FALSE(unit.cDivineGuard);
    EXPECT_EQ(unit.GetDivineGuardDamage(1'000), 1'000);

    unit.SetDivine(1.0f, 30, true, 1.0f);
    ASSERT_TRUE(unit.cDivineGuard);
    EXPECT_FALSE(unit.cDivineGuard->GetComponent<BoneGuard>()->bone_animation->IsPlaying()) << "no effect asked";
    // Lets the 1 s guard run out, so the sleep-mode call starts with no guard in place.
    Advance(1.05);

    GX::pd->aloneMode = 1;
    unit.SetDivine(2.0f, 30, false, 1.0f);
    EXPECT_EQ(unit.GetDivineGuardDamage(1'000), 1'000) << "in sleep mode no guard object takes a share";
}

TEST_F(UnitHitTest, DamageStepTakesTheDivineGuardsShareAndShowsTheBlockLabel) {
    BaseUnit& attacker = Unit("Test/Mon", 1, -1, 100);
    BaseUnit& ally = Unit("Test/Unit", 0, 1, 100'000);
    ally.unitType = E_UnitType::FRIEND;
    attacker.statData.AttackPoint(1'000);
    ally.SetDivine(5.0f, 30, false, 1.0f);
    FreeLabels();
    engine.GetRandom().Script({0, 100}); // hit, no critical
    auto& shot = gm->shotLayer->AddChild("Shot").AddComponent<ShotBase>();
    // Calls the damage step without firing the shot. The guard keeps 30 % of 1,000, and its block
    // label is made before the label with the remaining 700.
    shot.OptionDamage(&ally, &attacker, 100, 100);
    EXPECT_EQ(ally.statData.HealthPoint(), 100'000 - 700);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].type, LabelType::LabelBlock);
    EXPECT_EQ(Shown()[1].text, "700");
}

TEST_F(UnitHitTest, PushBackKeepsCompanionsInsideTheLeftBoundUnlessTheMapIsBlocked) {
    BaseUnit& ally = Unit("Test/Unit", -0.95f, 1, 100);
    ally.unitType = E_UnitType::FRIEND;
    ally.DamagedStep(2);
    EXPECT_FLOAT_EQ(ally.GetTransform().LocalPosition().x, -1.0f) << "0.1 / 2 back";
    // A full step would end at -1.1, so the bound holds the unit at -1.0.
    ally.DamagedStep(1);
    EXPECT_FLOAT_EQ(ally.GetTransform().LocalPosition().x, -1.0f);
    gm->bMapBlock = true;
    // The argument divides the 0.1 step, yet 0 is accepted and gives the whole step. With the map
    // blocked the left bound no longer applies.
    ally.DamagedStep(0);
    EXPECT_FLOAT_EQ(ally.GetTransform().LocalPosition().x, -1.1f);

    BaseUnit& mon = Unit("Test/Mon", -5, 1, 100);
    gm->bMapBlock = false;
    mon.DamagedStep(1);
    EXPECT_FLOAT_EQ(mon.GetTransform().LocalPosition().x, -5.1f) << "monsters have no bound";
    // Bosses are not pushed at all, so the position from the previous step remains.
    mon.monType = E_MonType::BOSS;
    mon.DamagedStep(1);
    EXPECT_FLOAT_EQ(mon.GetTransform().LocalPosition().x, -5.1f);
}

TEST_F(UnitHitTest, HitRunsHookAndOptionsUntilTheUnitDiesAndNothingWhenIgnored) {
    Library().Add("Test/Double", testing_support::ParseJson(R"({
        "name": "Double",
        "components": [{"type": "AttackShot", "isDamageColor": true}, {"type": "HitOptionDamage"},
                       {"type": "HitOptionDamage"}]
    })"));
    BaseUnit& hero = Unit("Test/Unit", 0, 1, 100);
    // 100 attack against 50 hit points: the first of the two damage options already kills.
    hero.statData.AttackPoint(100);
    BaseUnit& mon = Unit("Test/Mon", 0.6f, -1, 50);
    int hooks = 0;
    mon.onHitedCallBack = [&](BaseUnit*) { ++hooks; };
    engine::GameObject& shot = engine.Instantiate(*Library().Find("Test/Double"), gm->shotLayer.Get());
    shot.GetComponent<ShotBase>()->owner = &hero;

    // An ignored unit leaves Hited before the hook, the tint and the damage options.
    mon.isIgnore = true;
    mon.Hited(&shot);
    EXPECT_EQ(hooks, 0);
    EXPECT_FALSE(mon.bDamageColored);
    EXPECT_EQ(mon.statData.HealthPoint(), 50);

    mon.isIgnore = false;
    // Two landing hits without criticals, each with the jitter of its label.
    engine.GetRandom().Script({0, 100, 0, 0, 100, 0});
    mon.Hited(&shot);
    EXPECT_EQ(hooks, 1);
    EXPECT_TRUE(mon.bDamageColored);
    EXPECT_TRUE(mon.isDead);
    // Each option would use three draws: hit, critical and label jitter. Three of six left means
    // only one option ran.
    EXPECT_EQ(engine.GetRandom().ScriptLeft(), 3u) << "the second option does not run on a dead unit";
    // The unused draws would otherwise feed whatever asks for a random number next.
    engine.GetRandom().ClearScript();
}

TEST_F(UnitHitTest, InstantShotHitsTheTargetTheSegmentOrBothAtTheSplashRate) {
    BaseUnit& hero = Unit("Test/Unit", 0, 1, 100);
    hero.statData.AttackPoint(1'000);
    struct Case {
        int hitType;
        std::int64_t targetLoss, nearLoss, farLoss;
    } const cases[] = {
        {0, 1'000, 0, 0},     // single: the target only
        {1, 1'000, 1'000, 0}, // explosion: every unit on the 1.5 long segment around the target
        {2, 1'000, 500, 0},   // splash: the others at 50 %
    };
    for (const Case& c : cases) {
        // The segment covers 2 - 0.75 = 1.25 to 2.75. The near body begins at 2.9 - 0.5 = 2.4 and
        // is touched; the far one begins at 4.0 and is not.
        BaseUnit& target = Unit("Test/Mon", 2, -1, 10'000);
        BaseUnit& near = Unit("Test/Mon", 2.9f, -1, 10'000);
        BaseUnit& far = Unit("Test/Mon", 4.5f, -1, 10'000);
        engine::Json instant = testing_support::ParseJson(R"({
            "name": "Instant",
            "components": [{"type": "AttackShot", "shotType": 0, "hitRange": 1.5},
                           {"type": "HitOptionDamage"}]
        })");
        instant["components"][0]["hitType"] = c.hitType;
        // Registered again under the same name in each round, so the lookup below has to come
        // after it to get this round's hitType.
        Library().Add("Test/Instant", instant);
        engine::GameObject* made = hero.CreateShot(Library().Find("Test/Instant"));
        engine.GetRandom().Script({0, 0, 0, 100, 0, 100, 0, 100}); // scatter, then hit rolls
        // The hit lands inside this call, since no frame runs before the hit points are compared.
        made->GetComponent<ShotBase>()->Fire(&hero, &target.Owner());
        engine.GetRandom().ClearScript();
        EXPECT_EQ(10'000 - target.statData.HealthPoint(), c.targetLoss) << c.hitType;
        EXPECT_EQ(10'000 - near.statData.HealthPoint(), c.nearLoss) << c.hitType;
        EXPECT_EQ(10'000 - far.statData.HealthPoint(), c.farLoss) << c.hitType;
        // The next round places its three units on the same spots, so these must be gone first.
        for (BaseUnit* u : {&target, &near, &far})
            u->Owner().Destroy();
        engine.Frame();
        EXPECT_EQ(gm->shotLayer->ChildCount(), 0u) << "the shot frees itself";
    }
}

TEST_F(UnitHitTest, HitEffectsEndWithAPlayOnceClipOrAfterTheirTimeAndNotInSleepMode) {
    Library().Add("Test/Boom", testing_support::ParseJson(R"({
        "name": "Boom",
        "components": [{"type": "FrameAnimator", "defaultClip": "boom",
                        "clips": [{"name": "boom", "length": 0.3}]}]
    })"));
    Library().Add("Test/Still", engine::Json{{"name", "Still"}});
    BaseUnit& hero = Unit("Test/Unit", 0, -1, 100);
    auto& shot = gm->shotLayer->AddChild("Shot").AddComponent<ShotBase>();
    shot.SetGameManager(&hero);
    shot.owner = &hero;
    shot.hitEff_destroyTime = 1.0f;
    // The shot is itself the first child of the layer, so it is subtracted, and the effects start
    // at Child(1).
    auto effects = [&] { return gm->shotLayer->ChildCount() - 1; };

    shot.PlayHitEffect({1, 2, 5}, 2.0f, engine::TemplateRef("Test/Still"), {});
    ASSERT_EQ(effects(), 1u);
    const engine::Transform& still = gm->shotLayer->Child(1)->GetTransform();
    EXPECT_FLOAT_EQ(still.Position().z, -3.0f) << "no target: drawn at depth -3";
    EXPECT_FLOAT_EQ(still.LocalScale().x, -2.0f) << "mirrored by the owner's facing";
    shot.targetUnit = &hero.Owner();
    shot.PlayHitEffect({1, 2, 5}, 1.0f, engine::TemplateRef("Test/Boom"), {});
    ASSERT_EQ(effects(), 2u);
    // With a target the given depth is kept less 0.01: 5 - 0.01 = 4.99.
    EXPECT_FLOAT_EQ(gm->shotLayer->Child(2)->GetTransform().Position().z, 4.99f);
    // 0.4 s is past the 0.3 s clip but short of the 1 s destroy time, so only the still copy is
    // left. The next 0.7 s bring it to 1.1 s.
    Advance(0.4);
    EXPECT_EQ(effects(), 1u) << "the play-once clip ended its copy";
    Advance(0.7);
    EXPECT_EQ(effects(), 0u) << "the still copy went after its destroy time";

    GX::pd->aloneMode = 1;
    shot.PlayHitEffect({1, 2, 5}, 1.0f, engine::TemplateRef("Test/Boom"), {});
    EXPECT_EQ(effects(), 0u);
}

TEST_F(UnitHitTest, SummonHealOfTheHeroIsNotCutTo32Bits) {
    BaseUnit& hero = Unit("Test/Unit", 0, 1, 10'000'000'000);
    // Starting at 1 leaves room for the whole heal. Half of 10,000,000,000 is 5,000,000,000, which
    // cut to 32 bits would be 705,032,704.
    hero.statData.HealthPoint(1);
    gm->cHero = &hero;
    auto row = std::make_shared<CTimeStatData>();
    row->stat_uid = "blood_sucking";
    row->incidenceRate = 100;
    row->target = "hero";
    row->option_value_1 = 50;
    GX::gd->summon_skill_effectList.push_back(row);
    auto& shot = gm->shotLayer->AddChild("Shot").AddComponent<ShotBase>();
    shot.gm = gm;
    // A roll of 10 lies under the row's rate of 100, so the effect takes place.
    engine.GetRandom().Script({10});
    shot.CheckOptionEffectSummon(nullptr);
    EXPECT_EQ(hero.statData.HealthPoint(), 1 + 5'000'000'000);
}

TEST_F(UnitHitTest, HeroReflectsTheDamageBeforeBlockAndDivineGuard) {
    BaseUnit& hero = Unit("Test/Unit", 0, 1, 100'000);
    BaseUnit& mon = Unit("Test/Mon", 1, -1, 100'000);
    mon.statData.AttackPoint(1'000);
    hero.isBlock = true;
    hero.statData.BlockRate(100);
    GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::REFLECTION_DAMAGE_RATE)] = 10;
    auto& shot = gm->shotLayer->AddChild("Shot").AddComponent<ShotBase>();
    engine.GetRandom().Script({0, 100, 0}); // hit, no critical, block
    shot.OptionDamage(&hero, &mon, 100, 100);
    // Taken from the full 1,000. Reflected after the block, 10 % of the remaining 300 would be
    // only 30.
    EXPECT_EQ(mon.statData.HealthPoint(), 100'000 - 100) << "10 % of 1,000";
    EXPECT_EQ(hero.statData.HealthPoint(), 100'000 - 300) << "the block takes 70 %";
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(UnitHitTest, LabelsAndGoreComeFromThePoolsAndGoBackWhenTheyEnd) {
    BaseUnit& mon = Unit("Test/Mon", 0, -1, 100);
    for (int i = 0; i < 5; ++i)
        mon.CreateLabel(LabelType::LabelHit, 10 + i, false);
    // Amounts 10 to 13 are kept and 14 is dropped, so the last text is 13.
    ASSERT_EQ(Shown().size(), 4u) << "four labels wait; the fifth hit shows none";
    EXPECT_EQ(Shown()[3].text, "13");
    Advance(0.7);
    EXPECT_TRUE(Shown().empty());
    // Finished labels return as children of their pool node rather than being destroyed.
    EXPECT_EQ(pool->labelPoolList["LabelHit"]->ChildCount(), 4u);

    engine::GameObject& node = pool->Owner().AddChild("MeatPiece");
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& piece = node.AddChild("MeatPiece");
        piece.AddComponent<MeatPiece>();
        piece.SetActive(false);
    }
    // Runs after the node and its two inactive pieces exist, so that the pool can pick them up.
    pool->InitPool();
    // Asks for one piece more than the pool holds, which empties the node and forces a copy.
    mon.CreateMeat(3);
    EXPECT_EQ(node.ChildCount(), 0u);
    ASSERT_EQ(gm->actingLayer->ChildCount(), 3u) << "the third piece is a copy of the cached template";
    Advance(2.1);
    EXPECT_EQ(node.ChildCount(), 3u) << "every piece joins the pool of its name, the copy too";
    EXPECT_FALSE(node.Child(0)->ActiveSelf());
    EXPECT_EQ(gm->actingLayer->ChildCount(), 0u);
}

} // namespace
} // namespace battle_test

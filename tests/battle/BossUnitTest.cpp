// Boss attack choice by weight and by cool-down, and the one-time teleport.

#include "MonsterStageSupport.h"
#include "battle/EliteUnit.h"
#include "battle/TeleportOption.h"
#include "engine/render/Renderers.h"
#include "support/EngineTest.h"
#include <nlohmann/json.hpp>
#include "data/GameData.h"
#include "engine/template/TemplateLibrary.h"
#include "state/PersistData.h"

namespace monster_test {
namespace {

// Each case gets a fresh M_201 boss with 1000 hit points in a built stage. The boss has not lived
// through a frame yet, so cases that call its methods directly see it before its start step, and
// the tint case runs that step itself.
class BossUnitTest : public testing_support::EngineTest {
protected:
    BossUnitTest() {
        ResetHolders();
        RegisterTypes();
        stage.Build();
        engine.Frame();
        engine::GameObject* object = engine::TemplateLibrary::Of(engine).Instantiate(
            "Prefabs/Unit/Monster/M_201/M_201", stage.layers[2]);
        boss = object->GetComponent<BossUnit>();
        boss->gm = stage.gm;
        boss->statData.MaxHealthPoint(1000);
        boss->statData.HealthPoint(1000);
    }
    ~BossUnitTest() override {
        // These instances are shared between tests, so they are dropped here to keep one case's
        // state out of the next.
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    MonsterStage stage{engine};
    BossUnit* boss = nullptr;
};

// The running sums are 70, 90 and 100. A roll of 69 is the last for the first attack, while 70 and
// 90 are the first rolls of the second and third.
TEST_F(BossUnitTest, WeightsSeventyTwentyTenPickByTheRoll) {
    struct Case {
        int roll;
        const char* shot;
        E_AttackType type;
    } cases[] = {{69, "Prefabs/Shot/Fall/attack_fall", E_AttackType::NORMAL},
                 {70, "Prefabs/Shot/Pad/attack_pad", E_AttackType::ATTACK_STRONG},
                 {90, "Prefabs/Shot/Pass/attack_pass", E_AttackType::ATTACK_UNABLE_GUARD}};
    for (const Case& c : cases) {
        engine.GetRandom().Script({static_cast<double>(c.roll)});
        boss->SetAttackStyle();
        EXPECT_EQ(boss->template_shot.Path(), c.shot) << c.roll;
        EXPECT_EQ(boss->attackType, c.type) << c.roll;
    }
    // A chosen attack without a template keeps the previous one.
    boss->attack_set.prefab_attack_b = engine::TemplateRef();
    // A roll of 75 lands in 70 to 89, the range of the attack that has just lost its template. The
    // type therefore stays as the last case, roll 90, left it.
    engine.GetRandom().Script({75});
    boss->SetAttackStyle();
    EXPECT_EQ(boss->attackType, E_AttackType::ATTACK_UNABLE_GUARD);
}

TEST_F(BossUnitTest, ABossThatTintsTheBackgroundShowsItsThirdLayerInItsColour) {
    engine::GameObject& bg = engine.CreateObject("ThirdBg");
    auto& sprite = bg.AddComponent<engine::SpriteRenderer>();
    // The layer starts hidden, so finding it active afterwards shows that the boss switched it on.
    bg.SetActive(false);
    stage.gm->thirdaryBg = &bg;
    boss->useBgColor = true;
    boss->bossBgColor = {0.5f, 0.1f, 0.2f, 1.0f};
    engine.Frame(); // the boss's start step
    EXPECT_TRUE(bg.ActiveSelf());
    EXPECT_EQ(sprite.color, (engine::Color{0.5f, 0.1f, 0.2f, 1.0f}));
}

TEST_F(BossUnitTest, CoolDownModeStartsWithAttackAAndKeepsTheGlobalGap) {
    // In cool-down mode these rates are seconds: a needs 3, b needs 2 and c needs 50, which keeps
    // c out of this case.
    boss->attack_set.shot_rate_attack_a = 3;
    boss->attack_set.shot_rate_attack_b = 2;
    boss->attack_set.shot_rate_attack_c = 50;
    // Attack a has its full 3 of 3 seconds and the other two have none, so a is the one that can
    // be chosen.
    boss->attack_set.coolDownFlew = {3.0f, 0.0f, 0.0f}; // the start step's clock of a
    boss->globalCoolDownFlew = 1.0f;
    ASSERT_TRUE(boss->IsReadyToShot());
    boss->SetAttackStyleCoolDown();
    EXPECT_EQ(boss->attackType, E_AttackType::NORMAL) << "attack a first";
    // Choosing a restarts its clock, and with b at 0 of 2 nothing is ready any more.
    EXPECT_EQ(boss->attack_set.coolDownFlew[0], 0.0f);
    EXPECT_FALSE(boss->IsReadyToShot()) << "b waits its own 2 s";
    // No frames run here, so b's clock is moved by hand. At 2 of 2 seconds it is ready, while a
    // stands at 0 of 3.
    boss->attack_set.coolDownFlew[1] = 2.0f;
    boss->SetAttackStyleCoolDown();
    EXPECT_EQ(boss->attackType, E_AttackType::ATTACK_STRONG);
}

TEST_F(BossUnitTest, TheTeleportTakesTheFirstFallToItsPercentAKillingBlowIncluded) {
    // The option is added with its default settings, which give the 30 percent, the 10 units and
    // the 3 seconds checked below.
    auto& teleport = boss->Owner().AddComponent<TeleportOption>();
    const float startX = boss->GetTransform().LocalPosition().x;
    boss->SetHealthPoint(-5000); // a killing blow
    EXPECT_FALSE(boss->isDead);
    // The blow would take 1000 to -4000. The teleport sets the hit points to 30 percent of the
    // maximum instead, 300 of 1000.
    EXPECT_EQ(boss->statData.HealthPoint(), 300);
    EXPECT_TRUE(boss->isIgnore);
    EXPECT_TRUE(teleport.bTeleported);
    EXPECT_FLOAT_EQ(boss->GetTransform().LocalPosition().x, startX + 10.0f);
    EXPECT_EQ(boss->statData.MoveSpeed(), 0.0f) << "no linked object: it stands";
    const double t = engine.GetTime().Now();
    // The boss ignores hits for 3 seconds after the teleport: still at 2.9, no longer at 3.1.
    stage.RunUntil(t + 2.9);
    EXPECT_TRUE(boss->isIgnore);
    stage.RunUntil(t + 3.1);
    EXPECT_FALSE(boss->isIgnore);

    boss->SetHealthPoint(-100); // 200 / 1000: a second fall below does not teleport again
    EXPECT_EQ(boss->statData.HealthPoint(), 200);
    // With the one teleport used up, taking the last 200 kills as usual.
    boss->SetHealthPoint(-200);
    EXPECT_TRUE(boss->isDead);
}

// The share is cut to a whole percent before it is compared: 309 of 1000 is 30.9, which counts as
// 30 and teleports, while 310 gives 31 and does not.
TEST_F(BossUnitTest, ThirtyPointNinePercentTeleportsThirtyOneDoesNot) {
    for (const auto& [hp, expected] : {std::pair<std::int64_t, bool>{309, true}, {310, false}}) {
        // Each round needs a new boss, because a teleport that has fired does not fire again.
        auto& object = *engine::TemplateLibrary::Of(engine).Instantiate("Prefabs/Unit/Monster/M_201/M_201",
                                                                        stage.layers[2]);
        auto* unit = object.GetComponent<BossUnit>();
        auto& teleport = object.AddComponent<TeleportOption>();
        unit->statData.MaxHealthPoint(1000);
        unit->statData.HealthPoint(1000);
        // The argument is a change, not a new value: for 309 it is 309 - 1000 = -691.
        unit->SetHealthPoint(hp - 1000);
        EXPECT_EQ(teleport.bTeleported, expected) << hp;
    }
}

TEST_F(BossUnitTest, AnEquippedEliteWaitsEachClipPlusTheAttackDelayInTurn) {
    engine::Json clips = engine::Json::array();
    // The two attack clips differ in length, 1.2 and 0.8 seconds, so the wait tells which of them
    // was played.
    for (const auto& [name, length] :
         {std::pair<const char*, double>{"idle", 1.0}, {"attack_a", 1.2}, {"attack_b", 0.8}})
        clips.push_back({{"name", name}, {"length", length}, {"frames", {name}}});
    // Here clip_name is a number that picks an attack clip: 0 becomes attack_a and 1 attack_b, as
    // the name list shows after the start step.
    engine::Json equip = {{"type", "BoneEquip"},
                          {"shot_attack",
                           {{{"prefab_shot", "Prefabs/Shot/Instant/attack_normal"}, {"clip_name", 0}},
                            {{"prefab_shot", "Prefabs/Shot/Instant/attack_splash"}, {"clip_name", 1}}}}};
    engine::Json elite = {
        {"name", "Elite"},
        {"layer", "MonsterLayer"},
        {"components",
         {{{"type", "EliteUnit"}, {"template_shot", "Prefabs/Shot/Instant/attack_normal"}}, equip}},
        {"children",
         {{{"name", "Body"},
           {"components", {{{"type", "FrameAnimator"}, {"defaultClip", "idle"}, {"clips", clips}}}}}}}};
    // The template must be in the library before it can be instantiated by its path.
    engine::TemplateLibrary::Of(engine).Add("Test/Elite", elite);
    auto* unit = engine::TemplateLibrary::Of(engine)
                     .Instantiate("Test/Elite", stage.layers[2])
                     ->GetComponent<EliteUnit>();
    // The flag is already set before the first frame, ahead of the step that loads the equipment.
    ASSERT_TRUE(unit->useBoneEquip);
    unit->statData.AttackDelay(2.0f);
    unit->statData.AttackSpeed(1.0f);
    // The limit lies far above both waits, so it does not cut them short.
    unit->maxAttackDelay = 20.0f;
    unit->forceStop = true; // held: only the calls below attack
    engine.Frame();         // the start step loads the equipment
    ASSERT_EQ(unit->attack_clip_nameList, (std::vector<std::string>{"attack_a", "attack_b"}));
    // Each wait is the clip's length plus the 2 second delay: 1.2 + 2 = 3.2 for attack_a, then 0.8
    // + 2 = 2.8 for attack_b. The order shows that the two attacks take turns.
    for (const float wait : {3.2f, 2.8f}) {
        const double start = engine.GetTime().Now();
        ASSERT_TRUE(unit->AttackAuto());
        EXPECT_FALSE(unit->AttackAuto()) << "one attack at a time";
        stage.RunUntil(start + wait - 0.05);
        EXPECT_TRUE(unit->bAttackDelaying) << wait;
        stage.RunUntil(start + wait + 0.05);
        EXPECT_FALSE(unit->bAttackDelaying) << wait;
    }
}

} // namespace
} // namespace monster_test

// The HUD gauges on the virtual clock: the segmented monster gauge, the hero HP fill
// and its tween, and the monster bar shown by hits.
#include "BattleTestSupport.h"
#include "battle/MonCamp.h"
#include "battle/PartialUIBtnStatDecrease.h"
#include "battle/UIHpGage.h"
#include "battle/UIManager.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/BuffIconManager.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"

namespace battle_test {
namespace {

// Feeds HP values into the HUD's gauges and reads fills, colours, counters and visibility as the
// virtual clock runs. The constructor builds one monster bar, registers it as both monHp and
// cHpGage, and leaves it hidden so that a hit has to show it. CalcGage sets the starting fill and
// the counter at once and lets tweens carry the fill to its end, so tests read once before and
// once after Settle. The later tests cover the rows of buff icons for monsters and bosses and the
// warning shown when the hero's points fall short.
class HudGaugeTest : public BattleTest {
protected:
    HudGaugeTest() {
        engine::GameObject& bar = engine.CreateObject("MonHp");
        hud->monHp = &bar;
        gauge = &bar.AddComponent<UIHpGage>();
        gauge->txt_num = &bar.AddChild("num").AddComponent<engine::Label>();
        gauge->spr_fg = &bar.AddChild("fg").AddComponent<engine::Sprite>();
        gauge->spr_mg = &bar.AddChild("mg").AddComponent<engine::Sprite>();
        gauge->spr_bg = &bar.AddChild("bg").AddComponent<engine::Sprite>();
        hud->cHpGage = gauge;
        hud->txt_mon_name = &bar.AddChild("name").AddComponent<engine::Label>();
        bar.SetActive(false);
    }
    void Settle() {
        // One second is long enough for the gauge's fill tweens to end.
        const double until = engine.GetTime().Now() + 1.0;
        AdvanceTo(until);
    }
    UIHpGage* gauge = nullptr;
};

TEST_F(HudGaugeTest, SegmentedGaugeLayersFillsAndCounter) {
    struct Case {
        // cur is the HP after the hit and point the signed change, so the HP before it was cur -
        // point.
        std::int64_t cur, max, point;
        std::int64_t layerSize;
        float fillFrom, fillTo;
        const char* counter;
    } const cases[] = {
        {9999, 9999, 0, 9999, 1.0f, 1.0f, "x1"},
        {10000, 10000, 0, 2000, 1.0f, 1.0f, "x5"},
        {999990, 999999, 0, 99999, 1.0f, 1.0f, "x10"}, // 10 layers of 99,999 and 9 HP above
        // full HP shows the top layer full, not an empty bar of the next one
        {1000000, 1000000, 0, 20000, 1.0f, 1.0f, "x50"},
        {995000, 1000000, -5000, 20000, 1.0f, 0.75f, "x50"},
        {980000, 1000000, -15000, 20000, 1.75f, 1.0f, "x49"},
        // more layers than HP: layers of 1 HP instead of a division by 0
        {3, 3, 0, 1, 1.0f, 1.0f, "x3"},
    };
    for (const Case& c : cases) {
        // For a small maximum splitHp10k is the number of layers: 9,999 with 1 gives one layer of
        // 9,999, while 3 with 5 would give layers of 0 HP and falls back to 1.
        gauge->splitHp10k = c.max == 3 ? 5 : 1;
        gauge->CalcGage(c.cur, c.max, c.point);
        EXPECT_EQ(gauge->max_hp_num, c.layerSize) << c.cur;
        // A start above 1 means the hit crossed into the layer below. 980,000 after 995,000 starts
        // at 1 + 15,000 / 20,000 = 1.75, which a sprite shows as 1. For 995,000 the end is 15,000
        // / 20,000 = 0.75 in layer 50.
        EXPECT_FLOAT_EQ(gauge->spr_fg->fillAmount, std::min(1.0f, c.fillFrom)) << c.cur;
        EXPECT_EQ(gauge->txt_num->text, c.counter) << c.cur;
        Settle();
        EXPECT_NEAR(gauge->spr_fg->fillAmount, c.fillTo, 1e-4f) << c.cur;
        // The middle sprite may lag behind the front one but must end at the same fill.
        EXPECT_NEAR(gauge->spr_mg->fillAmount, c.fillTo, 1e-4f) << c.cur;
    }
    gauge->CalcGage(0, 1000000, -20000);
    EXPECT_EQ(gauge->curIdx, 0);
    EXPECT_EQ(gauge->colorIdx, 0) << "reset at HP 0";
}

TEST_F(HudGaugeTest, ColoursCycleAtEachLayerAndTheLastLayerShowsTheBackground) {
    gauge->CheckColor(5); // nothing before a first CalcGage

    EXPECT_EQ(gauge->colorIdx, 0);
    gauge->CalcGage(50, 50, 0); // 1 layer of 50
    // The new split applies from the next CalcGage on, which gives 50 / 5 = 10 HP for a layer.
    gauge->splitHp10k = 5;      // layers of 10
    const engine::Color fg[] = {gauge->fg1_color, gauge->fg2_color, gauge->fg3_color, gauge->fg4_color,
                                gauge->fg5_color};
    int k = 0;
    // Every step of 10 HP uses up exactly one layer, so the front colour moves on by one. The
    // background already shows the colour of the layer below, which makes that layer appear as the
    // front one empties.
    for (std::int64_t cur : {50, 40, 30, 20}) {
        gauge->CalcGage(cur, 50, -10);
        EXPECT_FLOAT_EQ(gauge->spr_fg->color.r, fg[k % 5].r) << cur;
        EXPECT_FLOAT_EQ(gauge->spr_bg->color.g, fg[(k + 1) % 5].g) << cur;
        ++k;
    }
    // At 10 of 50 HP no layer lies beneath, so the background takes its own colour instead of the
    // next in the cycle.
    gauge->CalcGage(10, 50, -10);
    EXPECT_FLOAT_EQ(gauge->spr_bg->color.r, gauge->bg_color.r) << "the last layer";
    EXPECT_EQ(gauge->txt_num->text, "x1");
}

TEST_F(HudGaugeTest, HeroHpFillHoldsDuringItsTweenUnlessForced) {
    BaseUnit& hero = MakeUnit(E_UnitType::HERO, 1000);
    gm->cHero = &hero;
    auto& fill = engine.CreateObject("HpFill").AddComponent<engine::Sprite>();
    auto& label = engine.CreateObject("HpNum").AddComponent<engine::Label>();
    hud->spr_hp_fg = &fill;
    hud->txt_hp_num = &label;
    hero.statData.HealthPoint(500);
    // This call starts the tween that holds back the next unforced one.
    hud->SetUIHeroHpGage(false);
    EXPECT_EQ(label.text, "500/1000");
    // HP below zero must be shown as 0.
    hero.statData.HealthPoint(-5);
    hud->SetUIHeroHpGage(false);
    EXPECT_EQ(label.text, "500/1000") << "held by the running tween 111";
    // Forcing goes through while the tween is running, so an important change need not wait for it
    // to end.
    hud->SetUIHeroHpGage(true);
    EXPECT_EQ(label.text, "0/1000");
    AdvanceTo(0.5);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.0f);
}

TEST_F(HudGaugeTest, AHitShowsTheBarForThreeSecondsUnlessABossIsThere) {
    BaseUnit& mon = MakeUnit(E_UnitType::MONSTER, 5000);
    mon.statData.unitData->Name = "Slime";
    mon.statData.HealthPoint(4000);
    hud->CalcMonHpGage(&mon, -1000);
    EXPECT_TRUE(hud->monHp->ActiveSelf());
    EXPECT_EQ(hud->txt_mon_name->text, "Slime");
    EXPECT_EQ(gauge->txt_num->text, "x1");
    // The hit comes at time 0, so 2.9 and 3.1 lie on either side of the three-second limit.
    AdvanceTo(2.9);
    EXPECT_TRUE(hud->monHp->ActiveSelf());
    AdvanceTo(3.1);
    EXPECT_FALSE(hud->monHp->ActiveSelf());

    auto& monsters = engine.CreateObject("MonCamp").AddComponent<MonCamp>();
    gm->monCamp = &monsters;
    BaseUnit& boss = MakeUnit(E_UnitType::MONSTER, 5000);
    monsters.cBoss = &boss;
    hud->CalcMonHpGage(&mon, -10);
    // The second hit falls at about 3.1, so without a boss the bar would be gone by about 6.1.
    AdvanceTo(7.0);
    EXPECT_TRUE(hud->monHp->ActiveSelf()) << "a boss keeps the bar";

    hud->SetMonGage();
    // Idle mode is read from GX::pd. It suppresses the bar for CalcMonHpGage but not for
    // CalcBossHpGage.
    GX::pd->aloneMode = 1;
    hud->CalcMonHpGage(&mon, -10);
    EXPECT_FALSE(hud->monHp->ActiveSelf()) << "no monster bar in idle mode";
    hud->CalcBossHpGage(&boss, -10);
    EXPECT_TRUE(hud->monHp->ActiveSelf()) << "a boss's bar shows in idle mode";
    GX::pd->aloneMode = 0;
}

TEST_F(HudGaugeTest, ABossWithoutItsOwnRowTakesTheBossRow) {
    auto& monRow = engine.CreateObject("MonRow").AddComponent<BuffIconManager>();
    auto& bossRow = engine.CreateObject("BossRow").AddComponent<BuffIconManager>();
    AddIconSlots(monRow, 4);
    AddIconSlots(bossRow, 4);
    hud->bufMgr_mon = &monRow;
    hud->bufMgr_boss = &bossRow;
    BaseUnit& mon = MakeUnit(E_UnitType::MONSTER, 100);
    auto& own = mon.Owner().AddComponent<BuffIconManager>();
    AddIconSlots(own, 4);
    // This monster has a row of its own, so the HUD's monster row only mirrors it.
    mon.buffMgr = &own;
    own.AddBuffIcon("poison", "spr_poison", "2");
    hud->RefreshMonBufUI(&mon);
    EXPECT_TRUE(monRow.slots[0].Shown());
    EXPECT_EQ(monRow.slots[0].id, "") << "the copy carries sprite and label, not the id";
    EXPECT_EQ(monRow.slots[0].GetSprite(), "spr_poison");
    EXPECT_EQ(monRow.slots[0].label->text, "2");
    EXPECT_FALSE(bossRow.Owner().ActiveSelf());

    BaseUnit& boss = MakeUnit(E_UnitType::MONSTER, 100);
    boss.monType = E_MonType::BOSS;
    // The boss has no buffMgr yet, so the refresh gives it the HUD's boss row to write to
    // directly. The two HUD rows swap places: one is shown while the other is hidden.
    hud->RefreshMonBufUI(&boss);
    EXPECT_TRUE(hud->buf_boss);
    EXPECT_EQ(boss.buffMgr.Get(), &bossRow);
    EXPECT_TRUE(bossRow.Owner().ActiveSelf());
    EXPECT_FALSE(monRow.Owner().ActiveSelf());
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(HudGaugeTest, TheShortfallButtonShowsOnlyBelowTheDungeonPoint) {
    auto& warning = engine.CreateObject("StatDecrease").AddComponent<PartialUIBtnStatDecrease>();
    // The button is given its HUD before the first refresh.
    warning.Init(hud);
    struct Case {
        int hero, dungeon;
        // Equal points count as enough, so 100 against 100 hides the button.
        bool shown;
    } const cases[] = {{90, 100, true}, {100, 100, false}, {120, 100, false}};
    for (const Case& c : cases) {
        GX::pd->hero_point = c.hero;
        GX::pd->dungeon_point = c.dungeon;
        warning.RefreshUI();
        EXPECT_EQ(warning.Owner().ActiveSelf(), c.shown) << c.hero;
    }
}

} // namespace
} // namespace battle_test

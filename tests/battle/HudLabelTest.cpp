// The floating hit labels: their stack over a unit, the real-time length of their motion
// at any game speed, the SIMPLE band, the return of an unseen label, the PVP label layer,
// and the two older world-space labels.

#include "UnitTestSupport.h"
#include "battle/BattleCamera.h"
#include "battle/CoinLabel.h"
#include "battle/HitedLabel2.h"
#include "pvp/match/PVPGameManager.h"
#include "state/GX.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"

namespace battle_test {
namespace {

// Puts labels up either through a unit's CreateLabel or by hand with LoadLabel, SetData and
// ShowHitedLabel2, then advances engine time and checks position, text and parent. A label moves
// between two parents: its pool's holder while idle and the label layer while shown, so the parent
// tells which state it is in. The stack height is kept on the unit, not on the labels, and carries
// over from one CreateLabel call to the next. The last case builds its older labels by hand
// instead of taking them from the label pool.
class HudLabelTest : public UnitTest {
protected:
    HudLabelTest() {
        AddBodyTemplate("Test/Mon", "MonsterLayer");
        MakeLabelPool(24);
    }

    BaseUnit& Mon() {
        BaseUnit& u = Spawn("Test/Mon", 0, -1);
        u.statData.MaxHealthPoint(1'000);
        u.statData.HealthPoint(1'000);
        return u;
    }
    // The newest label is taken to be the layer's last child. At least one label must be on the
    // layer, because the index is the child count minus one.
    engine::GameObject& LastShown() const { return *hud->labelLayer->Child(hud->labelLayer->ChildCount() - 1); }
    float LastY() const { return LastShown().GetTransform().LocalPosition().y; }
};

TEST_F(HudLabelTest, LabelsStackOverTheUnitAndRestartAtTheCeiling) {
    BaseUnit& mon = Mon();
    // Base height 20 (the unit stands at y 0): 15 higher per label, 25 more after a critical.
    std::vector<float> heights;
    // Twenty labels are enough to pass the ceiling: the restart comes at index 16, and the rest
    // show that the climb resumes from there.
    for (int i = 0; i < 20; ++i) {
        mon.CreateLabel(LabelType::LabelHit, 100, i == 2);
        heights.push_back(LastY());
    }
    EXPECT_FLOAT_EQ(heights[0], 35);
    EXPECT_FLOAT_EQ(heights[1], 50);
    EXPECT_FLOAT_EQ(heights[2], 65);
    EXPECT_FLOAT_EQ(heights[3], 105) << "the critical lifts the next one by 25";
    // From 105 at index 3, twelve more steps of 15 give 285, the last height that still fits under
    // 290.
    EXPECT_FLOAT_EQ(heights[15], 285);
    // The restarted label sits on the base itself, without the first step of 15 that put label 0
    // at 35.
    EXPECT_FLOAT_EQ(heights[16], 20) << "300 is above 290: the stack starts again at the base";
    EXPECT_FLOAT_EQ(heights[17], 35);
    EXPECT_EQ(LastShown().Name(), "LabelHit");
    // The critical flag changes the label's kind, although the call asked for LabelHit.
    EXPECT_EQ(hud->labelLayer->Child(2)->Name(), "LabelCritical");

    // The camera's zoom scales the height and the distance from the camera.
    auto& camera = engine.CreateObject("Camera").AddComponent<BattleCamera>();
    camera.zoomFactor = 2.0f;
    camera.GetTransform().SetLocalPosition({-1, 0, 0});
    gm->tkCamera = &camera;
    FreeLabels();
    // The stack height left by the loop would otherwise be added to the next label; from zero,
    // exactly one step of 15 applies.
    mon.labelPos = 0;
    mon.GetTransform().SetLocalPosition({0.5f, 1, 0});
    mon.CreateLabel(LabelType::LabelHit, 100, false);
    // One step of 15, plus the unit's y of 1 at 100 per world unit times zoom 2, plus the base of
    // 20, gives 235.
    EXPECT_FLOAT_EQ(LastY(), 15 + 1 * 100 * 2 + 20);
    const float x = LastShown().GetTransform().LocalPosition().x;
    // The unit at 0.5 is 1.5 from the camera at -1, so the centre is 1.5 x 200 = 300. A random
    // sideways shift allows 280 up to, but not including, 320.
    EXPECT_GE(x, 1.5f * 200 - 20);
    EXPECT_LT(x, 1.5f * 200 + 20);
}

TEST_F(HudLabelTest, TheMotionTakesTheSameRealTimeAtEveryGameSpeedAndRestoresTheTemplate) {
    BaseUnit& mon = Mon();
    // Each pass needs the label of the pass before to be back in the pool, or the count of one
    // shown label fails.
    for (const float speed : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        engine.GetTime().SetTimeScale(speed);
        mon.CreateLabel(LabelType::LabelHit, 12'500, false);
        ASSERT_EQ(Shown().size(), 1u);
        // 12,500 is 1.25 units of ten thousand, written with one decimal and rounded up to 1.3.
        EXPECT_EQ(Shown()[0].text, "1.3만");
        // The object can still be examined after the motion because it returns to the pool instead
        // of being destroyed.
        engine::GameObject& object = LastShown();
        auto* label = object.GetComponent<HitedLabel2>();
        engine::Label& text = *label->txt_num;
        EXPECT_EQ(text.fontSize, 15) << "pops in at half size";
        EXPECT_EQ(text.gradientTop, engine::Color::White());
        engine.AdvanceSeconds(0.2);
        EXPECT_EQ(text.fontSize, 30);
        EXPECT_EQ(text.gradientTop, (engine::Color{1, 0.8f, 0, 1})) << "the template's colours back for the rise";
        EXPECT_EQ(text.effectColor, (engine::Color{0.2f, 0, 0, 1}));
        EXPECT_GT(object.GetTransform().LocalPosition().y, label->moveToY);
        engine.AdvanceSeconds(0.4);
        EXPECT_EQ(Shown().size(), 1u) << "0.6 s of real time: still rising";
        EXPECT_LT(text.color.a, 1.0f);
        // The total is now 0.2 + 0.4 + 0.1 = 0.7 s, just past the 0.65 s the motion lasts.
        engine.AdvanceSeconds(0.1);
        EXPECT_TRUE(Shown().empty()) << "back in the pool after 0.65 s";
        EXPECT_EQ(object.Parent(), pool->labelPoolList.at("LabelHit").Get());
        EXPECT_FALSE(object.ActiveSelf());
    }
}

TEST_F(HudLabelTest, SimpleLabelsSitInAFixedBandWithBlocksFortyFiveHigher) {
    BaseUnit& mon = Mon();
    mon.GetTransform().SetLocalPosition({0, 3, 0}); // the unit's height plays no part
    GX::pd->DamagelabelOption = GameType::E_DamageLabelOption::SIMPLE;
    // Each label uses two draws, and both labels get the same pair, so the difference of 45
    // between 110 and 155 comes from the block label alone. The 60 becomes x.
    engine.GetRandom().Script({10, 60, 10, 60});
    mon.CreateLabel(LabelType::LabelHit, 100, false);
    const float hitY = LastY();
    mon.CreateBlockLabel();
    EXPECT_FLOAT_EQ(hitY, 110);
    EXPECT_FLOAT_EQ(LastY(), 155);
    EXPECT_FLOAT_EQ(LastShown().GetTransform().LocalPosition().x, 60) << "a left-facing unit: b from 0 to 150";
    EXPECT_EQ(Shown()[1].motion, HitedLabel2::Motion::Simple);
    engine.AdvanceSeconds(0.55);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(HudLabelTest, ALabelForAVanishedUnitGoesBackUnseen) {
    BaseUnit& mon = Mon();
    engine::GameObject* object = pool->LoadLabel(LabelType::LabelHit);
    auto* label = object->GetComponent<HitedLabel2>();
    label->SetData(*gm, "5");
    EXPECT_EQ(object->Parent(), hud->labelLayer.Get());
    // The unit goes after SetData has already hung the label on the layer, so ShowHitedLabel2 has
    // to take it off again.
    mon.Owner().Destroy();
    label->ShowHitedLabel2(&mon, false);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->Parent(), pool->labelPoolList.at("LabelHit").Get()) << "waiting in its pool again";
}

TEST_F(HudLabelTest, PvpLabelsHangUnderTheMatchLayerAndMeasureInWorldSpace) {
    auto& match = engine.CreateObject("PVP").AddComponent<PVPGameManager>();
    match.pool = pool;
    match.trf_label_layer = &engine.CreateObject("PvpLabels");
    auto& camera = engine.CreateObject("Camera").AddComponent<BattleCamera>();
    match.camera = &camera;
    engine::GameObject& holder = engine.CreateObject("Side");
    holder.GetTransform().SetPosition({2, 0, 0});
    BaseUnit& unit = Mon();
    // With false the unit keeps its local position under the holder, so its local x stays 0 while
    // its world x becomes 2. The two readings can then be told apart.
    unit.Owner().SetParent(&holder, false);
    unit.pvpType = E_PVPType::PVP;

    engine::GameObject* object = pool->LoadLabel(LabelType::LabelHit);
    auto* label = object->GetComponent<HitedLabel2>();
    // Given the match instead of the game manager, SetData hangs the label on the match's own
    // layer.
    label->SetData(match, "9");
    EXPECT_EQ(object->Parent(), match.trf_label_layer.Get());
    EXPECT_EQ(label->txt_num->text, "9");
    label->ShowHitedLabel2(&unit, false);
    const float x = object->GetTransform().LocalPosition().x;
    // World x 2 at 100 per unit gives 200, with the same sideways shift of up to 20.
    EXPECT_GE(x, 200 - 20) << "the world x of the unit, not its local 0";
    EXPECT_LT(x, 200 + 20);
}

TEST_F(HudLabelTest, TheOlderLabelsRiseOnceAndLeave) {
    pool->Owner().AddChild("Coin");
    // The pool is initialised after the child is added, so that poolList has a "Coin" entry for
    // the label to return to.
    pool->InitPool();
    engine::GameObject& coinObject = engine.CreateObject("Coin");
    auto& text = coinObject.AddChild("Text").AddComponent<engine::Label>();
    auto& coin = coinObject.AddComponent<CoinLabel>();
    coin.txt_num = &text;
    coin.gm = gm;
    coin.isAnimation = true;
    coin.SetData(1'234, {1, 1, 0, 1});
    EXPECT_EQ(text.text, "1234");
    coin.Show();
    EXPECT_FLOAT_EQ(coinObject.GetTransform().LocalScale().x, 0.5f);
    engine.AdvanceSeconds(0.55);
    EXPECT_FLOAT_EQ(coinObject.GetTransform().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(coinObject.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(coinObject.Parent(), pool->poolList.at("Coin").Get()) << "back in the general pool";

    engine::GameObject& critObject = engine.CreateObject("Crit");
    // The handle turns false once the object is destroyed, which a plain reference could not show.
    const engine::Handle<engine::GameObject> crit(&critObject);
    critObject.AddComponent<CriticalLabel>();
    EXPECT_FLOAT_EQ(critObject.GetTransform().Position().y, 0.5f) << "up at once";
    engine.AdvanceSeconds(0.55);
    EXPECT_FALSE(crit);
}

} // namespace
} // namespace battle_test

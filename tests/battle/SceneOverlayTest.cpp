// The battle overlays: the intro's bars and pan restart on every showing and end by
// sliding the HUD in; the warning hides itself; the skill cut-in's hit-stop lasts its
// real seconds at any game speed and ends at once when the overlay is hidden.

#include "BattleTestSupport.h"
#include "battle/SceneOverlays.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace battle_test {
namespace {

class SceneOverlayTest : public BattleTest {
protected:
    SceneOverlayTest() {
        gm->um = hud;
        hud->gm = gm;
        camera = &engine.CreateObject("Camera");
        gm->t_cam = camera;
    }
    void RealFor(double seconds) {
        const double until = engine.GetTime().UnscaledNow() + seconds;
        while (engine.GetTime().UnscaledNow() < until)
            engine.Frame();
    }
    engine::GameObject* camera = nullptr;
};

TEST_F(SceneOverlayTest, TheIntroRestartsItsBarsAndPanAndEndsBySlidingTheHudIn) {
    auto& object = engine.CreateObject("Start");
    object.SetActive(false);
    auto& intro = object.AddComponent<Scene_Start>();
    intro.gm = gm;
    intro.spr_top = &object.AddChild("Top").AddComponent<engine::Sprite>();
    intro.spr_bottom = &object.AddChild("Bottom").AddComponent<engine::Sprite>();
    camera->GetTransform().SetPosition({3, 0, 0});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        object.SetActive(true);
        EXPECT_FLOAT_EQ(intro.spr_top->GetTransform().LocalPosition().y, 300.0f);
        EXPECT_FLOAT_EQ(intro.spr_bottom->GetTransform().LocalPosition().y, -300.0f);
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 5.0f) << "the pan starts 2 to the right";
        RealFor(1.6);
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 2.5f);
        RealFor(1.5);
        EXPECT_FALSE(object.ActiveSelf()) << "hidden once the bars are out";
        EXPECT_TRUE(hud->bInterfaceOn()) << "the HUD slid in";
        camera->GetTransform().SetPosition({3, 0, 0});
    }
}

TEST_F(SceneOverlayTest, TheWarningStaysItsTime) {
    auto& object = engine.CreateObject("Warning");
    object.AddComponent<Scene_Warning>();
    RealFor(1.4);
    EXPECT_TRUE(object.ActiveSelf());
    RealFor(0.2);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(SceneOverlayTest, TheSkillHitStopLastsItsRealSecondsAtDoubleSpeedAndEndsWhenHidden) {
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    GX::gd->specGlobalData.TryAdd(100, SPEC_GLOBALDATA{100, "1"});
    GX::pd->nAdsGamespeed_on = 1;
    gm->ResetTimeScale();
    ASSERT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);

    auto& object = engine.CreateObject("SkillCut");
    object.SetActive(false);
    auto& cut = object.AddComponent<Scene_SkillEffect>();
    cut.gm = gm;
    object.SetActive(true);
    RealFor(0.05); // 0.05 s of game time at speed 2 is 0.025 s real
    EXPECT_TRUE(cut.bStop);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f) << "frozen";
    RealFor(0.25);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
    RealFor(0.1);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f) << "after 0.3 s of real time, back at speed 2";

    // Shown again and hidden during the freeze: the speed comes back at once.
    object.SetActive(false);
    object.SetActive(true);
    RealFor(0.05);
    ASSERT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
    object.SetActive(false);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);
}

} // namespace
} // namespace battle_test

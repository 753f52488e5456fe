// The stage scene's template: the two background effects, the zone clear banner, the
// field's mystery box with its offer and the buff banner, linked as the stage uses them.

#include "StageFixture.h"
#include "battle/DropArtifactBox.h"
#include "data/tables/ZoneTables.h"
#include "engine/ui/Controls.h"
#include "screens/content/ClearReward.h"
#include "ui/PartialUIMysteryBoxDesc.h"
#include "screens/content/PopBuff.h"
#include "screens/content/PopClear.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/ParallaxMap.h"

namespace stage_test {
namespace {

TEST_F(StageTest, TheSceneCarriesBothBackgroundEffectsTheClearBannerAndTheMysteryBoxOffer) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    auto* stage = scene->Find("GameManager")->GetComponent<GameManager>();
    ASSERT_NE(stage, nullptr);
    engine.Frame();

    BackgroundEffectMgr* dim = stage->bgEffMgr.Get();
    BackgroundEffectMgr* flash = stage->secondaryBgEffMgr.Get();
    ASSERT_TRUE(dim && flash);
    EXPECT_NE(dim, flash);
    ASSERT_TRUE(dim->spr_dim && flash->spr_dim);
    EXPECT_NE(dim->spr_dim.Get(), flash->spr_dim.Get()) << "each with its own sprite";
    EXPECT_FALSE(dim->spr_dim->Owner().ActiveSelf());
    stage->FlashSecondaryBg();
    EXPECT_TRUE(flash->spr_dim->Owner().ActiveSelf());
    EXPECT_FALSE(dim->spr_dim->Owner().ActiveSelf());

    UIManager& hud = *stage->um;
    ASSERT_TRUE(hud.cClearReward && hud.cClearReward->txt_exp && hud.cClearReward->txt_honor_coin);
    EXPECT_FALSE(hud.cClearReward->Owner().ActiveSelf());
    ASSERT_TRUE(hud.cDropArtifactBox && hud.cPartialUIMysteryBoxDesc && hud.cPopBuff);
    EXPECT_EQ(hud.cDropArtifactBox->gm.Get(), stage);
    EXPECT_TRUE(hud.cPartialUIMysteryBoxDesc->widget_root && hud.cPartialUIMysteryBoxDesc->lb_name);

    // The offer's buttons reach the popup; its decline takes the field box away.
    PopBuff& offer = *hud.cPopBuff;
    EXPECT_EQ(offer.gm.Get(), stage);
    hud.cDropArtifactBox->Owner().SetActive(true);
    offer.OpenUI(nullptr);
    EXPECT_TRUE(stage->IsPause());
    auto* no = scene->Find("UIManager/PopBuff/No")->GetComponent<engine::Button>();
    ASSERT_NE(no, nullptr);
    no->Click();
    EXPECT_FALSE(offer.Owner().ActiveSelf());
    EXPECT_FALSE(hud.cDropArtifactBox->Owner().ActiveSelf());
    EXPECT_FALSE(stage->IsPause());

    // The tower clear popup leaves through its exit button once it has landed.
    PopClear* tower = hud.cPopClear.Get();
    ASSERT_TRUE(tower && tower->cPopAskConfirm && tower->gridReward);
    EXPECT_EQ(tower->tr_Btns.size(), 3u);
    int exits = 0;
    tower->OpenUI(
        {}, {}, [&exits] { ++exits; }, "ZT_001", nullptr, false, true);
    engine.AdvanceSeconds(3.0);
    scene->Find("UIManager/PopClear/Buttons/Exit")->GetComponent<engine::Button>()->Click();
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(tower->Owner().ActiveSelf());
    scene->Destroy();
    engine.Frame();
}

} // namespace
} // namespace stage_test

namespace stage_test {
namespace {

TEST_F(StageTest, TheShippedMapLeapfrogsUnderTheCameraAndTheHudSlideInReportsItsFade) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    auto* stage = scene->Find("GameManager")->GetComponent<GameManager>();
    engine.Frame();
    ASSERT_TRUE(stage->curMap);
    auto* map = stage->curMap->GetComponent<ParallaxMap>();
    ASSERT_TRUE(map && map->ground_1 && map->ground_2 && map->cloud_1 && map->middle_1);
    engine::Transform& cam = stage->t_cam->GetTransform();
    for (float x = 0; x <= 40; x += 0.25f) {
        cam.SetPosition({x, cam.Position().y, cam.Position().z});
        engine.Frame();
        const float cx = cam.Position().x; // where the frame left the camera
        const float left = map->cur_ground->GetTransform().Position().x;
        const float right = map->next_ground->GetTransform().Position().x;
        ASSERT_NEAR(right - left, map->ground_width, 1e-4) << x;
        ASSERT_LE(left - map->ground_width / 2, cx) << "no gap on the left at " << cx;
        ASSERT_GE(right + map->ground_width / 2, cx) << "no gap on the right at " << cx;
        ASSERT_LE(map->cur_cloud->GetTransform().Position().x, cx + map->cloud_width) << cx;
    }

    UIManager& hud = *stage->um;
    ASSERT_TRUE(hud.cInterfaceAlpha);
    hud.backstep_count = 2;
    hud.PlayInterface(true);
    Advance(1.4);
    EXPECT_EQ(hud.backstep_count, 2) << "the message comes 1.5 s after the play";
    Advance(0.2);
    EXPECT_EQ(hud.backstep_count, 0) << "\"FadeAlphaComplete\" reached the HUD and reset the dash";
}

} // namespace
} // namespace stage_test

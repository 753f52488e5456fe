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

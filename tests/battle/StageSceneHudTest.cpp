// The stage scene's template: the two background effects, the zone clear banner, the
// field's mystery box with its offer and the buff banner, linked as the stage uses them;
// and the camera-locked overlays, hidden until the HUD events and the game-speed toggle the
// template binds start them, each playing its sequence when shown;
// and the side talk, whose wake-up conversation its developer entry starts.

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
#include "battle/SceneOverlays.h"
#include "engine/Input.h"
#include "ui/MiniDialogue.h"
#include "ui/SideTalkingSystem.h"
#include "state/PersistData.h"
#include "engine/anim/BoneAnimator.h"
#include "battle/HitedLabel2.h"
#include "screens/content/AdsGamespeed.h"
#include "ui/HeroInfo.h"
#include "screens/hero/PopStatDecreaseHelp.h"
#include "data/GlobalTables.h"
#include "state/AccountRecords.h"
#include "state/MgrTime.h"
#include "ui/LineMsg.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "state/GX.h"
#include "ui/BuffIconManager.h"
#include "battle/BaseUnit.h"
#include "battle/Rsc.h"
#include "battle/ShotBase.h"
#include "battle/MonCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "skills/HitBufKinds.h"

#include <algorithm>

namespace stage_test {
namespace {

// Plays a whole conversation through taps: the left panel speaks first, the hero answers on the
// right, and at the end both panels hide and the lock is released.
TEST_F(StageTest, TheSideTalksWakeUpConversationPlaysOnItsPanelsUnderTheTalkLock) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    engine.Frame();
    // The right panel's name label must show this value later, which proves that the name comes
    // from the player's data and not from the template.
    GX::pd->heroName = "용사";
    auto* talk = scene->Find("UIManager/SideTalk")->GetComponent<SideTalkingSystem>();
    ASSERT_NE(talk, nullptr);
    // The references below are bound from these links, so the test stops here if one is missing.
    ASSERT_TRUE(talk->leftDialogue && talk->rightDialogue && talk->dialogueSystem);
    MiniDialogue& left = *talk->leftDialogue;
    MiniDialogue& right = *talk->rightDialogue;
    EXPECT_EQ(left.state, MiniDialogue::DialogueState::Hide);
    talk->TestWakeUpHero();
    EXPECT_TRUE(SideTalkingSystem::isTalkingLock);
    EXPECT_EQ(left.state, MiniDialogue::DialogueState::Say);
    EXPECT_EQ(left.labelName->text, "마을 촌장");
    // Tap is given the number of the coming frame, and the 0.1 s after it runs the engine over
    // that frame so the tap is taken.
    auto touch = [&] {
        engine.GetInput().Tap(engine.GetTime().FrameCount() + 1, {0, 0});
        engine.AdvanceSeconds(0.1);
    };
    // Gives the line time to be typed out letter by letter. A tap before that could meet a line
    // still being typed.
    engine.AdvanceSeconds(2.0);
    EXPECT_EQ(left.labelTxt->text, "정신이 드는가?") << "typed out";
    // Taps until the hero speaks, so the test doesn't depend on how many lines the left side has
    // first. The loop ends as soon as the right panel says something, and the limit of 10 turns a
    // stuck conversation into a failure, not a hang.
    for (int i = 0; i < 10 && right.state != MiniDialogue::DialogueState::Say; ++i) {
        touch();
        engine.AdvanceSeconds(2.0);
    }
    EXPECT_EQ(right.state, MiniDialogue::DialogueState::Say) << "the hero answers on the right";
    EXPECT_EQ(right.labelName->text, "용사");
    // The left panel stays in Wait while the other side talks. It is hidden only when the
    // conversation ends.
    EXPECT_EQ(left.state, MiniDialogue::DialogueState::Wait);
    for (int i = 0; i < 20 && SideTalkingSystem::isTalkingLock; ++i) {
        touch();
        engine.AdvanceSeconds(2.0);
    }
    EXPECT_FALSE(SideTalkingSystem::isTalkingLock) << "the conversation's end frees the input";
    EXPECT_EQ(left.state, MiniDialogue::DialogueState::Hide);
    EXPECT_EQ(right.state, MiniDialogue::DialogueState::Hide);
    // The lock is static and outlives this scene. The checks above don't stop the test when they
    // fail, so this line is reached and a stuck lock can't spread to later tests.
    SideTalkingSystem::isTalkingLock = false;
}

// Drives the three overlays through the events and the toggle that start them in play, never by
// showing them directly, so a binding missing from the template makes the test fail.
TEST_F(StageTest, TheSceneStartsTheCounterFlashTheSkillCutInAndTheSpeedUpBannerFromItsBindings) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    auto* stage = scene->Find("GameManager")->GetComponent<GameManager>();
    ASSERT_NE(stage, nullptr);
    engine.Frame();
    auto* counter = scene->Find("UIManager/CounterEffect")->GetComponent<Scene_CounterEffect>();
    auto* skill = scene->Find("UIManager/SkillEffect")->GetComponent<Scene_SkillEffect>();
    auto* speed = scene->Find("UIManager/SpeedUp")->GetComponent<Scene_SpeedUp>();
    ASSERT_TRUE(counter && skill && speed);
    // The three pointers have different types, and the braces need one common type, hence the
    // casts to the shared base.
    for (const CameraLockedOverlay* overlay : {static_cast<const CameraLockedOverlay*>(counter),
                                               static_cast<const CameraLockedOverlay*>(skill),
                                               static_cast<const CameraLockedOverlay*>(speed)}) {
        // Names the overlay in the message of a failure inside the loop.
        SCOPED_TRACE(overlay->Owner().Name());
        EXPECT_FALSE(overlay->Owner().ActiveSelf()) << "hidden until shown";
        EXPECT_EQ(overlay->gm.Get(), stage);
    }
    ASSERT_TRUE(counter->spr_bg && counter->t_spr_bg && skill->spr_bg && skill->spr_bg2 && skill->t_spr_bg2);
    ASSERT_TRUE(speed->bone_animation && speed->t_spr_bg);
    // The separate object link must be the sprite's own object, or moving one would leave the
    // other behind.
    EXPECT_EQ(counter->t_spr_bg.Get(), &counter->spr_bg->Owner());
    EXPECT_EQ(skill->t_spr_bg2.Get(), &skill->spr_bg2->Owner());

    // The counter flash follows the camera, fades out in 0.2 s and hides itself.
    engine::Transform& camera = stage->t_cam->GetTransform();
    // Moved before the flash is shown, so the x of 7 found a frame later must come from following
    // the camera and not from the place set in the template.
    camera.SetPosition({7.0f, camera.Position().y, camera.Position().z});
    UIManager& hud = *stage->um;
    engine::Execute(hud.onGuardBlock); // as the HUD does when the guard blocks a hit
    ASSERT_TRUE(counter->Owner().ActiveSelf()) << "the HUD's guard block starts the counter flash";
    EXPECT_EQ(counter->t_cam.Get(), stage->t_cam.Get()) << "taken when first shown";
    // Full opacity at the moment of showing; the fade starts from here.
    EXPECT_FLOAT_EQ(counter->spr_bg->color.a, 1.0f);
    engine.Frame();
    EXPECT_FLOAT_EQ(counter->t_spr_bg->GetTransform().Position().x, 7.0f);
    // Twenty frames are meant to outlast the 0.2 s fade, after which the flash has switched itself
    // off.
    for (int i = 0; i < 20; ++i)
        engine.Frame();
    EXPECT_FALSE(counter->Owner().ActiveSelf());

    // The skill cut-in freezes the battle shortly after it shows, and hides itself after.
    engine::Execute(hud.onSkillCast); // as the HUD does when a skill button starts a skill
    ASSERT_TRUE(skill->Owner().ActiveSelf()) << "the HUD's skill cast starts the cut-in";
    EXPECT_EQ(skill->t_cam.Get(), stage->t_cam.Get());
    // The freeze comes a few frames after the cut-in appears, so the scale is checked at the sixth
    // frame and not at once.
    for (int i = 0; i < 6; ++i)
        engine.Frame();
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f) << "the hit-stop";
    // The scale is 0 at this point, so the cut-in has to finish while the battle's clock stands
    // still. The limit of 120 frames keeps one that never hides from blocking the run.
    for (int i = 0; i < 120 && skill->Owner().ActiveSelf(); ++i)
        engine.Frame();
    EXPECT_FALSE(skill->Owner().ActiveSelf());
    // Hiding must also give the time scale back, or the battle would stay frozen after the cut-in.
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1.0f);

    // The speed-up banner plays its bone clip while the game-speed toggle shows its effect.
    ASSERT_TRUE(hud.cPartialUIAdsGamespeed);
    PartialUIAdsGamespeed& toggle = *hud.cPartialUIAdsGamespeed;
    // Changing the stored flag alone isn't relied on to move the banner; the refresh that follows
    // makes the toggle read it and start or stop its effect.
    GX::pd->SetAdsGamespeed_on(true);
    toggle.Update_RefreshUI();
    ASSERT_TRUE(speed->Owner().ActiveSelf()) << "the toggle's effect starts the banner";
    EXPECT_EQ(speed->t_cam.Get(), stage->t_cam.Get());
    EXPECT_TRUE(speed->bone_animation->IsPlaying(speed->bone_animation->defaultClip));
    GX::pd->SetAdsGamespeed_on(false);
    toggle.Update_RefreshUI();
    // Switching off must both stop the clip and hide the object, so each is checked.
    EXPECT_FALSE(speed->bone_animation->IsPlaying());
    EXPECT_FALSE(speed->Owner().ActiveSelf());
}

// Checks the links first, then works the offer and the tower popup through their real buttons, so
// both the template's wiring and its effect on the stage are covered.
TEST_F(StageTest, TheSceneCarriesBothBackgroundEffectsTheClearBannerAndTheMysteryBoxOffer) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    auto* stage = scene->Find("GameManager")->GetComponent<GameManager>();
    ASSERT_NE(stage, nullptr);
    engine.Frame();

    BackgroundEffectMgr* dim = stage->bgEffMgr.Get();
    BackgroundEffectMgr* flash = stage->secondaryBgEffMgr.Get();
    ASSERT_TRUE(dim && flash);
    // Two different managers with two different sprites are required. If they shared a sprite, a
    // secondary flash would also switch the main dim on.
    EXPECT_NE(dim, flash);
    ASSERT_TRUE(dim->spr_dim && flash->spr_dim);
    EXPECT_NE(dim->spr_dim.Get(), flash->spr_dim.Get()) << "each with its own sprite";
    EXPECT_FALSE(dim->spr_dim->Owner().ActiveSelf());
    // Only the second manager may react, so the first one's sprite must still be hidden
    // afterwards.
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
    // The box is switched on by hand, so that finding it inactive after the decline means
    // something.
    hud.cDropArtifactBox->Owner().SetActive(true);
    offer.OpenUI(nullptr);
    // The offer holds the stage while it is open, and the decline must release it again, which is
    // checked below.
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
    // Of the three callbacks only the last, for the exit, does anything here. The count must end
    // at 1, so neither a missing nor a doubled call gets through.
    tower->OpenUI(
        {}, {}, [&exits] { ++exits; }, "ZT_001", nullptr, false, true);
    // The popup needs time to land before its buttons work, and another second after the click to
    // close.
    engine.AdvanceSeconds(3.0);
    scene->Find("UIManager/PopClear/Buttons/Exit")->GetComponent<engine::Button>()->Click();
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(tower->Owner().ActiveSelf());
    scene->Destroy();
    engine.Frame();
}

// Loads the stage scene once per test and keeps the three pointers the HUD tests use. They belong
// to the scene and are valid only until the destructor destroys it.
class StageHudTest : public StageTest {
protected:
    // GoogleTest's ASSERT macros can't be used in a constructor, so a missing HUD is reported by
    // the first test below and not here.
    StageHudTest() {
        sceneRoot = ShippedStageScene();
        stage = sceneRoot->Find("GameManager")->GetComponent<GameManager>();
        engine.Frame();
        // Read only after the first frame has run.
        hud = stage->um.Get();
    }
    // A derived destructor runs before its base's, so the engine is still in place for the destroy
    // and for the frame after it.
    ~StageHudTest() override {
        sceneRoot->Destroy();
        engine.Frame();
    }
    // Buttons are found by their path in the scene, so renaming or moving an object in the
    // template breaks the tests that click it. The path is printed when nothing is found.
    engine::Button& ButtonAt(const std::string& path) {
        engine::GameObject* object = sceneRoot->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<engine::Button>();
    }
    // Gives the player a game-speed pass that ends this many seconds from the current server-side
    // clock of MgrTime. Calling it again replaces the earlier pass, which lets one test try
    // several remaining times.
    void GamespeedPass(std::int64_t seconds) {
        auto pass = std::make_shared<SMonth>();
        pass->expire_data = MgrTime::Instance().GetCurrentTime() + seconds;
        GX::pd->dicMonth["item_gamespeed_month"] = pass;
    }
    engine::GameObject* sceneRoot = nullptr;
    GameManager* stage = nullptr;
    UIManager* hud = nullptr;
};

// Checks the template's links only, with little behaviour. A part that is removed or left unlinked
// in the scene fails here by name, before it turns into a puzzling failure in another test.
TEST_F(StageHudTest, TheShippedSceneCarriesEveryPartOfTheHud) {
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->sleepMode && hud->Dynamic_Low_Panel && hud->Dynamic_Middle_Panel && hud->Static_High_Panel);
    EXPECT_TRUE(hud->cLineMsg && hud->cLineMsg->txt_msg);
    EXPECT_TRUE(hud->spr_hp_fg && hud->txt_hp_num && hud->spr_exp_fg && hud->txt_level && hud->txt_box);
    EXPECT_TRUE(hud->monHp && hud->cHpGage && hud->cHpGage->spr_fg && hud->cHpGage->txt_num && hud->txt_mon_name);
    EXPECT_TRUE(hud->tw_stageNameAlpha && hud->txt_fade_stage && hud->txt_alone_name && hud->camZoomSlider);
    EXPECT_TRUE(hud->tr_tooltip && hud->txt_equipPoint && hud->obj_equipPointWarning);
    EXPECT_TRUE(hud->cPartialUIAdsGamespeed && hud->cPopAdsGamespeed && hud->cPopStatDecreaseHelp &&
                hud->cPartialUIBtnStatDecrease);
    EXPECT_TRUE(hud->spr_attack && hud->spr_guard && hud->spr_dash && hud->spr_backstep && hud->btn_pause);
    // Both sizes are asserted before the loop, which indexes the two lists side by side.
    ASSERT_EQ(hud->skillMgr.spr_skillList.size(), 5u);
    ASSERT_EQ(hud->skillMgr.lb_skill_timeList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(hud->skillMgr.spr_skillList[i] && hud->skillMgr.lb_skill_timeList[i]) << i;
        // The icon sits inside its button, so a press on a skill belongs to the parent object and
        // not to the sprite.
        EXPECT_NE(hud->skillMgr.spr_skillList[i]->Owner().Parent()->GetComponent<engine::Button>(), nullptr)
            << "the icon's parent is the button";
    }
    // The slots are plain objects whose icon and time are found by child name, so these two names
    // must stay as they are in the template.
    ASSERT_EQ(hud->obj_buffSlotList.size(), 12u);
    for (const auto& slot : hud->obj_buffSlotList)
        EXPECT_TRUE(slot && slot->FindChild("spr_icon") && slot->FindChild("txt_time"));
    for (BuffIconManager* row : {hud->bufMgr_hero.Get(), hud->bufMgr_mon.Get(), hud->bufMgr_boss.Get()}) {
        ASSERT_NE(row, nullptr);
        // An empty row would pass the loop below without checking anything, so it is ruled out
        // first.
        ASSERT_FALSE(row->slots.empty());
        for (const BuffIconSlot& slot : row->slots)
            EXPECT_TRUE(slot.go && slot.icon && slot.label);
    }
    EXPECT_TRUE(hud->MacroCheck && hud->ChanceNum);
    EXPECT_EQ(hud->NumPadLabel.size(), 10u);
    // The first label shows what was typed and the second the code to be typed; the pad test below
    // relies on that order.
    EXPECT_EQ(hud->ComPareLabel.size(), 2u);
    EXPECT_FALSE(hud->MacroLockBtn.empty());
    for (const auto& button : hud->MacroLockBtn)
        EXPECT_TRUE(button);

    // The labels of the pool find their text.
    engine::GameObject* object = stage->pool->LoadLabel(LabelType::LabelHit);
    ASSERT_NE(object, nullptr);
    auto* label = object->GetComponent<HitedLabel2>();
    // The label is given its text the way a hit would give it, and the text must arrive in the
    // linked txt_num.
    label->SetData(*stage, "7");
    ASSERT_TRUE(label->txt_num);
    EXPECT_EQ(label->txt_num->text, "7");
    label->Free();
}

// Follows three separate flows in one scene: idle mode on and off, the tooltip opening and closing
// with its animation, and the help popup that pauses the stage.
TEST_F(StageHudTest, TheButtonsSwitchIdleModeTheTooltipAndTheShortfallHelp) {
    ButtonAt("UIManager/Dynamic_Low_Panel/Bottom/Alone").Click();
    EXPECT_EQ(GX::pd->aloneMode, 1);
    EXPECT_TRUE(hud->sleepMode->Owner().ActiveSelf());
    EXPECT_FALSE(hud->Dynamic_Low_Panel->ActiveSelf());
    EXPECT_FALSE(hud->Static_High_Panel->ActiveSelf());
    // Idle mode moves the camera far below the field as well as hiding the panels.
    EXPECT_FLOAT_EQ(stage->t_cam->GetTransform().Position().y, -999.0f);
    // Dragging the slider to its end is what leaves idle mode; the panels must come back and the
    // label must read ON again.
    hud->sleepMode->sl_Slider->DragTo(1.0f);
    EXPECT_EQ(GX::pd->aloneMode, 0);
    EXPECT_TRUE(hud->Dynamic_Middle_Panel->ActiveSelf());
    EXPECT_EQ(hud->txt_alone_name->text, "ON");

    // 90 of the 100 points needed leaves the hero 10 short. The red text, the warning and the
    // shortfall button further down all rest on these two values.
    GX::pd->hero_point = 90;
    GX::pd->dungeon_point = 100;
    ButtonAt("UIManager/Static_High_Panel/Top/Face").Click();
    EXPECT_TRUE(hud->isToolTipOn);
    EXPECT_TRUE(hud->tr_tooltip->ActiveSelf());
    EXPECT_EQ(hud->txt_equipPoint->text, "90/100");
    ASSERT_TRUE(hud->heroInfo.txt_advLevel);
    EXPECT_EQ(hud->heroInfo.txt_advLevel->text, std::to_string(GX::pd->GetHeroLevel())) << "the summary redrawn";
    EXPECT_FLOAT_EQ(hud->txt_equipPoint->color.g, 0.0f) << "red while short";
    EXPECT_TRUE(hud->obj_equipPointWarning->ActiveSelf());
    // 0.6 s is a little more than the half second the animation takes, so the scale has reached
    // its final 0.7.
    engine.AdvanceSeconds(0.6);
    EXPECT_NEAR(hud->tr_tooltip->GetTransform().LocalScale().y, 0.7f, 1e-4);
    ButtonAt("UIManager/Static_High_Panel/Top/Face").Click();
    EXPECT_FALSE(hud->isToolTipOn);
    // Closing clears the flag at once but keeps the object active until the animation ends, so the
    // two are checked separately.
    EXPECT_TRUE(hud->tr_tooltip->ActiveSelf()) << "closing takes its half second";
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(hud->tr_tooltip->ActiveSelf());

    // The hero is still 90/100 here, so the refresh shows the button that opens the help.
    hud->cPartialUIBtnStatDecrease->RefreshUI();
    EXPECT_TRUE(hud->cPartialUIBtnStatDecrease->Owner().ActiveSelf());
    ButtonAt("UIManager/Static_High_Panel/Top/StatDecrease").Click();
    EXPECT_TRUE(hud->cPopStatDecreaseHelp->Owner().ActiveSelf());
    EXPECT_TRUE(stage->IsPause()) << "a battle popup holds the stage";
    ButtonAt("UIManager/PopStatDecreaseHelp/Close").Click();
    EXPECT_FALSE(stage->IsPause());
}

// The digits are placed at random, so the test never assumes that a key's number is the digit it
// types; it reads the labels.
TEST_F(StageHudTest, ThePadsKeysTypeTheirDigitsAndTheResetClears) {
    hud->MacroCheck->SetActive(true);
    hud->Set_Random_MacroPad();
    const std::string pad = "UIManager/MacroCheck/";
    ButtonAt(pad + "Keys/NumPadKey_3").Click();
    ButtonAt(pad + "Keys/NumPadKey_7").Click();
    // If keys 3 and 7 happened to show 5 and 0, the field would have to read 50. The index in a
    // key's name is its position on the pad, not its digit.
    EXPECT_EQ(hud->ComPareLabel[0]->text, hud->NumPadLabel[3]->text + hud->NumPadLabel[7]->text);
    ButtonAt(pad + "Reset").Click();
    EXPECT_EQ(hud->ComPareLabel[0]->text, "");
    // Typing the code shown and confirming closes the pad.
    for (const char digit : hud->ComPareLabel[1]->text)
        for (std::size_t k = 0; k < hud->NumPadLabel.size(); ++k)
            if (hud->NumPadLabel[k]->text == std::string(1, digit))
                ButtonAt(pad + "Keys/NumPadKey_" + std::to_string(k)).Click();
    ButtonAt(pad + "Confirm").Click();
    EXPECT_FALSE(hud->MacroCheck->ActiveSelf());
}

// Moves from no time at all, to advert seconds, to a pass. The later steps use the seconds left by
// the earlier ones, so their order matters.
TEST_F(StageHudTest, TheGameSpeedToggleCountsOnlyWhileTheStageRuns) {
    GX::gd->specGlobalData.TryAdd(99, SPEC_GLOBALDATA{99, "600"});
    GX::gd->specGlobalData.TryAdd(100, SPEC_GLOBALDATA{100, "1"});
    PartialUIAdsGamespeed& toggle = *hud->cPartialUIAdsGamespeed;
    engine::Button& button = ButtonAt("UIManager/Gamespeed");

    // No seconds and no pass: the offer opens and holds the stage at scale 0.
    button.Click();
    EXPECT_TRUE(hud->cPopAdsGamespeed->Owner().ActiveSelf());
    EXPECT_TRUE(stage->IsPause());
    // The open offer stops the game's clock as well as pausing the stage; declining it lifts the
    // pause.
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    hud->cPopAdsGamespeed->OnClickNo();
    EXPECT_FALSE(stage->IsPause());

    // With seconds in hand the same click switches the speed on at scale 2 and opens no offer.
    GX::pd->nAdsGamespeed_remain_time = 30;
    button.Click();
    EXPECT_TRUE(GX::pd->IsAdsGamepeed_on());
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    stage->SetPause(true);
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(GX::pd->nAdsGamespeed_remain_time, 30) << "no countdown while the stage is paused";
    stage->SetPause(false);
    // Two whole seconds are taken off, 30 - 2 = 28, and the extra 0.05 s makes sure the second one
    // has been counted.
    engine.AdvanceSeconds(2.05);
    EXPECT_EQ(GX::pd->nAdsGamespeed_remain_time, 28);
    EXPECT_EQ(toggle.lb_remain_time->text, "00:28");

    // A running pass: its time in minutes up to an hour, then in hours; switching off warns.
    GamespeedPass(3600);
    toggle.Update_RefreshUI();
    EXPECT_EQ(toggle.lb_remain_time->text, "60:00");
    GamespeedPass(3601);
    toggle.Update_RefreshUI();
    EXPECT_EQ(toggle.lb_remain_time->text, "1h");
    // The speed was on, so this click switches it off, and because a pass is running the warning
    // line appears.
    button.Click();
    EXPECT_FALSE(GX::pd->IsAdsGamepeed_on());
    EXPECT_EQ(hud->cLineMsg->txt_msg->text, GX::gd->GetTxt("TXT_WARNING_MONTH_GAME_SPEED"));
    EXPECT_EQ(GX::pd->nAdsGamespeed_remain_time, 28) << "a pass spends no advert seconds";
}

} // namespace
} // namespace stage_test

namespace stage_test {
namespace {

// Two checks on the running stage: the map pieces must cover the camera wherever it goes, and the
// HUD's fade must report its end back to the HUD.
TEST_F(StageTest, TheShippedMapLeapfrogsUnderTheCameraAndTheHudSlideInReportsItsFade) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    auto* stage = scene->Find("GameManager")->GetComponent<GameManager>();
    engine.Frame();
    ASSERT_TRUE(stage->curMap);
    // The start intro pans the camera for 1.5 s; the sweep below moves it by hand.
    ASSERT_TRUE(stage->um->scene_start);
    // Waits until the start intro is well over. While it pans the camera, positions set by the
    // test would be overwritten.
    Advance(3.1);
    EXPECT_FALSE(stage->um->scene_start->ActiveSelf()) << "the intro is over";
    auto* map = stage->curMap->GetComponent<ParallaxMap>();
    ASSERT_TRUE(map && map->ground_1 && map->ground_2 && map->cloud_1 && map->middle_1);
    engine::Transform& cam = stage->t_cam->GetTransform();
    // Sweeps the camera from 0 to 40 in steps of 0.25, small enough that each move of a ground
    // piece is seen as it happens.
    for (float x = 0; x <= 40; x += 0.25f) {
        cam.SetPosition({x, cam.Position().y, cam.Position().z});
        engine.Frame();
        // The frame may move the camera again, so the checks use its position afterwards and not
        // the x that was set.
        const float cx = cam.Position().x; // where the frame left the camera
        const float left = map->cur_ground->GetTransform().Position().x;
        const float right = map->next_ground->GetTransform().Position().x;
        // The current and the next piece must stay exactly one width apart: less would overlap
        // them, more would open a gap. The tolerance only covers float rounding.
        ASSERT_NEAR(right - left, map->ground_width, 1e-4) << x;
        // With a width of 10 and centres at 0 and 10, the two pieces cover -5 to 15, and the
        // camera has to lie in that span. This line checks the left edge, the next one the right.
        ASSERT_LE(left - map->ground_width / 2, cx) << "no gap on the left at " << cx;
        ASSERT_GE(right + map->ground_width / 2, cx) << "no gap on the right at " << cx;
        ASSERT_LE(map->cur_cloud->GetTransform().Position().x, cx + map->cloud_width) << cx;
    }

    UIManager& hud = *stage->um;
    ASSERT_TRUE(hud.cInterfaceAlpha);
    // A value the reset will change: while it is still 2 the message hasn't arrived, and 0 shows
    // that it has.
    hud.backstep_count = 2;
    hud.PlayInterface(true);
    Advance(1.4);
    EXPECT_EQ(hud.backstep_count, 2) << "the message comes 1.5 s after the play";
    // 1.4 + 0.2 = 1.6 s, just past the 1.5 s at which the fade is reported.
    Advance(0.2);
    EXPECT_EQ(hud.backstep_count, 0) << "\"FadeAlphaComplete\" reached the HUD and reset the dash";
}

// The shipped unit bars carry their status icon rows: a normal monster set burning shows
// the burn on its own bar, and the HUD's monster row mirrors it when the bar is refreshed;
// a companion's bar has its row too.
TEST_F(StageTest, TheShippedUnitBarsCarryTheirStatusIconRows) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    auto* stage = scene->Find("GameManager")->GetComponent<GameManager>();
    engine.Frame();
    ASSERT_TRUE(stage->monCamp && stage->monCamp->spawnMgr);
    BaseUnit* monster = stage->monCamp->spawnMgr->CreateMonster("M_001");
    ASSERT_NE(monster, nullptr);
    engine.Frame();
    ASSERT_TRUE(monster->hpBar);
    // This case is about a normal monster and the HUD's monster row; the HUD keeps a separate row
    // for bosses.
    ASSERT_EQ(monster->monType, E_MonType::NORMAL);
    BuffIconManager* row = monster->buffMgr.Get();
    ASSERT_NE(row, nullptr) << "the monster bar has its icon row";
    // Rules out a row borrowed from elsewhere, such as the HUD's own: it must lie inside this
    // monster's bar.
    EXPECT_TRUE(row->Owner().IsChildOf(*monster->hpBar));

    // The cast gives null both when no effect was made and when it is of another kind, so one
    // check covers both.
    auto* burn = dynamic_cast<HitBufBurn*>(ShotBase::CreateBuff(E_HitOption::BURN, monster));
    ASSERT_NE(burn, nullptr) << "the shipped burn effect";
    burn->Run(monster, 1'000, 0, 0, 0, 3.0f, 10.0f, "hero");
    // The burn may kill the monster and destroy its bar. The handle then tests false, while the
    // plain pointer `row` would still point at the destroyed object.
    const engine::Handle<BuffIconManager> kept(row);
    // The slot must be shown and also carry the sprite, so a hidden slot that still holds an old
    // icon doesn't count.
    const auto shows = [](const BuffIconManager& icons, const std::string& icon) {
        return std::ranges::any_of(icons.slots, [&](const BuffIconSlot& s) { return s.Shown() && s.GetSprite() == icon; });
    };
    EXPECT_TRUE(shows(*row, "burning"));
    UIManager& hud = *stage->um;
    ASSERT_TRUE(hud.bufMgr_mon);
    // The HUD's row is filled by this call from the monster's bar, so the icon must already be on
    // the bar, as checked just above.
    hud.RefreshMonBufUI(monster);
    EXPECT_TRUE(shows(*hud.bufMgr_mon, "burning")) << "the HUD's monster row mirrors the bar";
    // Half a second longer than the 3.0f passed to Run, so the burn has ended by the next check.
    engine.AdvanceSeconds(3.5);
    // The icon goes with the burn; a monster the burn killed took its bar and row with it.
    if (kept) {
        EXPECT_FALSE(shows(*kept, "burning")) << "the icon goes with the burn";
    }

    // The bar is made straight from its resource, with no companion in the field, because only its
    // contents matter here.
    const engine::GameObject* companionBar = Rsc::Instance("HpSpBar");
    ASSERT_NE(companionBar, nullptr);
    EXPECT_NE(companionBar->GetComponentInChildren<BuffIconManager>(true), nullptr) << "the companion bar has its row";
}

} // namespace
} // namespace stage_test

// The HUD's controls and the anti-automation pad on the virtual clock.
#include "HeroTestSupport.h"
#include "battle/BattleCamera.h"
#include "battle/UIManager.h"
#include "data/tables/SkillTables.h"
#include "engine/ui/Controls.h"
#include "platform/SettingsStore.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"

namespace battle_test {
namespace {

// Drives the HUD's button handlers directly and reads the result from labels, sprites, GX state
// and stored settings. The constructor builds the number pad by hand, writes the two global rows
// that bound the press count, and only then calls init_Macro_Count, which draws the limit. Attack
// and dash presses raise MacroCount; at MaxMacroCount the pad opens and pauses the stage until
// CloseMacroCheck compares the entry with the code. The other tests use the same fixture for the
// skill bar, the fifth skill's buff slot and the switches.
class HudControlTest : public HeroTest {
protected:
    HudControlTest() {
        gm->sceneType = GameType::E_SceneType::GAME_PLAY;
        // The limit comes from rows 105 and 106. With 300 and 301 the draw can only give 300,
        // which the press counts below rely on.
        Global(105, "300");
        Global(106, "301");
        pad = &engine.CreateObject("MacroCheck");
        pad->SetActive(false);
        heroHud->MacroCheck = pad;
        for (int i = 0; i < 10; ++i) {
            // The number at the end of the name tells OnclickNumPad which key was pressed, so key
            // i and label i must be added in the same order.
            keys.push_back(&pad->AddChild("NumPadKey_" + std::to_string(i)));
            heroHud->NumPadLabel.emplace_back(&keys.back()->AddComponent<engine::Label>());
        }
        // The order matters: element 0 receives the typed digits and element 1 shows the code, as
        // Entry and Code read them.
        heroHud->ComPareLabel.emplace_back(&pad->AddChild("entry").AddComponent<engine::Label>());
        heroHud->ComPareLabel.emplace_back(&pad->AddChild("code").AddComponent<engine::Label>());
        chance = &pad->AddChild("chance").AddComponent<engine::Label>();
        heroHud->ChanceNum = chance;
        lockButton = &engine.CreateObject("GuardButton");
        heroHud->MacroLockBtn.emplace_back(lockButton);
        heroHud->init_Macro_Count();
    }
    static void Global(int row, const std::string& value) {
        SPEC_GLOBALDATA r;
        r.nGlobalIndex = row;
        r.GlobalValue = value;
        // The old row goes first, so that a second call for the same index replaces the value.
        GX::gd->specGlobalData.Remove(row);
        GX::gd->specGlobalData.TryAdd(row, r);
    }
    /// Types a text by pressing the keys that show its digits.
    void Type(const std::string& digits) {
        for (char d : digits)
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (heroHud->NumPadLabel[i]->text == std::string(1, d)) heroHud->OnclickNumPad(keys[i]);
    }
    /// The HUD's five skill buttons, each with its icon and seconds label.
    HeroSkillUIManager& SkillBar() {
        HeroSkillUIManager& bar = heroHud->skillMgr;
        // The icon's parent is the button itself, which is what the bar hides for a closed skill.
        // Icon i and label i must belong to the same button.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& button = engine.CreateObject("Skill" + std::to_string(i));
            bar.spr_skillList.emplace_back(&button.AddChild("icon").AddComponent<engine::Sprite>());
            bar.lb_skill_timeList.emplace_back(&button.AddChild("time").AddComponent<engine::Label>());
        }
        return bar;
    }
    std::string Entry() const { return heroHud->ComPareLabel[0]->text; }
    std::string Code() const { return heroHud->ComPareLabel[1]->text; }

    engine::GameObject* pad = nullptr;
    std::vector<engine::GameObject*> keys;
    engine::Label* chance = nullptr;
    engine::GameObject* lockButton = nullptr;
};

TEST_F(HudControlTest, ThePadOpensAtTheDrawnPressAndACorrectAnswerCountsAgain) {
    EXPECT_EQ(heroHud->MaxMacroCount, 300);
    EXPECT_EQ(chance->text, "남은 횟수 : 5번");
    // With the limit at 300, press 299 must leave the pad shut and press 300 must open it.
    for (int i = 0; i < 299; ++i)
        heroHud->OnPressHeroAttack();
    EXPECT_FALSE(pad->ActiveSelf());
    heroHud->OnPressHeroAttack();
    EXPECT_TRUE(pad->ActiveSelf());
    EXPECT_TRUE(gm->IsPause());
    std::string shown;
    for (auto& key : heroHud->NumPadLabel)
        shown += key->text;
    // Sorting removes the shuffle, so a missing or doubled digit shows up as a different string.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, "0123456789") << "ten keys show each digit once";
    ASSERT_EQ(Code().size(), 6u);
    // A frame is run to show that the pause outlasts the press that caused it.
    engine.Frame();
    EXPECT_TRUE(gm->IsPause()) << "the pad holds the stage";

    // Seven digits: the seventh is ignored; a key named without an index is ignored.
    Type(Code() + "1");
    EXPECT_EQ(Entry(), Code());
    engine::GameObject& stray = engine.CreateObject("NumPadKey_x");
    heroHud->OnclickNumPad(&stray);
    // The reset clears the entry without needing a key object, so null is passed.
    heroHud->OnclickResetNumPad(nullptr);
    EXPECT_EQ(Entry(), "");
    Type(Code());
    heroHud->CloseMacroCheck();
    EXPECT_FALSE(pad->ActiveSelf());
    EXPECT_FALSE(gm->IsPause());
    // A right answer sets the count back to 0, so the next opening needs a full 300 presses and
    // not just one more.
    EXPECT_EQ(heroHud->MacroCount, 0);
    for (int i = 0; i < 300; ++i)
        heroHud->OnPressHeroAttack();
    EXPECT_TRUE(pad->ActiveSelf()) << "open again after another 300 presses";
}

TEST_F(HudControlTest, FiveWrongAnswersLockTheButtonsAndSendTheFlag) {
    // A limit of 1 opens the pad at the first press.
    heroHud->MaxMacroCount = 1;
    heroHud->OnPressHeroAttack();
    ASSERT_TRUE(pad->ActiveSelf());
    for (const char* left : {"4", "3", "2", "1"}) {
        // Nothing is typed, so the empty entry is compared with the six-digit code and costs one
        // of the five chances. The pad's buttons stay up through the first four misses.
        heroHud->CloseMacroCheck();
        EXPECT_EQ(chance->text, std::string("남은 횟수 : ") + left + "번");
        EXPECT_TRUE(lockButton->ActiveSelf());
    }
    heroHud->CloseMacroCheck();
    EXPECT_TRUE(heroHud->bMacroLock);
    EXPECT_FALSE(lockButton->ActiveSelf());
    EXPECT_FALSE(pad->ActiveSelf());
    EXPECT_FALSE(gm->IsPause());
    // With the limit still at 1, any one of these presses would open the pad if the lock did not
    // hold.
    for (int i = 0; i < 10; ++i)
        heroHud->OnPressHeroAttack();
    EXPECT_FALSE(pad->ActiveSelf()) << "never again in this scene";
}

TEST_F(HudControlTest, RefusedDashesAndBackStepsAreNotCounted) {
    HeroUnit& hero = SpawnHero(0.3f);
    // Both the game manager and the hero party are given the hero before the buttons are pressed.
    gm->cHero = &hero;
    heroParty->cHero = &hero;
    auto& dash = engine.CreateObject("Dash").AddComponent<engine::Sprite>();
    auto& back = engine.CreateObject("Back").AddComponent<engine::Sprite>();
    heroHud->spr_dash = &dash;
    heroHud->spr_backstep = &back;
    EXPECT_EQ(heroHud->backstepMaxCount, 0) << "no back-step until a weapon gives one";
    engine.Frame();

    heroHud->OnPressBackward(); // at x 0.3 on an open map
    // MacroCount rises only for moves that are carried out. With a back-step maximum of 0 this
    // press is refused and the count stays at 0.
    EXPECT_EQ(heroHud->MacroCount, 0);

    heroHud->OnPressForward();
    const int afterDash = heroHud->MacroCount;
    EXPECT_EQ(afterDash, 1);
    // The second press is checked only when the first left the dash sprite partly filled, since
    // only then is it refused.
    if (dash.fillAmount < 1.0f) {
        heroHud->OnPressForward();
        EXPECT_EQ(heroHud->MacroCount, afterDash) << "refused while the dash refills";
    }
    heroHud->InitDash();
    // Without a back-step its button is drawn at alpha 0.7 but with a full fill, so it looks
    // dimmed and not cooling.
    EXPECT_FLOAT_EQ(back.Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(back.fillAmount, 1.0f);
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(HudControlTest, TheSkillBarGreysCoolingSlotsEveryTenthOfASecond) {
    HeroUnit& hero = SpawnHero(1.0f);
    gm->cHero = &hero;
    hero.gm = gm;
    HeroSkillUIManager& bar = SkillBar();
    // Only slots 0 and 4 are open: one with a cool time of 10 seconds and one with none.
    hero.bOpened_skill = {true, false, false, false, true};
    hero.skill_cool_time[0] = 10.0f;
    hero.elapsed_skill_cool_time[0] = 3.6f;
    hero.skill_cool_time[4] = 0.0f; // the weapon slot has no cool time
    bar.InitHeroSkill(&hero);
    EXPECT_FALSE(bar.spr_skillList[1]->Owner().Parent()->ActiveSelf()) << "a closed slot's button is hidden";
    const double start = engine.GetTime().Now();
    hero.elapsed_skill_cool_time[0] = 3.6f;
    // A step of 0.15 seconds passes the tenth-of-a-second interval between redraws. The elapsed
    // time is written again after it, so the frames in between cannot shift the expected fill.
    AdvanceTo(start + 0.15);
    hero.elapsed_skill_cool_time[0] = 3.6f;
    bar.SetHeroSkillUI();
    // The fill is elapsed over total, 3.6 / 10 = 0.36, while the label shows the whole seconds
    // left: 10 - 3.6 = 6.4 gives "6".
    EXPECT_NEAR(bar.spr_skillList[0]->fillAmount, 0.36f, 1e-5f);
    EXPECT_LT(bar.spr_skillList[0]->color.r, 1.0f);
    EXPECT_EQ(bar.lb_skill_timeList[0]->text, "6");
    EXPECT_TRUE(bar.bCooldown_skill[0]);
    EXPECT_FLOAT_EQ(bar.spr_skillList[4]->fillAmount, 1.0f);
    EXPECT_FALSE(bar.lb_skill_timeList[4]->Owner().ActiveSelf());
    EXPECT_FALSE(bar.bCooldown_skill[4]);
    // Elapsed now equals the cool time, so the slot is ready. SetHeroSkillUI is not called here;
    // running the frames must be enough to redraw it.
    hero.elapsed_skill_cool_time[0] = 10.0f;
    AdvanceTo(engine.GetTime().Now() + 0.15);
    EXPECT_FALSE(bar.bCooldown_skill[0]) << "the refresh on the hero redraws";
    EXPECT_FLOAT_EQ(bar.spr_skillList[0]->color.r, 1.0f);
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(HudControlTest, TheSkillBarShowsTheEquippedIconsAndTheFifthSkillCountsItsSecondsDown) {
    HeroUnit& hero = SpawnHero(1.0f);
    gm->cHero = &hero;
    hero.gm = gm;
    HeroSkillUIManager& bar = SkillBar();
    // A known name beforehand tells an icon that was left alone from one that was written.
    for (const auto& icon : bar.spr_skillList)
        icon->spriteName = "blank";
    HeroSkillDB active;
    active.skill_id = "HS_A";
    active.icon_id = "icon_active";
    GX::gd->dicHeroSkillDB.TryAdd("HS_A", active);
    GX::pd->selectClassType = 1;
    // Class type 1 reads list 0, and bar slot i shows entry i + 1: "HS_A" at entry 1 appears in
    // slot 0 and "HS_MISSING" at entry 2 belongs to slot 1. Entry 0 has no place on the bar.
    GX::pd->equippedHeroSkills[0] = {"HS_N", "HS_A", "HS_MISSING", "", ""};
    hero.bOpened_skill = {true, true, false, false, true};
    bar.InitHeroSkill(&hero);
    EXPECT_EQ(bar.spr_skillList[0]->spriteName, "icon_active");
    EXPECT_EQ(bar.spr_skillList[1]->spriteName, "blank") << "a key missing from the table keeps its icon";

    // The fifth skill: its rate and name for the attacks, a buff slot counting D, D-1 ... 0.
    engine::GameObject& slot = engine.CreateObject("BuffSlot");
    slot.SetActive(false);
    slot.AddChild("spr_icon").AddComponent<engine::Sprite>();
    slot.AddChild("txt_time").AddComponent<engine::Label>();
    // The slot list is replaced by this single slot, so the buff can land nowhere else.
    heroHud->obj_buffSlotList = {&slot};
    SkillEffectDB effect;
    effect.incidence_rate = 30;
    effect.duration = 2.7f;
    GX::gd->skillEffectDBDic.TryAdd("E_FIFTH", effect);
    NewSkillDB fifth;
    fifth.skill_id = "SK_FIFTH";
    fifth.icon_id = "icon_fifth";
    fifth.add_effectList[0] = "E_FIFTH";
    GX::gd->newSkillDBDic.TryAdd("SK_FIFTH", fifth);
    // The lookup goes by key in two steps: this name finds the skill row, and the row's first
    // add_effectList entry finds the effect with its rate and duration.
    GX::gd->fifthSkillName = "SK_FIFTH";
    const double start = engine.GetTime().Now();
    heroHud->SetSkill_FIFTH();
    EXPECT_FLOAT_EQ(heroHud->fifthSkillRate, 30.0f);
    EXPECT_EQ(heroHud->fifthSkillRscName, "SK_FIFTH");
    EXPECT_TRUE(slot.ActiveSelf());
    EXPECT_EQ(slot.FindChild("spr_icon")->GetComponent<engine::Sprite>()->spriteName, "icon_fifth");
    const engine::Label& seconds = *slot.FindChild("txt_time")->GetComponent<engine::Label>();
    EXPECT_EQ(seconds.text, "2") << "2.7 s give whole seconds 2, 1, 0";
    AdvanceTo(start + 1.05);
    EXPECT_EQ(seconds.text, "1");
    EXPECT_TRUE(slot.ActiveSelf());
    // The duration is cut to 2 before counting, so the slot closes at about 2 seconds and not at
    // 2.7.
    AdvanceTo(start + 2.05);
    EXPECT_EQ(seconds.text, "0");
    EXPECT_FALSE(slot.ActiveSelf()) << "the tick that writes 0 ends the buff";
    EXPECT_EQ(heroHud->fifthSkillRemainTime, 0);

    // The auto-skill switch is stored.
    engine::GameObject& mark = engine.CreateObject("AutoOn");
    heroHud->obj_skillAutoOn = &mark;
    // The switch may start in either position, so the checks compare with the value read here.
    const bool before = GX::gd->IsSkillAuto();
    heroHud->OnClickSkillAuto();
    EXPECT_EQ(GX::gd->IsSkillAuto(), !before);
    EXPECT_EQ(mark.ActiveSelf(), !before);
    // The default of -1 tells a setting that was never written from a stored 0.
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("skillAuto", -1), before ? 0 : 1);
}

TEST_F(HudControlTest, TheSwitchesFlipTheirMarksTheZoomFollowsTheSliderAndTheDebuffTable) {
    auto& autoZone = engine.CreateObject("AutoZone");
    auto& autoZoneOn = autoZone.AddChild("On");
    heroHud->obj_btnAutoZonePlay = &autoZone;
    heroHud->obj_autoZonePlayOn = &autoZoneOn;
    // Auto play is switched on first, so the refresh must both hide the button and turn the mode
    // off.
    GX::pd->AutoZonePlay(true);
    heroHud->SetUIAutoZone();
    EXPECT_FALSE(autoZone.ActiveSelf()) << "a zone never cleared";
    EXPECT_FALSE(GX::pd->AutoZonePlay());

    auto& goMain = engine.CreateObject("GoMain");
    auto& check = goMain.AddChild("Check");
    check.SetActive(false);
    heroHud->checkGoMain = &check;
    heroHud->txt_reserveMain = &goMain.AddComponent<engine::Label>();
    heroHud->OnClickReservMain();
    EXPECT_TRUE(check.ActiveSelf());
    // The red channel stands for the tint: below 1 while the return is reserved, back to 1 when
    // the second click takes it off.
    EXPECT_LT(heroHud->txt_reserveMain->color.r, 1.0f);
    heroHud->OnClickReservMain();
    EXPECT_FALSE(check.ActiveSelf());
    EXPECT_FLOAT_EQ(heroHud->txt_reserveMain->color.r, 1.0f);

    auto& camera = engine.CreateObject("Camera").AddComponent<BattleCamera>();
    gm->tkCamera = &camera;
    auto& zoom = engine.CreateObject("Zoom").AddComponent<engine::Slider>();
    heroHud->camZoomSlider = &zoom;
    // The camera factor is 1 plus the slider value, so 0.4 gives 1.4.
    zoom.value = 0.4f;
    heroHud->OnCamZoomValue();
    EXPECT_FLOAT_EQ(camera.zoomFactor, 1.4f);
    // Moving the slider drives the camera, and the end of the drag saves. The game manager keeps
    // the factor 1.4 while the settings keep the raw slider value 0.4, so the two must not be
    // swapped.
    heroHud->OnDragFinishCamZoomSlider();
    EXPECT_FLOAT_EQ(gm->zoomValue, 1.4f);
    EXPECT_FLOAT_EQ(platform::SettingsStore::Current().GetFloat("camZoom", 0.0f), 0.4f);
    // The slider still stands at 0.4, whose 1.4 lies under the new minimum of 1.6, so the minimum
    // wins.
    heroHud->minZoomVal = 1.6f;
    heroHud->OnCamZoomValue();
    EXPECT_FLOAT_EQ(camera.zoomFactor, 1.6f) << "never below the map's smallest zoom";

    GX::gd->dungeonEnteringCount = 2;
    heroHud->OnClickCancelAutoDungeonPlay();
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 0);

    // IsShowingDebuf takes a plain number, hence the casts. Three movement states get no icon,
    // while a stun does.
    for (const E_BufState hidden : {E_BufState::KNOCKBACK, E_BufState::KNOCKDOWN, E_BufState::SLOW})
        EXPECT_FALSE(UIManager::IsShowingDebuf(static_cast<std::int32_t>(hidden)));
    EXPECT_TRUE(UIManager::IsShowingDebuf(static_cast<std::int32_t>(E_BufState::STUN)));
    // A null argument gives a duration of 0.
    EXPECT_FLOAT_EQ(UIManager::GetDurationTime(nullptr), 0.0f);
}

} // namespace
} // namespace battle_test

// The HUD's controls and the anti-automation pad on the virtual clock.
#include "HeroTestSupport.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace battle_test {
namespace {

class HudControlTest : public HeroTest {
protected:
    HudControlTest() {
        gm->sceneType = GameType::E_SceneType::GAME_PLAY;
        Global(105, "300");
        Global(106, "301");
        pad = &engine.CreateObject("MacroCheck");
        pad->SetActive(false);
        heroHud->MacroCheck = pad;
        for (int i = 0; i < 10; ++i) {
            keys.push_back(&pad->AddChild("NumPadKey_" + std::to_string(i)));
            heroHud->NumPadLabel.emplace_back(&keys.back()->AddComponent<engine::Label>());
        }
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
        GX::gd->specGlobalData.Remove(row);
        GX::gd->specGlobalData.TryAdd(row, r);
    }
    /// Types a text by pressing the keys that show its digits.
    void Type(const std::string& digits) {
        for (char d : digits)
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (heroHud->NumPadLabel[i]->text == std::string(1, d)) heroHud->OnclickNumPad(keys[i]);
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
    for (int i = 0; i < 299; ++i)
        heroHud->OnPressHeroAttack();
    EXPECT_FALSE(pad->ActiveSelf());
    heroHud->OnPressHeroAttack();
    EXPECT_TRUE(pad->ActiveSelf());
    EXPECT_TRUE(gm->IsPause());
    std::string shown;
    for (auto& key : heroHud->NumPadLabel)
        shown += key->text;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, "0123456789") << "ten keys show each digit once";
    ASSERT_EQ(Code().size(), 6u);
    engine.Frame();
    EXPECT_TRUE(gm->IsPause()) << "the pad holds the stage";

    // Seven digits: the seventh is ignored; a key named without an index is ignored.
    Type(Code() + "1");
    EXPECT_EQ(Entry(), Code());
    engine::GameObject& stray = engine.CreateObject("NumPadKey_x");
    heroHud->OnclickNumPad(&stray);
    heroHud->OnclickResetNumPad(nullptr);
    EXPECT_EQ(Entry(), "");
    Type(Code());
    heroHud->CloseMacroCheck();
    EXPECT_FALSE(pad->ActiveSelf());
    EXPECT_FALSE(gm->IsPause());
    EXPECT_EQ(heroHud->MacroCount, 0);
    for (int i = 0; i < 300; ++i)
        heroHud->OnPressHeroAttack();
    EXPECT_TRUE(pad->ActiveSelf()) << "open again after another 300 presses";
}

TEST_F(HudControlTest, FiveWrongAnswersLockTheButtonsAndSendTheFlag) {
    heroHud->MaxMacroCount = 1;
    heroHud->OnPressHeroAttack();
    ASSERT_TRUE(pad->ActiveSelf());
    for (const char* left : {"4", "3", "2", "1"}) {
        heroHud->CloseMacroCheck();
        EXPECT_EQ(chance->text, std::string("남은 횟수 : ") + left + "번");
        EXPECT_TRUE(lockButton->ActiveSelf());
    }
    heroHud->CloseMacroCheck();
    EXPECT_TRUE(heroHud->bMacroLock);
    EXPECT_FALSE(lockButton->ActiveSelf());
    EXPECT_FALSE(pad->ActiveSelf());
    EXPECT_FALSE(gm->IsPause());
    for (int i = 0; i < 10; ++i)
        heroHud->OnPressHeroAttack();
    EXPECT_FALSE(pad->ActiveSelf()) << "never again in this scene";
}

TEST_F(HudControlTest, RefusedDashesAndBackStepsAreNotCounted) {
    HeroUnit& hero = SpawnHero(0.3f);
    gm->cHero = &hero;
    heroParty->cHero = &hero;
    auto& dash = engine.CreateObject("Dash").AddComponent<engine::Sprite>();
    auto& back = engine.CreateObject("Back").AddComponent<engine::Sprite>();
    heroHud->spr_dash = &dash;
    heroHud->spr_backstep = &back;
    EXPECT_EQ(heroHud->backstepMaxCount, 0) << "no back-step until a weapon gives one";
    engine.Frame();

    heroHud->OnPressBackward(); // at x 0.3 on an open map
    EXPECT_EQ(heroHud->MacroCount, 0);

    heroHud->OnPressForward();
    const int afterDash = heroHud->MacroCount;
    EXPECT_EQ(afterDash, 1);
    if (dash.fillAmount < 1.0f) {
        heroHud->OnPressForward();
        EXPECT_EQ(heroHud->MacroCount, afterDash) << "refused while the dash refills";
    }
    heroHud->InitDash();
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
    HeroSkillUIManager& bar = heroHud->skillMgr;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& button = engine.CreateObject("Skill" + std::to_string(i));
        bar.spr_skillList.emplace_back(&button.AddChild("icon").AddComponent<engine::Sprite>());
        bar.lb_skill_timeList.emplace_back(&button.AddChild("time").AddComponent<engine::Label>());
    }
    hero.bOpened_skill = {true, false, false, false, true};
    hero.skill_cool_time[0] = 10.0f;
    hero.elapsed_skill_cool_time[0] = 3.6f;
    hero.skill_cool_time[4] = 0.0f; // the weapon slot has no cool time
    bar.InitHeroSkill(&hero);
    EXPECT_FALSE(bar.spr_skillList[1]->Owner().Parent()->ActiveSelf()) << "a closed slot's button is hidden";
    const double start = engine.GetTime().Now();
    hero.elapsed_skill_cool_time[0] = 3.6f;
    AdvanceTo(start + 0.15);
    hero.elapsed_skill_cool_time[0] = 3.6f;
    bar.SetHeroSkillUI();
    EXPECT_NEAR(bar.spr_skillList[0]->fillAmount, 0.36f, 1e-5f);
    EXPECT_LT(bar.spr_skillList[0]->color.r, 1.0f);
    EXPECT_EQ(bar.lb_skill_timeList[0]->text, "6");
    EXPECT_TRUE(bar.bCooldown_skill[0]);
    EXPECT_FLOAT_EQ(bar.spr_skillList[4]->fillAmount, 1.0f);
    EXPECT_FALSE(bar.lb_skill_timeList[4]->Owner().ActiveSelf());
    EXPECT_FALSE(bar.bCooldown_skill[4]);
    hero.elapsed_skill_cool_time[0] = 10.0f;
    AdvanceTo(engine.GetTime().Now() + 0.15);
    EXPECT_FALSE(bar.bCooldown_skill[0]) << "the refresh on the hero redraws";
    EXPECT_FLOAT_EQ(bar.spr_skillList[0]->color.r, 1.0f);
}

} // namespace
} // namespace battle_test

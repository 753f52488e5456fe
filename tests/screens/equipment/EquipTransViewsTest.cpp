// The transfer views from the lobby template: the info panel's level steps, the result
// popup's titles, effects and sound, and the skill-effect line.
#include "screens/equipment/EquipTransViews.h"

#include "EquipFixture.h"
#include "engine/audio/Audio.h"
#include "data/EquipTables.h"

namespace {

// Each case opens the equipment screen, picks one transfer view by its path below the popup,
// drives it through its own methods and reads its public fields back. Items and tables go into the
// shared GX state first, because the views look their data up there.
class EquipTransViewsTest : public EquipTest {
protected:
    template <class T>
    T& Under(PopEquip& equip, const char* path) {
        // The path is relative to the popup's own object. The object and its T component must both
        // exist, since the reference is taken straight from them.
        auto* object = equip.Owner().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
};

// Nothing opens or fills the transfer panel (the detail never shows its transfer tab), so its
// arrows sit hidden and the test steps them by their handlers.
TEST_F(EquipTransViewsTest, TheInfoPanelStepsThroughLevelsOneToFive) {
    PopEquip& equip = OpenEquip();
    auto& info = Under<PopEquipTransInfo>(equip, "PopEquipInfo/Bottom/Panels/Trans/TransInfo");
    // Level 9 lies past the top and is held at 5, so the right step below has nowhere to go.
    info.SetData("W_0_101", 9);
    EXPECT_EQ(info.trans_level, 5);
    ASSERT_NE(info.equipDB, nullptr);
    EXPECT_EQ(info.equipDB->data_name, "용사의 검");
    info.OnClickRight();
    EXPECT_EQ(info.trans_level, 5);
    // Four steps go from 5 down to 1; the fifth shows that 1 is the floor.
    for (int i = 0; i < 5; ++i)
        info.OnClickLeft();
    EXPECT_EQ(info.trans_level, 1);
    info.OnClickRight();
    EXPECT_EQ(info.trans_level, 2);
}

TEST_F(EquipTransViewsTest, TheResultPopupCelebratesOnlyASuccess) {
    GiveItems({{1, "W_0_101"}});
    PopEquip& equip = OpenEquip();
    auto& popup = Under<PopEquipTransResult>(equip, "PopEquipTransResult");
    EXPECT_EQ(popup.cPopEquipTransInfo.Get(),
              &Under<PopEquipTransInfo>(equip, "PopEquipInfo/Bottom/Panels/Trans/TransInfo"));
    struct Case {
        const char* result;
        const char* title;
        bool celebrated;
    };
    // One popup serves all the cases, so SUCCESS comes first: FAIL then also proves that the
    // effects are switched off again.
    for (const Case& c : {Case{"SUCCESS", "성공", true}, Case{"FAIL", "유지", false},
                          Case{"INFO", "정보", false}, Case{"DOWN", "", false}}) {
        // Without this, the clip played for SUCCESS would still be counted in the later cases.
        engine::Audio::Of(engine).ClearEvents();
        popup.OpenUI(GX::pd->GetEquipData(1), c.result);
        EXPECT_EQ(popup.GetTitlePostfix(), c.title);
        EXPECT_EQ(popup.lb_desc->text, "");
        for (const auto& effect : popup.successEff)
            EXPECT_EQ(effect->ActiveSelf(), c.celebrated) << c.result;
        EXPECT_EQ(engine::Audio::Of(engine).Clips(engine::AudioEvent::Play).size(), c.celebrated ? 1u : 0u)
            << c.result;
        ASSERT_TRUE(screen.Click("Popups/PopEquip/PopEquipTransResult/Close"));
        EXPECT_FALSE(popup.Owner().ActiveSelf());
    }
}

TEST_F(EquipTransViewsTest, TheSkillEffectLineKeepsItsTextForAnUnknownIdAndEmptiesItForNone) {
    GX::gd->SetSkillEffectDB(GX::gd->GetJsonData("SkillEffectDB.json"));
    PopEquip& equip = OpenEquip();
    auto& line = Under<EquipInfoTransSlot>(equip, "PopEquipInfo/Bottom/Panels/Trans/TransInfo/Desc/Line");
    EXPECT_EQ(line.ex_value, -1);
    line.SetData("SE_SHOT_BUFF", 7);
    EXPECT_EQ(line.lb_name->text, "war_cry");
    // A copy, so the later comparisons are against the old text and not the label itself.
    const std::string shown = line.lb_desc->text;
    EXPECT_EQ(shown, "[00ff00]10[-]초 동안 공격력 +[00ff00]7[-]%") << "the value, coloured";
    // The unknown id leaves the value alone too: it stays 7 rather than becoming 3.
    line.SetData("SE_NOT_A_ROW", 3);
    EXPECT_EQ(line.lb_name->text, "war_cry");
    EXPECT_EQ(line.lb_desc->text, shown);
    EXPECT_EQ(line.ex_value, 7);
    // No id clears only the description; the name of the last row shown remains.
    line.SetData(std::nullopt, 3);
    EXPECT_EQ(line.lb_name->text, "war_cry");
    EXPECT_EQ(line.lb_desc->text, "");
}

} // namespace

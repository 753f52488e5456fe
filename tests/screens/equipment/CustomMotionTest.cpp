// The costume tab's custom motions: the lists by the class of the worn weapon costume's look,
// the two buttons stepping through them and back to the default, the choice kept per page in
// the settings, and the reset of choices that no longer fit.
#include "AvatarFixture.h"

#include "app/MainScene.h"
#include "platform/SettingsStore.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "data/CostumeTables.h"

namespace {

class CustomMotionTest : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        // The shipped new player wears a wand, which the knight's greatsword costume does not fit.
        GiveItems({{11, "W_0_21"}});
        server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user_option"]["equip_item_list_1"] = "11/"; });
        GX::pd->equipped_slot_equip[0][0] = GX::pd->GetEquipData(11);
        GX::pd->InitCustomClips();
    }
    /// Wears a costume by its detail's equip button; the reply rebuilds the motion lists.
    void WearWeapon(PopEquip& equip, const std::string& id) {
        TapAvatar(equip, id);
        TapDetail("BtnEquip");
        Settle();
    }
    static std::vector<std::string> Names(const std::vector<const CustomMotionDB*>& list) {
        std::vector<std::string> names;
        for (const auto* row : list) names.push_back(row->clip_name);
        return names;
    }
    static std::string Stored(const char* kind) {
        return platform::SettingsStore::Current().GetString(std::string(kind) + "_0", "");
    }
    static HeroPlay& Hero() { return *GX::gd->GetMainSceneComponent()->ui_setCostume->cHeroPlay; }
};

TEST_F(CustomMotionTest, WithoutAWeaponCostumeBothButtonsAskForOne) {
    PopEquip& equip = OpenAvatarTab();
    for (const char* button : {"BtnIdle", "BtnMove"}) {
        ClearToast();
        Tap(std::string("Popups/PopEquip/CustomMotion/") + button);
        EXPECT_EQ(Toast(), "무기 코스튬이 필요합니다.") << button;
    }
    EXPECT_EQ(equip.index_idleMotion, -1);
}

TEST_F(CustomMotionTest, TheIdleButtonPlaysEachMotionThenTheDefaultAndTheMoveButtonOnlyPreviews) {
    // No shipped account owns a one-class weapon costume (they own only the all-class AV_A_W04).
    GiveAvatars({{"AV_A_W01"}});
    PopEquip& equip = OpenAvatarTab();
    // The worn costume comes through the equip reply, which rebuilds the lists.
    WearWeapon(equip, "AV_A_W01");
    EXPECT_EQ(Names(equip.listIdleMotion), (std::vector<std::string>{"idle_sword_01", "idle_sword_02"}));
    EXPECT_EQ(Names(equip.listMoveMotion), (std::vector<std::string>{"move_sword_01", "move_sword_02"}));
    for (const char* expected : {"idle_sword_01", "idle_sword_02"}) {
        Tap("Popups/PopEquip/CustomMotion/BtnIdle");
        EXPECT_EQ(Stored("custom_motion_idle"), expected);
        EXPECT_EQ(Hero().clipName, expected);
    }
    Tap("Popups/PopEquip/CustomMotion/BtnIdle");
    EXPECT_EQ(equip.index_idleMotion, -1);
    EXPECT_EQ(Stored("custom_motion_idle"), "~");
    EXPECT_EQ(Hero().clipName, "idle_greatsword") << "the costume's own idle clip";
    Tap("Popups/PopEquip/CustomMotion/BtnMove");
    EXPECT_EQ(Stored("custom_motion_move"), "move_sword_01");
    EXPECT_EQ(Hero().clipName, "idle_greatsword") << "a move motion is only previewed";
    // A rebuild finds the stored choice again.
    equip.SetCustomMotion();
    EXPECT_EQ(equip.index_moveMotion, 0);
}

TEST_F(CustomMotionTest, EveryClassOffersAllButTheDefaultsAndKeepsItsChoice) {
    // The shipped AV_A_W04 beside the sword and bow costumes no shipped account owns.
    GiveAvatars({{"AV_A_W01"}, {"AV_A_W02"}, {"AV_A_W04"}});
    PopEquip& equip = OpenAvatarTab();
    WearWeapon(equip, "AV_A_W04");
    // Two rows of one clip and kind give one entry.
    EXPECT_EQ(Names(equip.listIdleMotion),
              (std::vector<std::string>{"idle_sword_01", "idle_sword_02", "idle_bow_01", "idle_bow_02", "idle_wand_01",
                                        "idle_wand_02", "idle_all_01"}));
    for (int press = 0; press < 5; ++press) Tap("Popups/PopEquip/CustomMotion/BtnIdle");
    EXPECT_EQ(equip.index_idleMotion, 4);
    EXPECT_EQ(GX::pd->GetCurrentIdleClip(), "idle_wand_01");
    // A weapon costume of another class drops the stored choice at the rebuild. The tab refuses
    // a bow costume over the fixture's sword, so the bow look is put on the page directly.
    GX::pd->equipped_slot_avatar[0][0] = Costume("AV_A_W02");
    equip.SetCustomMotion();
    EXPECT_EQ(GX::pd->GetCurrentIdleClip(), "~");
    EXPECT_EQ(Stored("custom_motion_idle"), "~");
    EXPECT_EQ(Names(equip.listIdleMotion), (std::vector<std::string>{"idle_bow_01", "idle_bow_02"}));
    // Closing the screen resets what does not fit the worn look. The buttons offer only fitting
    // motions, so the misfit stands for a choice stored before the look changed elsewhere.
    GX::pd->SetMoveCustomClip("move_sword_01");
    Tap("Popups/PopEquip/Close");
    engine.AdvanceSeconds(1);
    ASSERT_FALSE(equip.Owner().ActiveInHierarchy());
    EXPECT_EQ(GX::pd->GetCurrentMoveClip(), "~");
    EXPECT_TRUE(equip.listIdleMotion.empty());
}

} // namespace

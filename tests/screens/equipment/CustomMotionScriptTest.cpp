// The custom motions by taps against the local server on the new player's account: the all-class
// weapon costume it owns is worn from the costume tab, and the idle button steps the lobby hero
// through the motions of every class that costume offers, keeping the choice in the settings.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "data/GameData.h"
#include "platform/SettingsStore.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/AvatarData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace {

using CustomMotionScriptTest = ScriptTest;

TEST_F(CustomMotionScriptTest, TheWornWeaponCostumesIdleMotionsPlayOnTheLobbyHeroInTurn) {
    // Without a weapon costume the button only asks for one; the costume grid lists the weapon
    // costume first.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/StatTabs/Avatar
shown MainScene/Popups/PopEquip/CustomMotion/BtnIdle
click MainScene/Popups/PopEquip/CustomMotion/BtnIdle
text MainScene/UI/LineMsg/Text 무기 코스튬이 필요합니다.
click "MainScene/Popups/PopEquip/Avatar/Grid/CellTemplate: 0x0"
text MainScene/Popups/PopEquip/PopAvatarInfo/Name 만능 무기
click MainScene/Popups/PopEquip/PopAvatarInfo/BtnEquip
settle
click MainScene/Popups/PopEquip/CustomMotion/BtnIdle
)");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GX::pd->equipped_slot_avatar[0][0]) << "the weapon costume is worn";
    const HeroPlay& hero = *GX::gd->GetMainSceneComponent()->ui_setCostume->cHeroPlay;
    const auto stored = [] {
        return platform::SettingsStore::Current().GetString("custom_motion_idle_0", "");
    };
    EXPECT_EQ(hero.clipName, "idle_sword_01");
    EXPECT_EQ(stored(), "idle_sword_01");
    Play("click MainScene/Popups/PopEquip/CustomMotion/BtnIdle\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(hero.clipName, "idle_sword_02");
    EXPECT_EQ(stored(), "idle_sword_02");
}

} // namespace

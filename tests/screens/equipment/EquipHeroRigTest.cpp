// The equipment screen dresses the lobby hero through its hooks: the figure shows the basic look
// of the equipped weapon's type while the screen is open and its resting clip after the close.
#include "EquipFixture.h"

#include "screens/hero/HeroPlay.h"
#include "screens/hero/UI_SetCostume.h"
#include "data/EquipTables.h"

namespace {

class EquipHeroRigTest : public EquipTest {};

TEST_F(EquipHeroRigTest, TheScreenDressesTheLobbyHeroFromThePageAndRestsItOnClose) {
    GiveItems({{41, "W_1_101"}}); // a bow of weapon type 4
    GX::pd->equipped_slot_equip[0][0] = GX::pd->equipItemList.front();
    PopEquip& equip = OpenEquip();
    HeroPlay& hero = *GX::gd->GetMainSceneComponent()->ui_setCostume->cHeroPlay;
    equip.RefreshUI_equipped_slot();
    EXPECT_EQ(hero.clipName, "idle_4") << "the basic look of the weapon type, not the item's own clip";

    GX::pd->equipped_slot_equip[0][0] = nullptr;
    Tap("Popups/PopEquip/Close");
    Settle();
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_EQ(hero.clipName, GX::gd->GetEquipDB("W_BASE")->idle_clip_name) << "dressed again from the page";
}

} // namespace

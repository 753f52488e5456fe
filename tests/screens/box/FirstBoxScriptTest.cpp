// A new player's first box, opened by a tap from boot on against the local server: the normal
// box holds one of the normal weapons, which the cell shows and the player now owns; a second
// tap on the cell shows the weapon's card with the share buttons, whose tap shares a picture of
// the screen.
#include "../ScriptFixture.h"
#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/render/Camera.h"
#include "platform/PhoneServices.h"
#include "ui/GoodsSlots.h"
#include "state/InventoryRecords.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <set>
#include <string>

namespace {

using FirstBoxScriptTest = ScriptTest;

TEST_F(FirstBoxScriptTest, TheFirstNormalBoxGivesANormalWeaponTheCellShows) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Box
click "MainScene/Popups/PopBox/Grid/SlotTemplate: 0x0"
settle
)");
    if (HasFatalFailure()) return;
    const engine::GameObject* cell = engine.FindObject("MainScene/Popups/PopBox/Grid/SlotTemplate: 0x0");
    ASSERT_NE(cell, nullptr);
    const SlotBoxItem& slot = *cell->GetComponent<SlotBoxItem>();
    ASSERT_TRUE(slot.boxData && slot.boxData->isOpened);
    ASSERT_TRUE(slot.boxData->Data);
    const std::set<std::string> normal = {"W_2_0", "W_2_2", "W_0_21", "W_2_1", "W_1_6", "W_1_4", "W_0_20", "W_2_3"};
    const std::string id = slot.boxData->Data->EquipId;
    EXPECT_TRUE(normal.contains(id)) << id << " (not the bare hand)";
    EXPECT_NE(GX::gd->GetEquipDB(id)->data_name, "맨손");
    EXPECT_EQ(slot.spr_equip_avatar->spriteName, GX::gd->GetEquipDB(id)->icon_id);
    EXPECT_EQ(GX::pd->GetEquipData(slot.boxData->Data->equip_uid), slot.boxData->Data) << "owned";
}

TEST_F(FirstBoxScriptTest, TheOpenedWeaponsCardCarriesTheShareButtonsWhoseTapSharesTheScreen) {
    const auto& sheet = platform::PhoneServices::Current().share.opened;
    const std::size_t sharedBefore = sheet.size();
    const int capturedBefore = engine::Screen::CaptureCount();
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Box
click "MainScene/Popups/PopBox/Grid/SlotTemplate: 0x0"
settle
click "MainScene/Popups/PopBox/Grid/SlotTemplate: 0x0"
shown MainScene/Popups/PopEquipView
shown MainScene/Share
click MainScene/Share/SNS
wait 2
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::Screen::CaptureCount() - capturedBefore, 1) << "one picture of the screen";
    ASSERT_EQ(sheet.size() - sharedBefore, 1u) << "handed to the share sheet";
    EXPECT_NE(sheet.back().file.find(".png"), std::string::npos) << sheet.back().file;
    EXPECT_EQ(sheet.back().text, VHDEFINE::GetMarketURL()) << "with the store page";
    EXPECT_TRUE(Shown("MainScene/Popups/PopEquipView")) << "the card stays open";
    Play(R"(click MainScene/Popups/PopEquipView/Ok
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Share")) << "the share buttons go with the card";
}

} // namespace

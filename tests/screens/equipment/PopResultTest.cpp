// The upgrade result card: an item or a companion with its grade mark past a rebirth, and the
// hooks its animation calls. No shipped template carries the card, so its widgets are built here.
#include "screens/equipment/PopResult.h"

#include "data/GameData.h"
#include "data/UnitTables.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "screens/companions/FriendIcon.h"
#include "screens/equipment/EquipIcon.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

// Builds the result card from bare objects, then checks what its open and data calls show and what
// its animation hooks do. The constructor wires each widget that the tests read and leaves the
// root inactive, so a card found active was opened by a call in the test. The first test fills one
// card twice, so the second fill must also undo the first. The second calls the hooks directly,
// with no animation running.
class PopResultTest : public testing_support::EngineTest {
protected:
    PopResultTest() {
        card = &engine.CreateObject("Result").AddComponent<PopResult>();
        engine::GameObject& root = card->Owner();
        auto& item = root.AddChild("Item").AddComponent<EquipIcon>();
        item.spr_icon = &item.Owner().AddChild("Icon").AddComponent<engine::Sprite>();
        item.spr_icon_grade = &item.Owner().AddChild("Grade").AddComponent<engine::Sprite>();
        // obj_info is the icon's own object, so whatever switches obj_info is read back through
        // equipIcon->Owner().
        item.obj_info = &item.Owner();
        card->equipIcon = &item;
        auto& unit = root.AddChild("Friend").AddComponent<FriendIcon>();
        unit.spr_icon = &unit.Owner().AddChild("Icon").AddComponent<engine::Sprite>();
        unit.spr_icon_grade = &unit.Owner().AddChild("Grade").AddComponent<engine::Sprite>();
        card->friendicon = &unit;
        card->Btn_Complete = &root.AddChild("Complete");
        card->tStar = &root.AddChild("Stars");
        for (int i = 0; i < 3; ++i) card->tStar->AddChild("Star" + std::to_string(i));
        card->partical_flash = &root.AddChild("Flash").AddComponent<engine::ParticleSystem>();
        card->Grade_Boom = "Sounds/UI/boom";
        card->aclip_flash = "Sounds/UI/flash";
        root.SetActive(false);
    }
    PopResult* card = nullptr;
};

TEST_F(PopResultTest, AnItemOrACompanionFillsItsIconAndEmptiesTheOther) {
    card->OpenUI(nullptr, nullptr);
    EXPECT_FALSE(card->Owner().ActiveSelf()) << "neither given: nothing";

    auto item = std::make_shared<EquipData>();
    item->EquipId = "W_NONE";
    // One rebirth is enough for the grade mark; the companion below leaves its rebirth at the
    // default and expects none.
    item->item_rebirth_level = 1;
    card->OpenUI(item, nullptr);
    ASSERT_TRUE(card->Owner().ActiveSelf());
    EXPECT_FALSE(card->Btn_Complete->ActiveSelf());
    EXPECT_EQ(card->equipIcon->equipData, item);
    EXPECT_TRUE(card->equipIcon->spr_icon_grade->Owner().ActiveSelf()) << "reborn: the grade mark shows";
    EXPECT_FALSE(card->friendicon->spr_icon->Owner().ActiveSelf()) << "the companion icon is empty";

    FriendDB row;
    row.unit_id = "F_007";
    // The table is reached through the global GX::gd, so the row would outlive this test without
    // the Clear at the end. The checks in between are EXPECTs, which do not return on failure, so
    // the Clear is still reached.
    GX::gd->dicUnitFriendDB.TryAdd("F_007", row);
    auto unit = std::make_shared<FriendData>();
    unit->UnitId = "F_007";
    // The card is still open and holds the item, so this checks that new data replaces the old.
    card->SetData(nullptr, unit);
    EXPECT_TRUE(card->friendicon->spr_icon->Owner().ActiveSelf());
    EXPECT_EQ(card->friendicon->spr_icon->spriteName, "F_007");
    EXPECT_FALSE(card->friendicon->spr_icon_grade->Owner().ActiveSelf()) << "not reborn: no mark";
    EXPECT_FALSE(card->equipIcon->Owner().ActiveSelf()) << "the item icon shows the empty slot";
    GX::gd->dicUnitFriendDB.Clear();
}

TEST_F(PopResultTest, TheAnimationHooksPlayTheirSoundsHideTheStarsAndShowTheFinish) {
    card->Owner().SetActive(true);
    // Drops any sound recorded up to here, because the list below is compared whole and in order.
    engine::Audio::Of(engine).ClearEvents();
    card->SetStar();
    for (std::size_t i = 0; i < card->tStar->ChildCount(); ++i) EXPECT_FALSE(card->tStar->Child(i)->ActiveSelf());
    card->CompleteAnimation();
    EXPECT_TRUE(card->Btn_Complete->ActiveSelf());
    EXPECT_EQ(card->partical_flash->PlayCount(), 1);
    // One list covers both hooks: the boom must come before the flash, and neither may play twice.
    EXPECT_EQ(engine::Audio::Of(engine).Clips(engine::AudioEvent::OneShot),
              (std::vector<std::string>{"Sounds/UI/boom", "Sounds/UI/flash"}));
    card->CloseUI();
    EXPECT_FALSE(card->Owner().ActiveSelf());
}

} // namespace

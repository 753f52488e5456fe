// The HUD's buff slots, the mystery-box buff seconds on real time, and icon rows.
#include "BattleTestSupport.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/tables/BoxTables.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/BuffIconManager.h"
#include "battle/GameManager.h"

namespace battle_test {
namespace {

// Checks how buffs reach the screen by three paths: the HUD's fixed slots, the icon rows of a
// BuffIconManager and the sprite of a single BuffIconSlot. The constructor hangs kBuffSlotCount
// hidden slots under the HUD and hands them over in obj_buffSlotList, with the children spr_icon
// and txt_time that the helpers look up by name. buffSlotList runs parallel to those objects and
// holds the type in a slot, or -1 when the slot is free. Box buffs keep their seconds in GX::pd,
// so that test reads the stored seconds beside the label.
class HudBuffTest : public BattleTest {
protected:
    HudBuffTest() {
        for (int i = 0; i < UIManager::kBuffSlotCount; ++i) {
            engine::GameObject& slot = hud->Owner().AddChild("slot" + std::to_string(i));
            slot.AddChild("spr_icon").AddComponent<engine::Sprite>();
            slot.AddChild("txt_time").AddComponent<engine::Label>();
            slot.SetActive(false);
            hud->obj_buffSlotList.emplace_back(&slot);
        }
    }
    engine::GameObject& Slot(int i) { return *hud->obj_buffSlotList[static_cast<std::size_t>(i)]; }
    engine::Label& Time(int i) { return *Slot(i).Find("txt_time")->GetComponent<engine::Label>(); }
    std::string Icon(int i) { return Slot(i).Find("spr_icon")->GetComponent<engine::Sprite>()->spriteName; }
};

// Types 100 to 111 fill slots 0 to 11 in call order, so a slot's type is 100 plus its index until
// one is cleared.
TEST_F(HudBuffTest, TwelveSlotsTakeTypesOnceAndTheFifthSkillOnlyResetsItsSeconds) {
    for (int type = 0; type < 12; ++type)
        hud->SetUIBuffSlot(3, 100 + type, "icon" + std::to_string(type), 0);
    hud->SetUIBuffSlot(3, 500, "thirteenth", 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(Icon(i), "thirteenth");
    EXPECT_EQ(std::count(hud->buffSlotList.begin(), hud->buffSlotList.end(), 500), 0);

    // Clearing type 103 opens a gap at slot 3 in a full list, and the next new type must take that
    // gap.
    hud->ClearUIBuffSlot(103);
    EXPECT_FALSE(Slot(3).ActiveSelf());
    hud->SetUIBuffSlot(2, 300, "fifth", 8);
    EXPECT_EQ(hud->buffSlotList[3], 300);
    EXPECT_EQ(Time(3).text, "8");
    EXPECT_TRUE(Time(3).Owner().ActiveSelf());
    EXPECT_EQ(hud->fifthSkillRemainTime, 8);
    hud->SetUIBuffSlot(2, 300, "other", 20);
    EXPECT_EQ(hud->fifthSkillRemainTime, 20);
    EXPECT_EQ(Icon(3), "fifth");
    EXPECT_EQ(Time(3).text, "8") << "the label is the ticker's";
    hud->SetUIBuffSlot(3, 100, "changed", 5);
    EXPECT_EQ(Icon(0), "icon0") << "a plain type again changes nothing";
}

TEST_F(HudBuffTest, ABoxBuffCountsRealSecondsHoldsWhilePausedAndClears) {
    MysteryBoxDB row;
    row.mystery_id = 11;
    row.icon_name = "gold_up";
    GX::gd->dicMysteryBoxDB.TryAdd(11, row);
    GX::pd->mysterybox_bufftime[11] = 3;
    hud->InitMysteryBox_buff();
    EXPECT_EQ(Icon(0), "gold_up");
    EXPECT_EQ(Time(0).text, "3");
    engine.GetTime().SetTimeScale(2.0f); // real seconds count, not scaled ones
    // The argument is a point on the real clock, not a duration, so the calls below form one
    // timeline. Time moves only through engine.Frame().
    auto realTo = [&](double seconds) {
        while (engine.GetTime().UnscaledNow() < seconds)
            engine.Frame();
    };
    // At a time scale of 2 about 2.1 scaled seconds have passed here, so a count on scaled time
    // would already show 1.
    realTo(1.05);
    EXPECT_EQ(Time(0).text, "2");
    gm->SetPause(true);
    realTo(4.0);
    EXPECT_EQ(GX::pd->mysterybox_bufftime[11], 2) << "held while paused";
    gm->SetPause(false);
    // The paused stretch up to 4.0 costs no seconds: the count goes on from 2, shows 1 by 5.1 and
    // ends by 6.2, when the slot is hidden and its type returns to -1.
    realTo(5.1);
    EXPECT_EQ(Time(0).text, "1");
    realTo(6.2);
    EXPECT_EQ(GX::pd->mysterybox_bufftime[11], 0);
    EXPECT_FALSE(Slot(0).ActiveSelf());
    EXPECT_EQ(hud->buffSlotList[0], -1);

    // Ids past the 15 entries have no seconds.
    MysteryBoxDB oracle;
    oracle.mystery_id = 16;
    // Setting, ticking and clearing must each turn the id away, so slot 0, freed above, stays at
    // -1.
    hud->SetUIBuffSlot_mystery_box(oracle);
    hud->SetUIMysteryBox_buff(16, 3);
    hud->ClearMysteryBox_buff(16);
    EXPECT_EQ(hud->buffSlotList[0], -1);
}

TEST_F(HudBuffTest, IconRowsFillAtACursorThatWrapsBeforeTheLastSlot) {
    auto& row = engine.CreateObject("Row").AddComponent<BuffIconManager>();
    AddIconSlots(row, 4);
    // With 4 slots the cursor runs 0, 1, 2 and then back to 0, so a, b and c fill the row and d
    // lands on a.
    row.AddBuffIcon("a", "ia", "1");
    row.AddBuffIcon("b", "ib", "");
    row.AddBuffIcon("c", "ic", "");
    EXPECT_EQ(row.index, 0) << "wrapped at count - 1";
    row.AddBuffIcon("d", "id", "");
    EXPECT_FALSE(row.slots[3].Shown()) << "the last slot is never used";
    EXPECT_EQ(row.slots[0].id, "d") << "a new id replaces the icon at the cursor";
    // An id already in the row gets its new label in place but keeps its sprite, whatever sprite
    // name is passed.
    row.AddBuffIcon("b", "other", "7");
    EXPECT_EQ(row.slots[1].label->text, "7");
    EXPECT_EQ(row.slots[1].GetSprite(), "ib");

    row.RemoveBuffIcon("b");
    EXPECT_FALSE(row.slots[1].Shown());
    // Removal also moves the slot away to local x 5000, besides hiding it.
    EXPECT_FLOAT_EQ(row.slots[1].go->GetTransform().LocalPosition().x, 5000.0f);

    // After a reset a hidden slot keeps its id: adding it again updates the hidden slot.
    row.ResetAllSlot();
    row.AddBuffIcon("c", "ic", "9");
    EXPECT_FALSE(row.slots[2].Shown());
    EXPECT_EQ(row.slots[2].label->text, "9");
    // Find passes over the hidden slot, although the add above still matched it by id.
    EXPECT_EQ(row.Find("c"), nullptr);

    auto& empty = engine.CreateObject("Empty").AddComponent<BuffIconManager>();
    empty.AddBuffIcon("a", "ia", "1");
    empty.AddBuffIcon("a", "ia", 3.0f, "alpha", "1");
    EXPECT_EQ(empty.Find("a"), nullptr) << "a row without slots ignores adds";
}

TEST_F(HudBuffTest, AToolkitIconShowsTheCollectionsSpriteOrEmpty) {
    auto& sprites = engine.CreateObject("Collection").AddComponent<engine::SpriteCollection>();
    sprites.spriteNames = {"empty", "buff_attack"};
    auto& frame = engine.CreateObject("Frame").AddComponent<engine::SpriteRenderer>();
    frame.collection = &sprites;
    BuffIconSlot slot;
    slot.icon_frameSprite = &frame;
    for (const auto& [name, shown] : std::vector<std::pair<const char*, const char*>>{
             {"buff_attack", "buff_attack"}, {"no_such_sprite", "empty"}, {"", "empty"}}) {
        // The marker makes a skipped write visible. Without it the third round would pass on the
        // "empty" left by the second.
        frame.spriteName = "before";
        slot.SetSprite(name);
        EXPECT_EQ(frame.spriteName, shown) << name;
        EXPECT_EQ(slot.GetSprite(), shown) << name;
    }
}

TEST_F(HudBuffTest, TheHeroRowCountsDownEveryTenthFrame) {
    heroRow->currIndex = 0;
    heroRow->AddBuffIcon("haste", "ih", 2.0f, "ov", "");
    const BuffIconSlot* slot = heroRow->Find("haste");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->icon_alpha->spriteName, "ov");
    for (int i = 0; i < 9; ++i)
        engine.Frame();
    const float before = slot->icon->fillAmount;
    engine.Frame();
    EXPECT_LT(slot->icon->fillAmount, before);
    // The fill is the share of time left, so it must agree with currTime over totalTime after the
    // tick.
    EXPECT_NEAR(slot->currTime / slot->totalTime, slot->icon->fillAmount, 1e-5f);
}

} // namespace
} // namespace battle_test

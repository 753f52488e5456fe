// The read-only item card by taps against the local server on the new player's account: the
// first box, once opened, shows its weapon's card when its cell is tapped again, quietly; the
// equipment-supply achievement's silver ring is announced on the card with its grade's sound
// and the entry tweens but no back light below grade 4, and the chain's third row, after the
// jewels of its second, announces a grade-4 gold ring in the back light. OK closes the card and
// the share buttons it showed.
#include "../ScriptFixture.h"
#include "data/EquipTables.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widget.h"
#include "screens/equipment/PopEquipView.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/GoodsSlots.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kCard = "MainScene/Popups/PopEquipView";

class ItemCardScriptTest : public ScriptTest {
protected:
    [[nodiscard]] PopEquipView& Card() const {
        return *engine.FindObject(kCard)->GetComponent<PopEquipView>();
    }
    /// Claims the supply chain's waiting row and expects its item announced on the card, the
    /// grade's sound played and the back light shown exactly from grade 4.
    void ClaimAndExpectAnnounced(const char* equipId, int grade) {
        engine::Audio::Of(engine).ClearEvents();
        Play("click MainScene/Popups/PopAchieve/Contents/Row1/Get\nsettle\nshown MainScene/Popups/PopEquipView\n");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Card().equipData);
        EXPECT_EQ(Card().equipData->EquipId, equipId);
        EXPECT_EQ(Card().equipData->Grade, grade);
        EXPECT_EQ(GX::pd->GetEquipData(Card().equipData->equip_uid), Card().equipData) << "owned";
        EXPECT_EQ(Card().viewStyle, PopEquipView::E_EquipViewStyle::GET_NEW);
        EXPECT_EQ(engine.FindObject(std::string(kCard) + "/Card/Name")->GetComponent<engine::Label>()->text,
                  GX::gd->GetEquipDB(equipId)->data_name);
        EXPECT_EQ(Shown(std::string(kCard) + "/BackLight"), grade >= 4) << "the back light of grade " << grade;
        const auto clips = engine::Audio::Of(engine).Clips(engine::AudioEvent::OneShot);
        EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/UI/equip_grade_" + std::to_string(grade)), clips.end())
            << "the grade's sound plays";
    }
    /// OK closes the card and the share buttons with it.
    void CloseCard() {
        Play(std::string("click ") + kCard + "/Ok\n");
        if (HasFatalFailure()) return;
        EXPECT_FALSE(Shown(kCard));
        EXPECT_FALSE(Shown("MainScene/Share"));
    }
};

TEST_F(ItemCardScriptTest, AnOpenedBoxsCellShowsItsWeaponsCardWithoutSound) {
    // The first tap opens the box in place, the second shows what it held.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Box
click "MainScene/Popups/PopBox/Grid/SlotTemplate: 0x0"
settle
click "MainScene/Popups/PopBox/Grid/SlotTemplate: 0x0"
shown MainScene/Popups/PopEquipView
)");
    if (HasFatalFailure()) return;
    const auto* slot =
        engine.FindObject("MainScene/Popups/PopBox/Grid/SlotTemplate: 0x0")->GetComponent<SlotBoxItem>();
    ASSERT_TRUE(slot->boxData && slot->boxData->Data);
    const auto item = slot->boxData->Data;
    EXPECT_EQ(Card().equipData, item);
    EXPECT_EQ(Card().viewStyle, PopEquipView::E_EquipViewStyle::VIEW);
    EXPECT_EQ(engine.FindObject(std::string(kCard) + "/Card/Name")->GetComponent<engine::Label>()->text,
              GX::gd->GetEquipDB(item->EquipId)->data_name);
    EXPECT_FALSE(Shown(std::string(kCard) + "/BackLight"));
    for (const auto& clip : engine::Audio::Of(engine).Clips(engine::AudioEvent::OneShot))
        EXPECT_FALSE(clip.starts_with("Sounds/UI/equip_grade")) << "a looked-at item plays no grade sound";
    EXPECT_TRUE(Shown("MainScene/Share")) << "the card shows the share buttons";
    CloseCard();
    EXPECT_TRUE(Shown("MainScene/Popups/PopBox")) << "the box screen stays";
}

TEST_F(ItemCardScriptTest, TheSupplyAchievementsRingIsAnnouncedOnTheCard) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Achieve
shown MainScene/Popups/PopAchieve/Content
click MainScene/Popups/PopAchieve/Tabs/Tab_01_1
shown MainScene/Popups/PopAchieve/Contents/Row1/Get
)");
    if (HasFatalFailure()) return;
    ClaimAndExpectAnnounced("A_RG_2", 3);
    if (HasFatalFailure()) return;
    CloseCard();
}

TEST_F(ItemCardScriptTest, TheSupplyChainsGoldRingIsAnnouncedInTheBackLight) {
    // The chain's rows come one after the other in the first cell: the silver ring, the
    // jewels, then the gold ring.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Achieve
shown MainScene/Popups/PopAchieve/Content
click MainScene/Popups/PopAchieve/Tabs/Tab_01_1
click MainScene/Popups/PopAchieve/Contents/Row1/Get
settle
shown MainScene/Popups/PopEquipView
click MainScene/Popups/PopEquipView/Ok
click MainScene/Popups/PopAchieve/Contents/Row1/Get
settle
shown MainScene/Popups/PopMoneyView
click MainScene/Popups/PopMoneyView/Ok
)");
    if (HasFatalFailure()) return;
    ClaimAndExpectAnnounced("A_RG_3", 4);
    if (HasFatalFailure()) return;
    CloseCard();
}

} // namespace

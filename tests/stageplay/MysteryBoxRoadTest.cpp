// The field's mystery box as a new player meets it in the zone stages: the box shows on a
// wave, a tap on it takes it off the field, and what it pays follows its shipped
// row: gold from the zone's boss gold, oracle, or a buff whose banner names the box and that
// works on the party while it runs.

#include "StagePlayFixture.h"
#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "battle/UnitCamp.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/tables/BoxTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "ui/PartialUIMysteryBoxDesc.h"
#include "state/GX.h"
#include "state/PStageClear.h"
#include "state/PersistData.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>

namespace stageplay {
namespace {

TEST_F(StagePlayTest, TheNewPlayerTapsTheMysteryBoxesOfTheZoneStagesAndEachPaysByItsRow) {
    StartServer();
    EnterStage();
    if (HasFatalFailure()) return;
    const UIManager* hud = engine.FindComponent<UIManager>();
    ASSERT_TRUE(hud && hud->cDropArtifactBox && hud->cPartialUIMysteryBoxDesc);
    const DropArtifactBox& box = *hud->cDropArtifactBox;
    const PartialUIMysteryBoxDesc& banner = *hud->cPartialUIMysteryBoxDesc;

    // The zone stages run on their own; each box is tapped as it shows (at most one a stage,
    // none in the first zone).
    int paid = 0, buffs = 0;
    for (double waited = 0; waited < 900 && paid + buffs < 3; waited += 1) {
        Play("wait 1\n");
        if (HasFatalFailure()) return;
        if (!box.Owner().ActiveInHierarchy()) continue;
        const MysteryBoxDB* row = GX::gd->dicMysteryBoxDB.Find(box.mystery_box_id);
        ASSERT_NE(row, nullptr) << box.mystery_box_id;
        EXPECT_EQ(row->mystery_type.find("_ad"), std::string::npos)
            << "no advert is ready in a build that is not live, so no advert box is offered";
        ASSERT_TRUE(GX::pd->pStageClear);
        const PStageClear& counters = *GX::pd->pStageClear;
        const std::int64_t goldBefore = counters.log_gold_mystery_box;
        const std::int32_t oracleBefore = counters.oracle;
        const ZoneRewardDB* zone = GX::gd->GetZoneRewardDB(GX::pd->current_zone_id);
        const GameManager* stage = engine.FindComponent<GameManager>();
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(zone, nullptr);

        Play("click GameScene/UIManager/MysteryBox\n");
        if (HasFatalFailure()) return;
        EXPECT_FALSE(box.Owner().ActiveSelf()) << "the tapped box leaves the field";
        const std::string& kind = row->mystery_type;
        if (kind.find("buff") != std::string::npos) {
            ++buffs;
            EXPECT_TRUE(banner.Owner().ActiveSelf()) << row->mystery_name;
            ASSERT_TRUE(banner.lb_name && banner.lb_desc);
            EXPECT_EQ(banner.lb_name->text, row->mystery_name);
            EXPECT_EQ(banner.lb_desc->text, row->data_desc);
            EXPECT_EQ(GX::pd->mysterybox_bufftime[static_cast<std::size_t>(row->mystery_id)], row->data_sec);
            // The battle boost and the haste work on the party until the buff ends.
            const UnitCamp* camp = stage->unitCamp.Get();
            ASSERT_NE(camp, nullptr);
            if (row->mystery_id == 4) {
                EXPECT_TRUE(camp->isStatUp);
            }
            if (row->mystery_id == 7) {
                EXPECT_TRUE(camp->isSpeedUp);
            }
            // The strikes and the bonuses also take a slot of the HUD's buff row, under their icon.
            const std::set<std::int32_t> slotted = {5, 6, 11, 12, 13};
            if (slotted.contains(row->mystery_id)) {
                const auto slot = std::find(hud->buffSlotList.begin(), hud->buffSlotList.end(), row->mystery_id);
                ASSERT_NE(slot, hud->buffSlotList.end()) << row->mystery_name;
                const auto& object = hud->obj_buffSlotList[static_cast<std::size_t>(slot - hud->buffSlotList.begin())];
                ASSERT_TRUE(object && object->ActiveSelf());
                const engine::GameObject* icon = object->Find("spr_icon");
                ASSERT_NE(icon, nullptr);
                EXPECT_EQ(icon->GetComponent<engine::Sprite>()->spriteName, row->icon_name);
            }
        } else if (kind == "gold") {
            ++paid;
            EXPECT_EQ(counters.log_gold_mystery_box - goldBefore, zone->boss_gold * ((row->param_01 + 100) / 100));
        } else if (kind == "oracle") {
            ++paid;
            EXPECT_EQ(counters.oracle - oracleBefore, row->param_01);
        } else {
            ADD_FAILURE() << "box " << row->mystery_id << " (" << row->mystery_name << ") pays nothing";
            ++paid;
        }
    }
    EXPECT_EQ(paid + buffs, 3) << "three boxes met in the zone stages";
}

} // namespace
} // namespace stageplay

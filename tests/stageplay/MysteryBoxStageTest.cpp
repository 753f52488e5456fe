// The battle HUD's mystery box as a new player meets it on the shipped account: past the
// first zone a wave may bring it; the player taps it, and the box the table's weights chose
// pays at once: its money thrown from the hero toward the HUD, or its buff started with its
// banner. An advert box, which asks for an advert first, opens the buff offer instead.

#include "StagePlayFixture.h"
#include "battle/DropArtifactBox.h"
#include "battle/DropItem.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/tables/BoxTables.h"
#include "engine/Engine.h"
#include "state/PersistData.h"

namespace stageplay {
namespace {

TEST_F(StagePlayTest, ATappedMysteryBoxPaysWhatItsRowGives) {
    StartServer();
    EnterStage();
    Play("said clear 1\nshown GameScene/UIManager/MysteryBox\n");
    const UIManager* hud = engine.FindComponent<UIManager>();
    ASSERT_NE(hud, nullptr);
    const DropArtifactBox* box = hud->cDropArtifactBox.Get();
    ASSERT_NE(box, nullptr);
    const MysteryBoxDB* row = GX::gd->dicMysteryBoxDB.Find(box->mystery_box_id);
    ASSERT_NE(row, nullptr) << "a shipped box row: " << box->mystery_box_id;
    const bool advert = GX::gd->IsMysterBox_ad(row->mystery_id);
    EXPECT_EQ(box->Owner().Find("Ad")->ActiveSelf(), advert) << "the look of its kind";
    EXPECT_EQ(box->Owner().Find("Normal")->ActiveSelf(), !advert);
    const std::int64_t gold = GX::pd->gold, oracle = GX::pd->oracle;

    std::size_t thrown = 0; ///< money items the box threw, seen on the field
    auto hook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        for (const DropItem* item : engine.FindComponents<DropItem>())
            if (item->bFromMysteryBox && item->Owner().ActiveInHierarchy()) thrown = std::max<std::size_t>(thrown, 1);
    });
    Play("click GameScene/UIManager/MysteryBox\nwait 1\n");
    const std::string& kind = row->mystery_type;
    SCOPED_TRACE(row->mystery_name + " (" + kind + ")");
    if (advert) {
        EXPECT_TRUE(box->Owner().ActiveSelf()) << "the offer decides";
        Play("shown GameScene/UIManager/PopBuff\n");
        return;
    }
    EXPECT_FALSE(box->Owner().ActiveSelf()) << "taken";
    if (kind == "gold") {
        EXPECT_GT(GX::pd->gold, gold);
        EXPECT_GT(thrown, 0u);
    } else if (kind == "oracle") {
        EXPECT_EQ(GX::pd->oracle, oracle + row->param_01);
        EXPECT_GT(thrown, 0u);
    } else if (kind == "buff") {
        Play("shown GameScene/UIManager/MysteryBoxDesc\ntext GameScene/UIManager/MysteryBoxDesc/Name " + row->mystery_name + "\n");
    }
}

} // namespace
} // namespace stageplay

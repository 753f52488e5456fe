// The hero's stat sheet on the HUD: rewritten once a second from the live stats, the
// pierce capped by the table, the running mystery-box buffs added to the bonuses.

#include "BattleTestSupport.h"
#include "battle/PartialUIHeroStatus.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/tables/BoxTables.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"

namespace battle_test {
namespace {

// Lets engine time run past the sheet's rewrites and reads the label texts after each one. The
// sheet reaches the hero through the game manager, so stat changes made on the hero's unit data
// appear at the next rewrite.
class HudStatusTest : public BattleTest {
protected:
    HudStatusTest() {
        hero = &MakeUnit();
        gm->cHero = hero;
        auto& object = engine.CreateObject("Status");
        sheet = &object.AddComponent<PartialUIHeroStatus>();
        sheet->gm = gm;
        // These are the labels the case reads; a case that reads another field has to create and
        // assign its label here too.
        for (auto* label : {&sheet->txt_att, &sheet->txt_pierce, &sheet->txt_goldadd, &sheet->txt_aspd})
            *label = &object.AddChild("label").AddComponent<engine::Label>();
    }
    BaseUnit* hero = nullptr;
    PartialUIHeroStatus* sheet = nullptr;
};

TEST_F(HudStatusTest, TheSheetCapsThePierceAndAddsARunningGoldBuffUntilItsSecondsEnd) {
    GX::gd->specGlobalData.Remove(38);
    GX::gd->specGlobalData.TryAdd(38, SPEC_GLOBALDATA{38, "40"});
    // Above the table's cap of 40, so the sheet must show 40% and not 45%.
    hero->statData.unitData->PiercePoint = 45;
    hero->statData.unitData->AttackPoint = 1'234;
    hero->statData.unitData->AttackSpeed = 1.25f;
    MysteryBoxDB box;
    box.mystery_id = 11;
    box.param_01 = 20;
    GX::gd->dicMysteryBoxDB.TryAdd(11, box);
    // The buff time is indexed by the same id, 11, as the box row that supplies the 20.
    GX::pd->mysterybox_bufftime[11] = 5;
    // Taken while the buff is already running, yet the sheet is expected to show 20 more, so this
    // figure leaves the buff out. Reading it here also keeps the check independent of the table's
    // own bonuses.
    const std::int32_t gold = GX::gd->GetGoldPercent();

    const double start = engine.GetTime().Now();
    AdvanceTo(start + 0.9);
    EXPECT_EQ(sheet->txt_att->text, "") << "the first rewrite waits its second";
    AdvanceTo(start + 1.05);
    EXPECT_EQ(sheet->txt_att->text, "1234");
    EXPECT_EQ(sheet->txt_pierce->text, "40%");
    EXPECT_EQ(sheet->txt_aspd->text, "1.3");
    EXPECT_EQ(sheet->txt_goldadd->text, std::to_string(gold + 20) + "%");
    // Ends the buff by hand instead of waiting out its five seconds; the sheet shows the change at
    // its second rewrite.
    GX::pd->mysterybox_bufftime[11] = 0;
    AdvanceTo(start + 2.05);
    EXPECT_EQ(sheet->txt_goldadd->text, std::to_string(gold) + "%");
}

} // namespace
} // namespace battle_test

// The wolf rune, as the veteran meets it from boot against the local server (the vehicles open
// at level 20, past the new player's): the silver wolf bought in the vehicle screen (the
// account's 1000 coins are its price) opens the rune
// of its vehicle type, whose relic detail tells the bonus of the one owned wolf and of a
// second one.
#include "../ScriptFixture.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "screens/relics/PopRelic.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace {

using VehicleRuneScriptTest = VeteranScriptTest;

TEST_F(VehicleRuneScriptTest, BuyingTheWolfOpensItsRuneWhichTellsTheBonusOfEachWolfOwned) {
    PlayFromTheLobbyPastItsPopups(R"(click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/Tabs/Tab2
click MainScene/Popups/PopVehicle/List/Cells/Cell1
click MainScene/Popups/PopVehicle/Info/Buy
click MainScene/Popups/PopConfirm/Yes
settle
shown MainScene/Popups/PopVehicle/Info/Equip
)");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GX::pd->IsOwnVehicle("V_002"));
    EXPECT_EQ(GX::gd->GetTotalCount_vehicle(2), 1);
    EXPECT_GE(GX::pd->GetRelicLevel("R_5705"), 0) << "the wolf rune is obtained";
    EXPECT_LT(GX::pd->GetRelicLevel("R_5706"), 0) << "no griffon is owned";
    Play("click MainScene/Popups/PopVehicle/Close\nwait 1\nclick MainScene/UI/Menu/Relic\nshown MainScene/Popups/PopRelic\nwait 1\n");
    if (HasFatalFailure()) return;
    auto& pop = dynamic_cast<PopRelic&>(*GX::gd->GetMainSceneComponent()->pop->cPopRelic.Get());
    std::string cell;
    for (std::size_t i = 0; i < pop.obj_items->ChildCount() && cell.empty(); ++i)
        if (const auto* item = pop.obj_items->Child(i)->GetComponent<RelicItem>();
            item->baseRelicDB && item->baseRelicDB->relic_id == "R_5705")
            cell = "MainScene/Popups/PopRelic/Items/Item" + std::to_string(i);
    ASSERT_FALSE(cell.empty()) << "the wolf rune has a cell";
    // The type-2 row gives one wolf 10 defence and no attack or speed.
    Play("click " + cell + R"(
text MainScene/Popups/PopRelic/Detail/DescCurrent 1대 보유: 공격력 +0, 방어력 +10, 이동 속도 +0%
text MainScene/Popups/PopRelic/Detail/DescNext 2대 보유: 공격력 +0, 방어력 +20, 이동 속도 +0%
)");
}

} // namespace

// The vehicle screen by taps against the local server on the new player's account: its 1,000
// coins buy the silver wolf, second on the all tab, through the confirm popup,
// and the wolf is ridden by the lobby hero once equipped and left again.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {

using VehicleScriptTest = ScriptTest;

TEST_F(VehicleScriptTest, TheNewPlayersCoinsBuyTheSilverWolfWhichTheLobbyHeroThenRides) {
    ASSERT_EQ(server.Account()["tbl_user"].value("user_immortal_coin", std::int64_t{0}), 1000);
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Vehicle
click MainScene/Popups/PopVehicle/Tabs/Tab2
click MainScene/Popups/PopVehicle/List/Cells/Cell1
text MainScene/Popups/PopVehicle/Info/Name 은빛 늑대
click MainScene/Popups/PopVehicle/Info/Buy
click MainScene/Popups/PopConfirm/Yes
text MainScene/UI/LineMsg/Text 은빛 늑대을(를) 구입하였습니다.
settle
shown MainScene/Popups/PopVehicle/Info/Equip
click MainScene/Popups/PopVehicle/Info/Equip
settle
shown MainScene/Popups/PopVehicle/Info/UnEquip
)");
    if (HasFatalFailure()) return;
    const auto account = server.Account();
    EXPECT_EQ(account["tbl_user"].value("user_immortal_coin", std::int64_t{-1}), 0);
    bool owned = false;
    for (const auto& vehicle : account["tbl_user_vehicle_list"])
        owned = owned || vehicle.value("vehicle_id", "") == "V_002";
    EXPECT_TRUE(owned);
    EXPECT_EQ(account["tbl_user_option"].value("equip_vehicle", ""), "V_002");
    EXPECT_EQ(GX::pd->VehicleEquipSlot, "V_002");
    MainScene& lobby = *GX::gd->GetMainSceneComponent();
    EXPECT_TRUE(lobby.pos_vehicle->ActiveSelf()) << "the lobby hero rides it";

    Play("click MainScene/Popups/PopVehicle/Info/UnEquip\nsettle\nshown "
         "MainScene/Popups/PopVehicle/Info/Equip\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.Account()["tbl_user_option"].value("equip_vehicle", "x"), "");
    EXPECT_FALSE(lobby.pos_vehicle->ActiveSelf());
}

} // namespace

// The veteran's equipment as a player works on it against the local server: its grade-3 ring,
// found in the equipment screen's inventory, is enhanced through the ring's detail, the
// enhancement popup and its warning, and the server's account holds the ring a level up.

#include "StagePlayFixture.h"
#include "engine/Engine.h"
#include "screens/equipment/EquipItem.h"
#include "state/EquipData.h"

#include <string>

namespace stageplay {
namespace {

TEST_F(StagePlayTest, TheVeteransGradeThreeRingIsEnhancedFromTheEquipmentScreen) {
    StartServer(nullptr, Veteran());
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    Play("click MainScene/UI/Menu/Equip\nwait 1\n");

    // The ring's cell, wherever the inventory's order puts it, as the player finds it.
    std::string cell;
    for (const EquipItem* item : engine.FindComponents<EquipItem>())
        if (item->equipData && item->equipData->EquipId == "A_RG_2" && item->Owner().ActiveInHierarchy())
            cell = item->Owner().Name();
    ASSERT_FALSE(cell.empty()) << "the inventory shows the unequipped ring";
    std::int64_t uid = 0;
    const auto before = server->Account();
    for (const auto& item : before["tbl_user_item_list"])
        if (item["item_id"] == "A_RG_2") uid = item["item_uid"];
    server->SetEnhanceOutcomes({"SUCCESS"});
    Play("click MainScene/Popups/PopEquip/Equip/Grid/" + cell + "\n" +
         "click MainScene/Popups/PopEquip/PopEquipInfo/Buttons/Enhance\n"
         "click MainScene/Popups/PopEquip/PopEnhance/Info/BtnEnhance\n"
         "click MainScene/Popups/PopEquip/PopEnhance/PopEquipEnhanceWarning/Ok\n"
         "wait 1\n");

    const auto tries = Received("VHItem/EnhanceUserItem");
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_EQ(Whole(tries[0], "item_uid"), uid);
    const auto after = server->Account();
    for (const auto& item : after["tbl_user_item_list"])
        if (item["item_uid"] == uid) {
            EXPECT_EQ(item["item_level"], 2) << "the grade's row took the ring from +1 to +2";
        }
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

} // namespace
} // namespace stageplay

// A player claims a collection's reward step against the local server, from boot on: the
// veteran has obtained every piece of the warrior's set, as its shipped record counts, so the
// set's cell offers its first step and the claim pays it. The lobby badge, the book's
// equipment tab and the set's grade tab show the ready step until it is claimed.
#include "../ScriptFixture.h"
#include "engine/GameObject.h"
#include "data/GameData.h"
#include "screens/relics/EquipSetItem.h"
#include "state/InventoryRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

nlohmann::ordered_json CollectionRecord(const devserver::DevServer& server, const std::string& id) {
    const nlohmann::ordered_json account = server.Account();
    for (const auto& row : account["tbl_user_collection_list"])
        if (row.value("index_key", std::string()) == id) return row;
    return {};
}

using CollectionStepScriptTest = VeteranScriptTest;

TEST_F(CollectionStepScriptTest, TheVeteranClaimsTheFirstStepOfTheSetItHasCollected) {
    PlayFromTheLobby(R"(shown MainScene/UI/Menu/Collect/Noti
click MainScene/UI/Menu/Collect
shown MainScene/Popups/PopCollection
shown MainScene/Popups/PopCollection/BottomTabs/Equip/Noti
shown MainScene/Popups/PopCollection/Equip/GradeTabs/Divine/Noti
click MainScene/Popups/PopCollection/Equip/GradeTabs/Divine
shown "MainScene/Popups/PopCollection/Equip/List/EquipCell: 0x0/Info/Reward"
text "MainScene/Popups/PopCollection/Equip/List/EquipCell: 0x0/Info/Reward/Number" 1회 보상
)");
    if (HasFatalFailure()) return;
    const std::int64_t oracle = server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    Play(R"(click "MainScene/Popups/PopCollection/Equip/List/EquipCell: 0x0"
settle
text MainScene/Popups/PopCollection/PopUnlockRecipe/Name 1 회차 도감 보상
click MainScene/Popups/PopCollection/PopUnlockRecipe/Close
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(CollectionRecord(server, "COL_SET01").value("reward_flag", -1), 1);
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", std::int64_t{0}), oracle + 100);
    EXPECT_EQ(GX::pd->collectEquipDataList.at("COL_SET01")->received_reward_count, 1);
    const engine::GameObject* cell = engine.FindObject("MainScene/Popups/PopCollection/Equip/List/EquipCell: 0x0");
    ASSERT_TRUE(cell);
    const EquipSetItem& item = *cell->GetComponent<EquipSetItem>();
    EXPECT_EQ(item.collectionDB, GX::gd->dicCollectionDB.Find("COL_SET01"));
    ASSERT_TRUE(item.obj_reward);
    EXPECT_FALSE(item.obj_reward->ActiveInHierarchy()) << "the next step asks two of each piece";
    for (const char* dot : {"Legend", "Ancient", "Divine", "Sdivine", "Hell", "Immortal"})
        EXPECT_FALSE(Shown(std::string("MainScene/Popups/PopCollection/Equip/GradeTabs/") + dot + "/Noti")) << dot;
    EXPECT_FALSE(Shown("MainScene/Popups/PopCollection/BottomTabs/Equip/Noti"));
    Play("click MainScene/Popups/PopCollection/Close\nsettle\nwait 1\n");
    EXPECT_FALSE(Shown("MainScene/UI/Menu/Collect/Noti")) << "the lobby badge";
}

} // namespace

// The card of newly obtained companions by taps against the local server on the veteran's
// account: the growth package bought in the shop brings an item, shown in the box viewer, and
// a companion, which the companion card then presents with its name and grade; OK closes it.
#include "../ScriptFixture.h"
#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/Engine.h"
#include "screens/companions/PopFriendView.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

using CompanionViewScriptTest = VeteranScriptTest;

TEST_F(CompanionViewScriptTest, TheGrowthPackagesCompanionIsPresentedAfterItsItem) {
    // The shop's first tab lists the growth package second; the veteran holds its 900 oracle.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Shop
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/List/Cells/Cell1
text MainScene/Popups/PopShopBuyPackage/Contents/Item4/Name 동료상자
click MainScene/Popups/PopShopBuyPackage/Yes
settle
shown MainScene/Popups/PopBoxResultView
click MainScene/Popups/PopBoxResultView/Item
click MainScene/Popups/PopBoxResultView/Ok
shown MainScene/Popups/PopFriendView
)");
    if (HasFatalFailure()) return;
    const auto& card = *engine.FindObject("MainScene/Popups/PopFriendView")->GetComponent<PopFriendView>();
    ASSERT_EQ(card.listFriendData.size(), 1u);
    const auto unit = card.listFriendData[0];
    EXPECT_EQ(unit->UnitId, "F_001") << "the first companion of the package's companion box";
    EXPECT_EQ(GX::pd->GetFriendData(unit->unit_uid), unit) << "owned";
    const FriendDB* row = GX::gd->GetUnitFriendDB("F_001");
    ASSERT_TRUE(row);
    Play("text MainScene/Popups/PopFriendView/Name " + row->data_name + "\n" +
         "textnot MainScene/Popups/PopFriendView/Grade\n");
    if (HasFatalFailure()) return;
    const auto account = server.Account();
    bool held = false;
    for (const auto& mate : account["tbl_user_friend_list"])
        held = held || mate.value("unit_uid", std::int64_t{0}) == unit->unit_uid;
    EXPECT_TRUE(held) << "the server holds it too";
    Play("click MainScene/Popups/PopFriendView/Ok\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopFriendView")) << "one companion: the first OK closes the card";
}

} // namespace

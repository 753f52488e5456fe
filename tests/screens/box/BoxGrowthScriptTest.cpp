// The box storage announces its growth once, as a player meets it from boot on against the
// local server: the veteran's two gold pouches bring its VIP points to rank 2, whose twelve
// more box places the storage tells of at its next showing; more pouches reach the ranks that
// enlarge the equipment and the companion inventories, which their screens announce.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "engine/ui/Widget.h"
#include "ui/LineMsg.h"

#include <string>
#include <vector>

namespace {

using BoxGrowthScriptTest = VeteranScriptTest;

std::string LobbyToast() { return GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg; }

TEST_F(BoxGrowthScriptTest, ARankThatEnlargesTheBoxStorageIsAnnouncedOnceAtItsNextShowing) {
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
click MainScene/UI/Menu/_shop_gold
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
settle
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
settle
wait 1
)");
    if (HasFatalFailure()) return;
    // The lobby tells of the relic the rank opens, then of the rank reached; the notices go
    // with the back key, then the shop with its button.
    Play("shown MainScene/Popups/PopUnlock/Icons/Relic\nback\nwait 1\n"
         "text MainScene/Popups/PopUnlock/Title VIP 2 달성\ntext MainScene/Popups/PopUnlock/Name VIP2\n"
         "shown MainScene/Popups/PopUnlock/Icons/Vip\n");
    if (HasFatalFailure()) return;
    // The rank's page shows the VIP picture, the one the goods slots show for a VIP pass.
    const engine::GameObject* vip = engine.FindObject("MainScene/Popups/PopUnlock/Icons/Vip");
    ASSERT_NE(vip, nullptr);
    const auto* picture = vip->GetComponent<engine::Sprite>();
    ASSERT_NE(picture, nullptr) << "the VIP page's icon place holds a picture";
    EXPECT_EQ(picture->spriteName, "VIP");
    Play("back\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopUnlock")) << "one notice for the rank, one for the relic";
    Play("click MainScene/Popups/PopShop/Close\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::gd->GetVipRank(), 2) << "110 points";
    Play("click MainScene/UI/Menu/Box\nshown MainScene/Popups/PopBox\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(LobbyToast(), "+12슬롯으로 확장되었습니다.");
    EXPECT_FALSE(GX::gd->bVipRank_boxInven) << "told once";
}

// Fourteen pouches lift the veteran from 10 VIP points to 710, rank 4, past rank 3's larger
// equipment inventory and rank 4's larger companion one: each screen tells of its new room
// once, when it opens next.
TEST_F(BoxGrowthScriptTest, RanksThatEnlargeTheEquipmentAndCompanionInventoriesAreAnnouncedOnceEach) {
    std::string buys = "click MainScene/Popups/PopOfflineMode/Close\nclick MainScene/Popups/PopRankResult/Close\n"
                       "click MainScene/UI/Menu/_shop_gold\n";
    for (int i = 0; i < 14; ++i)
        buys += "click MainScene/Popups/PopShop/List/Cells/Cell0\nclick MainScene/Popups/PopShop/BuySingle/Yes\nsettle\n";
    PlayFromTheLobby(buys + "wait 1\n");
    if (HasFatalFailure()) return;
    std::vector<std::string> ranks; // the rank notices, in the order shown
    for (int i = 0; i < 8; ++i) {
        Play("wait 1\n");
        if (!Shown("MainScene/Popups/PopUnlock")) continue;
        if (const auto* name = engine.FindObject("MainScene/Popups/PopUnlock/Name"))
            if (const auto* label = name->GetComponent<engine::Label>(); label && label->text.starts_with("VIP"))
                ranks.push_back(label->text);
        Play("back\nwait 1\n");
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(ranks, (std::vector<std::string>{"VIP2", "VIP3", "VIP4"})) << "each rank passed told once";
    Play("click MainScene/Popups/PopShop/Close\nwait 1\n");
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::gd->GetVipRank(), 4) << "710 points";
    Play("click MainScene/UI/Menu/Equip\nshown MainScene/Popups/PopEquip\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(LobbyToast(), "새로운 인벤토리가 열렸습니다.");
    EXPECT_FALSE(GX::gd->bVipRank_equipmentInven) << "told once";
    EXPECT_TRUE(GX::gd->bVipRank_friendInven) << "the companion screen has not opened yet";
    GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg.clear(); // the same words come again
    Play("click MainScene/Popups/PopEquip/Close\nwait 1\nclick MainScene/UI/Menu/Friend\nshown MainScene/Popups/PopFriend\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(LobbyToast(), "새로운 인벤토리가 열렸습니다.");
    EXPECT_FALSE(GX::gd->bVipRank_friendInven) << "told once";
}

} // namespace

// A player buys from the shop by taps, from boot on, against the local server: a currency
// row through the lobby's gold button, and a costume from the shop's costume tab.
#include "../ScriptFixture.h"
#include "state/GX.h"
#include "state/AvatarData.h"
#include "state/PersistData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

using ShopScriptTest = ScriptTest;
/// The veteran, who holds the oracle a currency row costs.
using ShopVeteranScriptTest = VeteranScriptTest;

TEST_F(ShopVeteranScriptTest, APlayerBuysGoldThroughTheGoldButton) {
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
click MainScene/UI/Menu/_shop_gold
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
click MainScene/Popups/PopShop/Close
text MainScene/UI/TopBar/Gold 9,000,100,000
text MainScene/UI/TopBar/Oracle 1,250
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.Account()["tbl_user"].value("user_gold", std::int64_t{0}), 9000100000);
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", 0), 1250) << "the ranking reward's 300 among them";
}

TEST_F(ShopScriptTest, APlayerBuysACostumeFromTheCostumeTab) {
    const std::int64_t coins = server.Account()["tbl_user"].value("user_immortal_coin", std::int64_t{0});
    ASSERT_GE(coins, 300) << "the account holds the coins of a costume";
    // The shop opens on its rows; the costume tab puts the costume shop in their place,
    // listing every shown row with the first one selected (the knight's sword, 300 coins).
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Shop
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/Tabs/Avatar
shown MainScene/Popups/PopShop/AvatarShop/List/Cells/Cell4
text MainScene/Popups/PopShop/AvatarShop/Info/Name 기사의 대검
text MainScene/Popups/PopShop/AvatarShop/Info/Buy/Cost 300
click MainScene/Popups/PopShop/AvatarShop/Info/Buy
text MainScene/Popups/PopShop/BuyAvatar/Cost 300
click MainScene/Popups/PopShop/BuyAvatar/Yes
click MainScene/Popups/PopShop/AvatarShop/List/Cells/Cell0
shown MainScene/Popups/PopShop/AvatarShop/Info/Owned
click MainScene/Popups/PopShop/AvatarShop/Close
shown MainScene/Popups/PopShop/List/Cells/Cell0
)");
    if (HasFatalFailure()) return;
    const auto account = server.Account();
    EXPECT_EQ(account["tbl_user"].value("user_immortal_coin", std::int64_t{0}), coins - 300);
    const auto& owned = account["tbl_user_avatar_list"];
    EXPECT_TRUE(std::any_of(owned.begin(), owned.end(),
                            [](const auto& avatar) { return avatar.value("avatar_id", "") == "AV_A_W01"; }));
    EXPECT_TRUE(GX::pd->GetAvatarData("AV_A_W01")) << "the costume is in the player's costumes";
}

} // namespace

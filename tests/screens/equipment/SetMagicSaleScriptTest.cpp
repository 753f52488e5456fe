// The set-magic sale as a player meets it, from boot on against the local server: while the
// veteran's 30 % event runs, a costume's detail shows the lowered price under its sale mark,
// and the server charges that price.
#include "../ScriptFixture.h"

#include <nlohmann/json.hpp>

namespace {

using SetMagicSaleScriptTest = VeteranScriptTest;

TEST_F(SetMagicSaleScriptTest, ACostumesSetMagicShowsAndChargesTheSalePrice) {
    PlayFromTheLobby(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/StatTabs/Avatar
click "MainScene/Popups/PopEquip/Avatar/Grid/CellTemplate: 0x0"
shown MainScene/Popups/PopEquip/PopAvatarInfo/BtnSetMagic/Sale
text MainScene/Popups/PopEquip/PopAvatarInfo/BtnSetMagic/Sale/Rate 30%
text MainScene/Popups/PopEquip/PopAvatarInfo/BtnSetMagic/Cost 210
)");
    if (HasFatalFailure()) return;
    const std::int64_t oracle = server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    Play(R"(click MainScene/Popups/PopEquip/PopAvatarInfo/BtnSetMagic
text MainScene/Popups/PopEquip/PopAvatarInfo/AskMsg/Num/Value 210
click MainScene/Popups/PopEquip/PopAvatarInfo/AskMsg/BtnYes
settle
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", std::int64_t{0}), oracle - 210);
}

} // namespace

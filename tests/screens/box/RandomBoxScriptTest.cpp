// A new player in the random-box shop by taps, from boot on against the local server: the
// shop opens on the server's time sale of the premium equipment box with its countdown, and the
// equipment box's free draw, due on a new account, is drawn, opened and owned.
#include "../ScriptFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <string>

namespace {

using RandomBoxScriptTest = ScriptTest;

constexpr const char* kShopMain = "MainScene/Popups/PopRandomBox/Main/";

TEST_F(RandomBoxScriptTest, TheShopOpensOnTheTimeSaleAndTheFreeEquipmentDrawIsOwned) {
    PlayFromTheLobby(std::string("click MainScene/UI/Menu/Randombox\n") + "text " + kShopMain +
                     "Panels/TimeSale/Sale/Name 프리미엄 장비 상자\nwait 1\n");
    if (HasFatalFailure()) return;
    const engine::GameObject* time = engine.FindObject(std::string(kShopMain) + "Panels/TimeSale/Sale/Time");
    ASSERT_NE(time, nullptr);
    // The sale ends 51 hours after the server's list was asked for.
    const std::string left = time->GetComponent<engine::Label>()->text;
    EXPECT_TRUE(std::regex_match(left, std::regex("남은시간 (50시간 59분 [0-9]+초|51시간 0분 0초)"))) << left;

    const std::size_t items = server.Account()["tbl_user_item_list"].size();
    Play(std::string("click ") + kShopMain + "Tabs/Equip\n" + "click " + kShopMain + "Panels/Equip/Cell0/FreeBtn\n" +
         "text MainScene/Popups/PopRandomBox/Buy/BoxCost 무료\n" +
         "click MainScene/Popups/PopRandomBox/Buy/Yes\n" + "settle\n" +
         "click MainScene/Popups/PopRandomBox/PopOpenRandomBox/Boxes/Box0\n" +
         "click MainScene/Popups/PopRandomBox/PopOpenRandomBox/Close\n" + "shown " + kShopMain + "Panels/Equip/Cell0\n");
    if (HasFatalFailure()) return;
    const nlohmann::ordered_json account = server.Account();
    ASSERT_EQ(account["tbl_user_item_list"].size(), items + 1) << "the drawn item";
    const std::int64_t uid = account["tbl_user_item_list"].back().value("item_uid", std::int64_t{0});
    EXPECT_NE(GX::pd->GetEquipData(uid), nullptr) << "owned on the client too";
    EXPECT_GT(account["tbl_user_option"].value("next_reset_free_equip_randombox", std::int64_t{0}), 0)
        << "the next free draw is a day ahead";
}

} // namespace

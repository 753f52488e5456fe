// A player buys a currency row through the lobby's gold button, from boot on, against
// the local server; the top bar shows the new balance.
#include "../ScriptFixture.h"
#include "client/ClientScript.h"

#include <nlohmann/json.hpp>

namespace {

using ShopScriptTest = ScriptTest;

TEST_F(ShopScriptTest, APlayerBuysGoldThroughTheGoldButton) {
    server.EditAccount([](nlohmann::ordered_json& account) { account["tbl_user"]["user_oracle"] = 1000; });
    const std::string_view start = client::NewPlayerScript();
    std::string script(start.substr(0, start.find("click MainScene/UI/Menu/Zone")));
    script += R"(click MainScene/UI/Menu/_shop_gold
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
click MainScene/Popups/PopShop/Close
text MainScene/UI/TopBar/Gold 9,000,100,000
text MainScene/UI/TopBar/Oracle 950
)";
    engine.GetScenes().Load("LogoScene");
    client::ScriptRunner runner(engine, nullptr);
    ASSERT_TRUE(runner.Run(client::ParseScript(script))) << runner.Failure();
    EXPECT_EQ(server.Account()["tbl_user"].value("user_gold", std::int64_t{0}), 9000100000);
    EXPECT_EQ(server.Account()["tbl_user"].value("user_oracle", 0), 950);
}

} // namespace

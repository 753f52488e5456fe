// A player earns the paid ordinary relic by taps against the local server: oracle spent in
// the shop lifts the VIP rank to the relic's condition, which opens it on the relic screen,
// and the relic screen activates it for its oracle price.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "client/ClientScript.h"
#include "data/GameData.h"
#include "platform/HttpClient.h"
#include "screens/relics/PopRelic.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/LocalServer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// The veteran: a player with oracle to spend.
class RelicScriptTest : public VeteranScriptTest {
protected:
    /// Runs frames until the client's requests have their replies.
    void Settle() {
        ASSERT_TRUE(testing_support::FramesUntil(engine, [] { return platform::HttpClient::Instance().Pending() == 0; }));
    }
    [[nodiscard]] std::int64_t User(const char* field) const {
        return server.Account()["tbl_user"].value(field, std::int64_t{0});
    }
    [[nodiscard]] int ServerLevel(const std::string& id) const {
        const auto account = server.Account();
        for (const auto& row : account["tbl_user_relic_list"])
            if (row.value("relic_id", std::string()) == id) return row.value("relic_level", -9);
        return -9;
    }
};

TEST_F(RelicScriptTest, OracleSpentInTheShopOpensThePaidRelicWhichTheRelicScreenActivates) {
    const std::string_view newPlayer = client::NewPlayerScript();
    std::string script(newPlayer.substr(0, newPlayer.find("click MainScene/UI/Menu/Zone")));
    engine.GetScenes().Load("LogoScene");
    client::ScriptRunner runner(engine, nullptr);
    ASSERT_TRUE(runner.Run(client::ParseScript(script))) << runner.Failure();
    ASSERT_EQ(User("vip_point"), 10);
    ASSERT_EQ(GX::gd->GetVipRank(), 1);
    EXPECT_LT(GX::pd->GetRelicLevel("R_4501"), 0) << "below VIP 2 the relic is not obtained";

    // Two gold pouches of 50 oracle: 110 VIP points, VIP 2.
    ASSERT_TRUE(runner.Run(client::ParseScript(R"(click MainScene/Popups/PopOfflineMode/Close
click MainScene/Popups/PopRankResult/Close
click MainScene/UI/Menu/_shop_gold
shown MainScene/Popups/PopShop/List
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
click MainScene/Popups/PopShop/List/Cells/Cell0
click MainScene/Popups/PopShop/BuySingle/Yes
shown MainScene/Popups/PopUnlock/Icons/Relic
click MainScene/Popups/PopUnlock/Close
click MainScene/Popups/PopShop/Close
click MainScene/UI/Menu/Relic
shown MainScene/Popups/PopRelic
)"))) << runner.Failure();
    Settle();
    EXPECT_EQ(User("vip_point"), 110);
    EXPECT_EQ(GX::gd->GetVipRank(), 2);
    EXPECT_EQ(User("user_oracle"), 900);
    EXPECT_EQ(GX::pd->GetRelicLevel("R_4501"), 0) << "obtained, not yet active";
    EXPECT_EQ(ServerLevel("R_4501"), 0);

    // The relic's cell, by the screen's grid.
    auto& pop = *GX::gd->GetMainSceneComponent()->pop->cPopRelic.Get();
    auto& relic = dynamic_cast<PopRelic&>(pop);
    std::string cell;
    for (std::size_t i = 0; i < relic.obj_items->ChildCount(); ++i)
        if (const auto* item = relic.obj_items->Child(i)->GetComponent<RelicItem>();
            item->baseRelicDB && item->baseRelicDB->relic_id == "R_4501")
            cell = "MainScene/Popups/PopRelic/Items/" + relic.obj_items->Child(i)->Name();
    ASSERT_FALSE(cell.empty()) << "the relic screen shows R_4501";

    ASSERT_TRUE(runner.Run(client::ParseScript("click " + cell + R"(
text MainScene/Popups/PopRelic/Detail/BuyCaption 활성화
text MainScene/Popups/PopRelic/Detail/Price/Amount 300
click MainScene/Popups/PopRelic/Detail/Buy
text MainScene/Popups/PopRelic/BuyRelic/Price 300
click MainScene/Popups/PopRelic/BuyRelic/Yes
text MainScene/Popups/PopRelic/Detail/BuyCaption 레벨 업
text MainScene/Popups/PopRelic/Detail/Level 1
)"))) << runner.Failure();
    Settle();
    EXPECT_EQ(User("user_oracle"), 600);
    EXPECT_EQ(ServerLevel("R_4501"), 1);
    EXPECT_EQ(GX::pd->GetRelicLevel("R_4501"), 1);
}

} // namespace

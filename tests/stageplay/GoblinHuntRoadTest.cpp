// The goblin hunter as a player gets and spends it against the local server: a watched advert
// in the shop grants hunts, and the goblins that come by in a zone are caught by themselves,
// each wave taking one hunt; the hoarder's two advert hunts go first and then the hunts of its
// goblin hunter's relic, whose count the server is told; and the champion's goblin-hunter pass,
// bought in the shop, catches every wave for nothing, "무제한" on the HUD.

#include "StagePlayFixture.h"
#include "battle/NpcUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "data/ShopTables.h"
#include "platform/PhoneServices.h"
#include "screens/shop/ShopSlot.h"
#include "support/JsonText.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>
#include <vector>

namespace stageplay {
namespace {

TEST_F(StagePlayTest, AWatchedAdvertsHuntsCatchTheGoblinsThatComeByOneWaveAHunt) {
    StartServer();
    ToTheLobby();
    ASSERT_FALSE(GX::pd->IsGoblinHunterOn()) << "no hunts before the advert";
    platform::PhoneServices::Current().ApplyScript(
        testing_support::ParseJson(R"({"adverts": {"loaded": true, "outcome": "finished"}})")); // the phone has an advert
    // The gold tab's third row is the advert-paid goblin hunter; the advert plays to its end.
    Play(R"(click MainScene/UI/Menu/_shop_gold
shown MainScene/Popups/PopShop/List
text MainScene/Popups/PopShop/List/Cells/Cell2/Content/Name 고블린 사냥꾼
click MainScene/Popups/PopShop/List/Cells/Cell2
click MainScene/Popups/PopShop/BuySingle/Yes
settle
click MainScene/Popups/PopShop/Close
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 10);
    EXPECT_EQ(server->Account()["tbl_user_option"].value("potion_time", std::string()), "10/0/0");
    // In the zone the hunter's count shows on the HUD; the first goblin wave is caught by
    // itself and takes one hunt.
    const std::string_view road = client::NewPlayerScript();
    Play(road.substr(road.find("click MainScene/UI/Menu/Zone"), road.find("said clear 1") - road.find("click MainScene/UI/Menu/Zone")));
    Play(R"(text GameScene/UIManager/Static_High_Panel/Top/Goblin/Num 10
text GameScene/UIManager/Static_High_Panel/Top/Goblin/Num 9
)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 9);
    const auto goblins = engine.FindComponents<NpcUnit>();
    ASSERT_FALSE(goblins.empty());
    for (const NpcUnit* goblin : goblins) EXPECT_TRUE(goblin->isGoblinHunting) << "caught by the hunter";
}

/// The text of the HUD's goblin-hunter count.
constexpr const char* kHunts = "GameScene/UIManager/Static_High_Panel/Top/Goblin/Num";

/// Every goblin on the field is caught by the hunter.
void ExpectEveryGoblinHunted(const engine::Engine& engine) {
    const auto goblins = engine.FindComponents<NpcUnit>();
    ASSERT_FALSE(goblins.empty());
    for (const NpcUnit* goblin : goblins) EXPECT_TRUE(goblin->isGoblinHunting) << "caught by the hunter";
}

class GoblinHuntRoad : public StagePlayTest {
protected:
    /// Plays on until the HUD's goblin-hunter count reads `text`: a wave of goblins comes every
    /// 30 to 120 s of play.
    bool HuntsRead(const std::string& text) {
        return PlayUntil(
            [&] {
                const engine::GameObject* o = engine.FindObject(kHunts);
                const auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
                return label && label->Owner().ActiveInHierarchy() && label->text == text;
            },
            600);
    }
    /// The requests that told the server the goblin hunter's relic's count.
    [[nodiscard]] std::vector<nlohmann::json> RelicCountsTold() const {
        std::vector<nlohmann::json> told;
        for (const auto& body : Received("VHRelic/SetRelic"))
            if (body.value("relic_id", std::string()) == "R_0901") told.push_back(body);
        return told;
    }
};

TEST_F(GoblinHuntRoad, TheHoardersAdvertHuntsGoFirstThenItsRelicsHuntsWhoseCountTheServerIsTold) {
    StartServer(nullptr, Hoarder());
    ToTheLobby();
    if (HasFatalFailure()) return;
    ASSERT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 2);
    ASSERT_EQ(GX::pd->remainCountRelic09, 3) << "the relic's three hunts";
    server->ClearReceived();
    // Five hunts on the HUD; the first two waves take the advert hunts, the third a relic hunt.
    Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\n");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(HuntsRead("5"));
    ASSERT_TRUE(HuntsRead("4")) << "the first wave takes an advert hunt";
    ExpectEveryGoblinHunted(engine);
    EXPECT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 1);
    ASSERT_TRUE(HuntsRead("3")) << "the second wave takes the other";
    EXPECT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 0);
    EXPECT_EQ(GX::pd->remainCountRelic09, 3);
    EXPECT_TRUE(RelicCountsTold().empty()) << "advert hunts are not the relic's";
    ASSERT_TRUE(HuntsRead("2")) << "the third wave takes a relic hunt";
    ExpectEveryGoblinHunted(engine);
    EXPECT_EQ(GX::pd->remainCountRelic09, 2);
    EXPECT_EQ(GX::pd->GetRelicRemainCount("R_0901"), 2);
    const auto told = RelicCountsTold();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(Whole(told[0], "remain_count"), 2);
    ASSERT_TRUE(PlayUntil([&] { return !GX::gd->IsConnecting(); }, 5));
    const auto account = server->Account();
    for (const auto& relic : account["tbl_user_relic_list"])
        if (relic["relic_id"] == "R_0901") {
            EXPECT_EQ(relic["remain_count"], 2) << "the server keeps the count";
        }
}

TEST_F(GoblinHuntRoad, TheChampionsGoblinPassCatchesEveryWaveAndLeavesTheHuntCountsAlone) {
    StartServer(nullptr, Champion());
    ToTheLobby();
    if (HasFatalFailure()) return;
    // The goblin-hunter pass, a premium row of the shop, for 1500 of the champion's oracle; the
    // oracle spent lifts it to VIP 2, whose notices are closed.
    Play("click MainScene/UI/Menu/Shop\nclick MainScene/Popups/PopShop/Tabs/Premium\nwait 0.5\n");
    if (HasFatalFailure()) return;
    std::string cell;
    for (const ShopSlot* slot : engine.FindComponents<ShopSlot>())
        if (slot->sDB && slot->sDB->newshop_index == 1001) cell = slot->Owner().Name();
    ASSERT_FALSE(cell.empty()) << "the premium tab lists the goblin-hunter pass";
    Play("click MainScene/Popups/PopShop/List/Cells/" + cell + R"(
shown MainScene/Popups/PopShopMonth
click MainScene/Popups/PopShopMonth/Buy
shown MainScene/Popups/PopShopMonthResult
shown MainScene/Popups/PopUnlock
)");
    if (HasFatalFailure()) return;
    // VIP 2's notices, one a tap: its relic, its edge and the rank itself.
    for (int notices = 0; notices < 6; ++notices) {
        const engine::GameObject* unlock = engine.FindObject("MainScene/Popups/PopUnlock");
        if (!unlock || !unlock->ActiveInHierarchy()) break;
        Play("click MainScene/Popups/PopUnlock/Close\nwait 0.5\n");
        if (HasFatalFailure()) return;
    }
    Play(R"(click MainScene/Popups/PopShopMonthResult/Close
click MainScene/Popups/PopShop/Close
wait 1
)");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GX::pd->IsActivated_goblin_hunter_month());
    const auto tries = Received("VHShop/BuyShopItem");
    ASSERT_FALSE(tries.empty());
    EXPECT_EQ(Whole(tries.back(), "new_shop_index"), 1001);
    server->ClearReceived();
    Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\n");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(HuntsRead("무제한"));
    // A wave comes and is caught; no hunt of either kind is spent on it.
    ASSERT_TRUE(PlayUntil([&] { return !engine.FindComponents<NpcUnit>().empty(); }, 180)) << "a goblin wave comes";
    ExpectEveryGoblinHunted(engine);
    EXPECT_TRUE(HuntsRead("무제한"));
    EXPECT_EQ(GX::pd->GetCount_goblin_hunter_ads_month(), 2) << "the champion's advert hunts stay";
    EXPECT_EQ(server->Account()["tbl_user_option"].value("potion_time", std::string()), "2/0/0");
}

} // namespace
} // namespace stageplay

// Monthly passes bought from the shop and claimed on the pass screen, the VIP page and the
// coupon entry, against the local server.
#include "ShopFixture.h"

#include "engine/render/Renderers.h"
#include "screens/shop/MonthSlot.h"
#include "screens/shop/PopCoupon.h"
#include "screens/shop/PopMonth.h"
#include "screens/shop/PopShopMonth.h"
#include "screens/shop/PopVip.h"
#include "screens/shop/ShopSlot.h"
#include "state/AccountRecords.h"
#include "data/VipTables.h"
#include "battle/FieldTemplateTypes.h"
#include "data/tables/ZoneTables.h"
#include "engine/template/TemplateLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kBuy = "Popups/PopShopMonth";
constexpr const char* kJewelSlot = "Popups/PopMonth/Contents/Slot2";

class PassesTest : public ShopTest {
protected:
    // The server's clock stands still: a pass's days left count down by the second from its
    // end date, so a second passing between a purchase and the next reply would take a day
    // off what these cases read.
    PassesTest() {
        server.SetClock([now = std::time(nullptr)] { return static_cast<std::int64_t>(now); });
    }
    /// Opens the pass purchase of a premium row from its shop cell.
    void OpenPass(int row) {
        if (!GX::gd->GetMainSceneComponent() || !Pop().cPopShop->Owner().ActiveSelf()) {
            if (GX::gd->GetMainSceneComponent()) {
                screen.Click("UI/Menu/Shop");
                Settle();
            } else {
                OpenShop();
            }
        }
        auto& shop = *Pop().cPopShop;
        screen.Click("Popups/PopShop/Tabs/Premium");
        auto* cells = shop.obj_cells.Get();
        for (std::size_t i = 0; i < cells->ChildCount(); ++i)
            if (auto* slot = cells->Child(i)->GetComponent<ShopSlot>(); slot->sDB && slot->sDB->newshop_index == row)
                screen.Click(Cell(static_cast<int>(i)));
        Settle();
    }
    [[nodiscard]] int Days(const std::string& pass) const {
        const auto it = GX::pd->dicMonth.find(pass);
        return it == GX::pd->dicMonth.end() ? -1 : it->second->nRemainDays;
    }
    [[nodiscard]] std::string Jewels() const { return server.Account()["tbl_user_jewel"].value("jewel_string", ""); }
    PopMonth& OpenMonth() {
        if (!GX::gd->GetMainSceneComponent()) {
            Enter();
            Settle();
            engine.AdvanceSeconds(1.5);
        }
        EXPECT_TRUE(screen.Click("UI/Menu/Month"));
        Settle();
        engine.AdvanceSeconds(0.5); // the opening tween
        return *Pop().cPopMonth;
    }
};

TEST_F(PassesTest, AJewelPassIsBoughtOnceAndClaimedOnceADay) {
    OpenPass(1004);
    ASSERT_TRUE(Active(kBuy));
    EXPECT_EQ(GX::gd->eMonthState, GameType::E_MonthState::CHECK_IN_STORE);
    EXPECT_EQ(Text(std::string(kBuy) + "/Desc"),
              "남은 기간이 있을 경우 구매가 불가능합니다.[c][65B9FFFF](남은기간: 0일)[-][/c]");
    EXPECT_EQ(Text(std::string(kBuy) + "/Day/Count"), "3개");
    EXPECT_EQ(Text(std::string(kBuy) + "/Month/Count"), "90개");
    EXPECT_EQ(Text(std::string(kBuy) + "/Period"), "x30일");
    EXPECT_TRUE(Active(std::string(kBuy) + "/Jewel"));
    server.ClearReceived();
    screen.Click(std::string(kBuy) + "/Buy");
    screen.Click(std::string(kBuy) + "/Buy"); // a double tap while the purchase is in flight
    Settle();
    ASSERT_EQ(Received("VHShop/BuyShopItem").size(), 1u);
    EXPECT_EQ(ServerMoney("user_oracle"), 3000);
    EXPECT_EQ(GX::pd->oracle, 3000);
    EXPECT_EQ(Days("item_jewel_month"), 31);
    EXPECT_FALSE(Active(kBuy));
    EXPECT_TRUE(Active("Popups/PopShopMonthResult"));
    EXPECT_EQ(Toast(), "상품을 구입하였습니다.");
    EXPECT_EQ(Text("UI/TopBar/Oracle"), "3,000");
    screen.Click("Popups/PopShopMonthResult/Close");

    // A running pass other than the game-speed pass is refused before anything is sent.
    OpenPass(1004);
    EXPECT_EQ(Text(std::string(kBuy) + "/Desc"),
              "남은 기간이 있을 경우 구매가 불가능합니다.[c][65B9FFFF](남은기간: 31일)[-][/c]");
    server.ClearReceived();
    screen.Click(std::string(kBuy) + "/Buy");
    EXPECT_EQ(Toast(), "남은 기간이 있을 경우 구매가 불가능합니다.");
    Settle();
    EXPECT_TRUE(Received("VHShop/BuyShopItem").empty());
    screen.Click(std::string(kBuy) + "/Close");
    screen.Click("Popups/PopShop/Close");
    engine.AdvanceSeconds(0.5); // the closing tween

    // The pass screen: the jewel pass can be claimed and its badge is on.
    PopMonth& month = OpenMonth();
    ASSERT_TRUE(month.Owner().ActiveSelf());
    EXPECT_EQ(Text(std::string(kJewelSlot) + "/Button/Label"), "수령하기");
    EXPECT_TRUE(Active(std::string(kJewelSlot) + "/Noti"));
    EXPECT_TRUE(month.IsNotiOn_Main());
    const std::string jewels = Jewels();
    server.ClearReceived();
    screen.Click(std::string(kJewelSlot) + "/Button/Get");
    screen.Click(std::string(kJewelSlot) + "/Button/Get");
    Settle();
    const auto claims = Received("VHShop/RewardMonthlyProduct");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].json.find(R"("product_id":"item_jewel_month")"), std::string::npos);
    EXPECT_NE(Jewels().find("JW_A_01=6/"), std::string::npos) << Jewels(); // the account's three and the pass's three
    EXPECT_EQ(Toast(), "오늘의 보상을 받았습니다.");
    EXPECT_TRUE(Active(std::string(kJewelSlot) + "/TodayDone"));
    EXPECT_FALSE(Active(std::string(kJewelSlot) + "/Button"));
    EXPECT_FALSE(Active(std::string(kJewelSlot) + "/Noti"));
    EXPECT_TRUE(Active(std::string(kJewelSlot) + "/Particle"));
    const auto* claimParticle = screen.Find(std::string(kJewelSlot) + "/Particle")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(claimParticle, nullptr);
    const auto& claimEffect = *claimParticle;
    EXPECT_TRUE(claimEffect.IsPlaying());
    EXPECT_EQ(claimEffect.PlayCount(), 1);
    EXPECT_EQ(claimEffect.ClearCount(), 1);

    // A second claim: refused on the client, and by the server with nothing changed. Once the
    // good is taken the slot hides its button, so no tap reaches the client's refusal: the
    // handler is called as a tap on a button still shown would call it, and the request is sent
    // as a client that let it through would send it.
    server.ClearReceived();
    month.obj_contents->Child(2)->GetComponent<MonthSlot>()->OnClickGet();
    EXPECT_EQ(Toast(), "오늘은 이미 받았습니다.");
    Settle();
    EXPECT_TRUE(Received("VHShop/RewardMonthlyProduct").empty());
    EXPECT_EQ(claimEffect.StopCount(), 1) << "the effect still plays, stopped and cleared first";
    EXPECT_EQ(claimEffect.ClearCount(), 2);
    EXPECT_EQ(claimEffect.PlayCount(), 2);
    const auto account = server.Account();
    VHSendManager::Instance().VHShopRewardMonthlyProduct("item_jewel_month");
    Settle();
    EXPECT_EQ(server.Account(), account);
    EXPECT_TRUE(popup->isOpen);
}

TEST_F(PassesTest, TheGameSpeedPassAddsUpAndShowsNoResult) {
    OpenPass(1002);
    EXPECT_EQ(Text(std::string(kBuy) + "/Desc"),
              "추가 구매시, 남은 기간이 누적됩니다.[c][65B9FFFF](남은기간: 0일)[-][/c]");
    EXPECT_TRUE(Active(std::string(kBuy) + "/Day/GameSpeed"));
    screen.Click(std::string(kBuy) + "/Buy");
    Settle();
    EXPECT_EQ(Days("item_gamespeed_month"), 31);
    EXPECT_FALSE(Active("Popups/PopShopMonthResult"));
    OpenPass(1002);
    screen.Click(std::string(kBuy) + "/Buy");
    Settle();
    EXPECT_EQ(Days("item_gamespeed_month"), 61) << "the second period adds to the first";
    EXPECT_EQ(ServerMoney("user_oracle"), 2000);

    // The reply's first goods string decides; a string without a third part is no
    // game-speed pass.
    const struct {
        std::vector<std::string> goods;
        bool speed;
    } cases[] = {{{"month:0:item_gamespeed_month"}, true},
                 {{"month:0:item_jewel_month", "month:0:item_gamespeed_month"}, false},
                 {{"item_gamespeed_month"}, false},
                 {{"month:item_gamespeed_month"}, false},
                 {{}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PopShopMonth::IsGameSpeedReply(c.goods), c.speed) << (c.goods.empty() ? "" : c.goods[0]);
}

TEST_F(PassesTest, SlotsDrawDaysLeftAndAPassWithoutARowIsLocked) {
    const struct {
        int expireSecond;
        std::string days;
    } cases[] = {{-1, "남은기간: 0일"}, {1, "남은기간: 1일"}, {86400, "남은기간: 2일"}};
    PopMonth& month = OpenMonth();
    auto& slot = *month.obj_contents->Child(1)->GetComponent<MonthSlot>();
    for (const auto& c : cases) {
        std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT> list(1);
        list[0].product_id = "item_oracle_month";
        list[0].expire_second = c.expireSecond;
        GX::pd->SetShopMonthlyList_one(&list);
        slot.SetData("item_oracle_month");
        // The daily oracle: locked while it does not run, and a button either way.
        EXPECT_EQ(Text("Popups/PopMonth/Contents/Slot1/RemainDay"), c.days);
        EXPECT_EQ(Active("Popups/PopMonth/Contents/Slot1/Lock"), c.expireSecond < 0);
        EXPECT_TRUE(Active("Popups/PopMonth/Contents/Slot1/Button"));
    }
    // A pass no shop row names: locked, with no button.
    slot.SetData("item_unsold_month");
    EXPECT_TRUE(Active("Popups/PopMonth/Contents/Slot1/Lock"));
    EXPECT_FALSE(Active("Popups/PopMonth/Contents/Slot1/Button"));
    auto& jewel = *month.obj_contents->Child(2)->GetComponent<MonthSlot>();
    for (const auto& c : cases) {
        std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT> list(1);
        list[0].product_id = "item_jewel_month";
        list[0].expire_second = c.expireSecond;
        GX::pd->SetShopMonthlyList_one(&list);
        jewel.SetData("item_jewel_month");
        EXPECT_EQ(Text(std::string(kJewelSlot) + "/RemainDay"), c.days);
    }
    // A pass id without a state counts as 0 days: the button buys.
    GX::pd->dicMonth.erase("item_jewel_month");
    jewel.SetData("item_jewel_month");
    EXPECT_EQ(Text(std::string(kJewelSlot) + "/Button/Label"), "구입");
    EXPECT_FALSE(jewel.IsNotiOn()) << "no state, no badge";
    EXPECT_TRUE(screen.Click(std::string(kJewelSlot) + "/Button/Get"));
    EXPECT_TRUE(Active(kBuy));
    EXPECT_EQ(GX::gd->eMonthState, GameType::E_MonthState::CHECK_IN_MAIN);
}

TEST_F(PassesTest, TheVipPageShowsTheRankAndTheProgressToTheNext) {
    auto& gd = *GX::gd;
    gd.SetVipRankData(gd.GetJsonData("VipRankData.json"));
    // The account's 10 VIP points grow by the oracle a gold pouch (50) costs.
    const auto buyPouch = [&] {
        screen.Click(Cell(0));
        screen.Click("Popups/PopShop/BuySingle/Yes");
        Settle();
    };
    OpenShop("UI/Menu/_shop_gold");
    buyPouch();
    EXPECT_EQ(server.Account()["tbl_user"].value("vip_point", 0), 60);
    EXPECT_EQ(GX::pd->vipPoint, 60);
    screen.Click("Popups/PopShop/Close");
    Settle();
    engine.AdvanceSeconds(1.0);
    ASSERT_TRUE(screen.Click("UI/Menu/Vip"));
    ASSERT_TRUE(Pop().cPopVip->Owner().ActiveSelf());
    EXPECT_EQ(Text("Popups/PopVip/Rank"), "1");
    EXPECT_EQ(Text("Popups/PopVip/NextRank"), "2");
    EXPECT_EQ(Text("Popups/PopVip/NextDesc"), "40 결제 시 [FFBC45FF]VIP 2[-] 달성");
    EXPECT_EQ(Text("Popups/PopVip/Gauge"), "60[BFBFBFFF] / 100[-]");
    EXPECT_EQ(Text("Popups/PopVip/Detail/Text"), "VIP 1 달성 시 받는 혜택입니다.\n\nVIP 1 혜택");
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Active("Popups/PopVip/Gifts/Gift" + std::to_string(i))) << "rank 1 gives no gift";

    // A second pouch: 110 points, VIP 2 of 100, on the way to VIP 3 at 300.
    OpenShop("UI/Menu/_shop_gold"); // the lobby entered again
    buyPouch();
    ASSERT_EQ(GX::pd->vipPoint, 110);
    screen.Click("Popups/PopShop/Close");
    Settle();
    engine.AdvanceSeconds(1.0);
    ASSERT_TRUE(screen.Click("UI/Menu/Vip"));
    PopVip& vip = *Pop().cPopVip;
    EXPECT_EQ(Text("Popups/PopVip/Rank"), "2");
    EXPECT_EQ(Text("Popups/PopVip/NextRank"), "3");
    EXPECT_EQ(Text("Popups/PopVip/NextDesc"), "190 결제 시 [FFBC45FF]VIP 3[-] 달성");
    EXPECT_EQ(Text("Popups/PopVip/Gauge"), "110[BFBFBFFF] / 300[-]");
    EXPECT_EQ(Text("Popups/PopVip/Detail/Text"), "VIP 2 달성 시 받는 혜택입니다.\n\n상자 보관함 +12\nVIP 2 혜택");
    // Gifts keep their places: oracle, soul stones, a box and gold; the fifth is empty.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Active("Popups/PopVip/Gifts/Gift" + std::to_string(i))) << i;
    EXPECT_FALSE(Active("Popups/PopVip/Gifts/Gift4"));
    EXPECT_EQ(Text("Popups/PopVip/Gifts/Gift0/Count"), "100");
    // Leafing back to 1 keeps the next rank at 3; past the ends it only redraws.
    screen.Click("Popups/PopVip/Left");
    screen.Click("Popups/PopVip/Left");
    EXPECT_EQ(vip.benefitRank, 1);
    EXPECT_EQ(Text("Popups/PopVip/NextRank"), "3");
    EXPECT_EQ(Text("Popups/PopVip/Detail/Text"), "VIP 1 달성 시 받는 혜택입니다.\n\nVIP 1 혜택");
    // Leafing up to the top rank (and once past it) lists every slot bonus it grants.
    for (int i = 0; i < 10; ++i) screen.Click("Popups/PopVip/Right");
    EXPECT_EQ(vip.benefitRank, 10);
    EXPECT_EQ(Text("Popups/PopVip/NextRank"), "10");
    EXPECT_EQ(Text("Popups/PopVip/Detail/Text"),
              "VIP 10 달성 시 받는 혜택입니다.\n\n장비 보관함 +400\n동료 보관함 +300\n상자 보관함 +108\n고블린 사냥 +8회\nVIP 10 혜택");
}

TEST_F(PassesTest, ACouponIsSentTrimmedAndTheServerTellsWhetherItWorked) {
    Enter();
    Settle();
    auto& coupon = *Pop().cPopCoupon;
    const struct {
        std::string typed;
        bool sent;
        std::string code, toast;
        float seconds;
    } cases[] = {
        {" WELCOME2027 ", true, "WELCOME2027", "쿠폰 사용을 성공 하였습니다 메일함을 확인해주세요.", 3.0f},
        {"WELCOME2027", true, "WELCOME2027", "쿠폰 사용에 실패 하였습니다.", 2.0f}, // used once
        {"SPENT2026", true, "SPENT2026", "쿠폰 사용에 실패 하였습니다.", 2.0f},
        {"   ", true, "", "쿠폰 사용에 실패 하였습니다.", 2.0f}, // blanks are sent as an empty code
        {"", false, "", "정상적인 쿠폰 번호를 입력해주세요.", 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        coupon.Owner().SetActive(true);
        EXPECT_EQ(coupon.inputField->value, "") << "each showing starts empty";
        screen.Type("Popups/PopCoupon/Input", c.typed);
        server.ClearReceived();
        screen.Click("Popups/PopCoupon/Ok");
        EXPECT_FALSE(coupon.Owner().ActiveSelf());
        Settle();
        const auto sent = Received("VHCoupon/CouponReward");
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_NE(sent[0].json.find("\"coupon_uid\":\"" + c.code + "\""), std::string::npos);
        }
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(ToastSeconds(), c.seconds);
    }
}

TEST_F(PassesTest, WithAConfirmActionTheBuyButtonRunsItAndSendsNothing) {
    Enter();
    Settle();
    auto& popup = *Pop().cPopShopMonth;
    int ran = 0;
    GX::gd->eMonthState = GameType::E_MonthState::CHECK_IN_GAME;
    popup.Owner().SetActive(true);
    popup.SetData(*GX::gd->GetNewShopDB(1002), 0, [&] { ++ran; });
    server.ClearReceived();
    screen.Click(std::string(kBuy) + "/Buy");
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    Settle();
    EXPECT_TRUE(Received("VHShop/BuyShopItem").empty());
    // A short balance is refused first, action or not.
    SetBalance("oracle", "user_oracle", 10);
    popup.Owner().SetActive(true);
    popup.SetData(*GX::gd->GetNewShopDB(1002), 0, [&] { ++ran; });
    screen.Click(std::string(kBuy) + "/Buy");
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Toast(), "오라클이(가) 부족합니다.");
}

TEST_F(PassesTest, ABoughtPassLightsTheLobbyBadgeAtTheNextRefresh) {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    EXPECT_FALSE(Active("UI/Menu/Month/Noti"));
    OpenPass(1004); // the jewel pass: bought today, not yet claimed
    screen.Click(std::string(kBuy) + "/Buy");
    Settle();
    screen.Click("Popups/PopShopMonthResult/Close");
    ASSERT_EQ(Days("item_jewel_month"), 31);
    // The pass screen has never been opened: the badge still follows its slots.
    EXPECT_TRUE(Pop().cPopMonth->IsNotiOn_Main());
    screen.Click("Popups/PopShop/Close"); // the full-screen close refreshes the lobby
    Settle();
    EXPECT_TRUE(Active("UI/Menu/Month/Noti"));
}

TEST_F(PassesTest, TheExpiryShowsInTheDevicesTimeZone) {
    constexpr std::int64_t kExpiry = 1767225600; // 2026-01-01 00:00:00 UTC
    server.EditAccount([&](nlohmann::ordered_json& account) {
        account["tbl_user_monthly_product_list"] = nlohmann::ordered_json::array(
            {{{"product_id", "item_jewel_month"}, {"reward_flag", 1}, {"remain_reward_second", 0},
              {"expire_second", 86400 * 4}, {"expire_date", kExpiry}}});
    });
    std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT> list(1);
    list[0] = {"item_jewel_month", 1, 0, 86400 * 4, kExpiry};
    GX::pd->SetShopMonthlyList_entire(&list);
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    const struct {
        const char* zone;
        const char* shown;
    } cases[] = {{"UTC0", "만료일: 2026-01-01 00:00:00"},
                 {"XST-9", "만료일: 2026-01-01 09:00:00"},
                 {"YST5", "만료일: 2025-12-31 19:00:00"}};
    PopMonth* month = nullptr;
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        if (!month) {
            month = &OpenMonth();
        } else {
            screen.Click("Popups/PopMonth/Close");
            Settle();
            engine.AdvanceSeconds(1.0);
            screen.Click("UI/Menu/Month");
            Settle();
        }
        EXPECT_EQ(Text(std::string(kJewelSlot) + "/Expire"), c.shown) << c.zone;
    }
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(PassesTest, ASpeedPassBoughtInBattleRedrawsBothHudCounters) {
    ZoneDB zone;
    zone.zone_id = "ZN_001";
    zone.map_name = "Map1";
    GX::gd->dicZoneDB.TryAdd(zone.zone_id, zone);
    GX::pd->current_zone_id = zone.zone_id;
    RegisterFieldTemplateTypes();
    engine::GameObject* stage = engine::TemplateLibrary::Of(engine).Instantiate("Prefabs/Stage/GameScene");
    ASSERT_NE(stage, nullptr);
    engine.Frame();
    screen.SetRoot(*stage);
    // Balances that changed since the HUD last drew them.
    SetBalance("gold", "user_gold", 7777);
    SetBalance("oracle", "user_oracle", 3000);
    ASSERT_TRUE(screen.Click("UIManager/Gamespeed"));
    ASSERT_TRUE(Active("UIManager/PopAdsGamespeed"));
    ASSERT_TRUE(screen.Click("UIManager/PopAdsGamespeed/One"));
    ASSERT_TRUE(Active("UIManager/PopShopMonth"));
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("UIManager/PopShopMonth/Buy"));
    Settle();
    Settle();
    ASSERT_EQ(Received("VHShop/BuyShopItem").size(), 1u);
    EXPECT_EQ(ServerMoney("user_oracle"), 2900);
    EXPECT_FALSE(Active("UIManager/PopAdsGamespeed"));
    EXPECT_EQ(Text("UIManager/Static_High_Panel/Top/Gold"), "7,777");
    EXPECT_EQ(Text("UIManager/Static_High_Panel/Top/Oracle"), "2,900");
    stage->Destroy();
    engine.Frame();
}

} // namespace

// The shop, bank, box, mail, coupon and random-box requests against the local server.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"

namespace {

// Checks the JSON posted by the shop, bank, box, mail, coupon and random-box senders and the
// records their replies carry. The fixture switches off the server's box state, so the box
// requests get fixed replies whatever the account holds. One test runs the table through
// ExpectGoldenBodies, which logs in itself; the other logs in and reads two replies through
// callback slots.
class ShopRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        server.SetBoxState(false); // the wire alone: the fixed replies, not the box rules
    }
};

// The edit must come before ExpectGoldenBodies, which logs in and then sends the cases in listed
// order, each settled before the next.
TEST_F(ShopRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    // The claim needs a pass with a daily good, running and not yet claimed today.
    server.EditAccount([](nlohmann::ordered_json& a) {
        // The product id has to match the one the RewardMonthlyProduct case claims.
        a["tbl_user_monthly_product_list"].push_back({{"product_id", "item_jewel_month"}, {"reward_flag", 0},
                                                      {"remain_reward_second", 0}, {"expire_second", 86400},
                                                      {"expire_date", 1800000000}});
    });
    // Box and mail uids are above the 32-bit range and must go out as whole, bare numbers, while
    // the random-box values are texts. The flag given to GetEventShopList never enters the body.
    const RequestAreaTest::Case cases[] = {
        {"VHBox/BoxReward", [](auto& s) { s.VHBoxBoxReward(9000000000LL); }, R"("box_uid":9000000000)"},
        {"VHBox/AllBoxReward", [](auto& s) { s.VHBoxAllBoxReward(); }, ""},
        {"VHBank/MakeGoldbar", [](auto& s) { s.VHBankMakeGoldbar(2); }, R"("make_count":2)"},
        {"VHBank/OpenSlot", [](auto& s) { s.VHBankOpenSlot(); }, ""},
        {"VHBank/ShopRefresh", [](auto& s) { s.VHBankShopRefresh(); }, ""},
        {"VHBank/ShopBuy", [](auto& s) { s.VHBankShopBuy(4); }, R"("slot_id":4)"},
        {"VHMail/GetUserMailList", [](auto& s) { s.VHMailGetUserMailList(); }, ""},
        {"VHMail/RewardMail", [](auto& s) { s.VHMailRewardMail(9000000001LL); }, R"("mail_uid":9000000001)"},
        {"VHMail/RewardMailAll", [](auto& s) { s.VHMailRewardMailAll(); }, ""},
        {"VHShop/GetEventShopList", [](auto& s) { s.VHShopGetEventShopList(true); }, ""},
        {"VHShop/BuyShopItem", [](auto& s) { s.VHShopBuyShopItem(1005, 1); },
         R"("new_shop_index":1005,"buy_count":1)"},
        {"VHShop/GetMonthlyProductList", [](auto& s) { s.VHShopGetMonthlyProductList(); }, ""},
        {"VHShop/RewardMonthlyProduct", [](auto& s) { s.VHShopRewardMonthlyProduct("item_jewel_month"); },
         R"("product_id":"item_jewel_month")"},
        {"VHShop/BuyShopAvatar", [](auto& s) { s.VHShopBuyShopAvatar(3); }, R"("avatar_shop_index":3)"},
        {"VHShop/RefreshGuildShop", [](auto& s) { s.VHShopRefreshGuildShop(); }, ""},
        {"VHCoupon/CouponReward", [](auto& s) { s.VHCouponReward("ABC-123"); }, R"("coupon_uid":"ABC-123")"},
        // The draw count goes before the id, unlike the parameters.
        {"VHRandomBox/BuyRandomBox", [](auto& s) { s.VHRandomBoxBuyRandomBox("rb1", 10, 0); },
         R"("randombox_count":"10","randombox_id":"rb1","is_free":"0")"},
        {"VHRandomBox/GetEventRandomBoxList", [](auto& s) { s.VHRandomBoxGetEventRandomBoxList(); }, ""},
    };
    // Also fails when a path described in VHRequests::Shop has no case above.
    ExpectGoldenBodies(VHRequests::Shop, cases);
}

TEST_F(ShopRequestsTest, TheLobbyAsksForLimitsQuietlyAndRepliesCarryTheirRecords) {
    LogIn();
    auto& recv = VHRecvManager::Instance();
    // An optional tells a reply that never came from one that came with empty fields.
    std::optional<T_WEB_SHOP_GET_EVENT_SHOP_LIST> limits;
    recv.callback_shop_get_event_shop_list.Set([&](const auto& r) { limits = r; });
    std::optional<T_WEB_RANDOM_BOX_BUY_RANDOM_BOX> draw;
    recv.callback_randombox_buy_randombox.Set([&](const auto& r) { draw = r; });
    auto& sender = VHSendManager::Instance();
    // With false the request is still sent and answered, only without the overlay.
    sender.VHShopGetEventShopList(false);
    EXPECT_FALSE(OverlayShown());
    // Settled before the draw is sent, because each reply hands out the session the next request
    // must carry.
    Settle();
    sender.VHRandomBoxBuyRandomBox("rb2", 1, 1);
    Settle();
    // An assertion that stops the test, since the next line dereferences both the reply and its
    // list.
    ASSERT_TRUE(limits && limits->tbl_server_shop_limit_list);
    EXPECT_EQ(limits->tbl_server_shop_limit_list->at(0).newshop_index, 101);
    // A draw without options is valid.
    ASSERT_TRUE(draw);
    // The option list must be absent, not merely empty, and the reward still has to be read.
    EXPECT_FALSE(draw->tbl_user_option);
    EXPECT_EQ(draw->reward, std::vector<std::string>{"gold;10"});
}

} // namespace

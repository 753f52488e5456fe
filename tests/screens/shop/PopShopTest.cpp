// The shop as a player uses it from the lobby against the local server: its tabs and
// cells, the limit label and refusal, the single and package confirms with their tests in
// order, box results, costumes, adverts, and what a fault or a double tap leaves behind.
#include "ShopFixture.h"

#include "battle/RewardedAdManager.h"
#include "data/tables/AvatarTables.h"
#include "platform/PhoneServices.h"
#include "screens/shop/PopBoxResultView.h"
#include "screens/shop/PopConsecutiveResult.h"
#include "screens/shop/PopShopBuyPackage.h"
#include "screens/shop/PopShopBuySingle.h"
#include "screens/shop/ShopBuyPackageItem.h"
#include "screens/shop/ShopSlot.h"
#include "screens/shop/ShopViewers.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/MgrTime.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "support/RelicRows.h"
#include <map>
#include <nlohmann/json.hpp>

namespace {

// The single confirm sits under the shop popup, while the package confirm is a sibling of it. That
// is why the lobby can open the package confirm while the shop itself stays closed.
constexpr const char* kSingle = "Popups/PopShop/BuySingle";
constexpr const char* kPackage = "Popups/PopShopBuyPackage";

// Tests look a cell up by the row it shows instead of by a fixed position, so they do not depend
// on the order in which a tab lists its rows.
class PopShopTest : public ShopTest {
protected:
    /// Opens the shop on a tab by its tab button.
    PopShop& OnTab(const std::string& tab) {
        // The shop has to be open before the click, since the tab buttons are its children. A
        // failed click is an EXPECT because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        PopShop& shop = OpenShop();
        EXPECT_TRUE(screen.Click("Popups/PopShop/Tabs/" + tab));
        return shop;
    }
    /// The row key each cell shows (-1 for an empty cell).
    std::vector<int> CellRows(PopShop& shop) {
        std::vector<int> rows;
        auto* cells = shop.obj_cells.Get();
        for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
            // Every child of the cell container must carry a ShopSlot, as the pointer is used
            // without a test. An empty cell still adds its -1, so an index in the result is also
            // the cell's position, which CellOf relies on.
            const auto* slot = cells->Child(i)->GetComponent<ShopSlot>();
            rows.push_back(slot->sDB ? slot->sDB->newshop_index : -1);
        }
        return rows;
    }
    /// The cell that shows a row.
    std::string CellOf(PopShop& shop, int row) {
        const auto rows = CellRows(shop);
        // The first match wins, so a row listed twice gives its leftmost cell. If the row is
        // absent the check fails and the path returned is for the position one past the last cell.
        const auto it = std::find(rows.begin(), rows.end(), row);
        EXPECT_NE(it, rows.end()) << row;
        return Cell(static_cast<int>(it - rows.begin()));
    }
    // Both ends of the gradient must match; a tab with only one of the two colours counts as
    // unlit.
    static bool Lit(const engine::Sprite& tab) {
        return tab.gradientTop == GameData::ToColor(0x7FBECEFF) && tab.gradientBottom == GameData::ToColor(0x3FB0E8FF);
    }
};

// Follows one opening step by step: the popup is up while the limit reply is held, the list
// appears after the reply and the tween, and a second opening through another button picks its own
// tab.
TEST_F(PopShopTest, TheGoldButtonOpensTheGoldTabLitAndTheListWaitsForTheLimits) {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    // The fault must be set before the click that sends the request. Holding the reply keeps the
    // moment between opening and knowing the limits still, so that it can be checked.
    devserver::Fault hold;
    hold.hold = true;
    server.SetFault("VHShop/GetEventShopList", hold);
    ASSERT_TRUE(screen.Click("UI/Menu/_shop_gold"));
    engine.Frames(3);
    PopShop& shop = *Pop().cPopShop;
    EXPECT_TRUE(shop.Owner().ActiveSelf());
    EXPECT_FALSE(Active("Popups/PopShop/List")) << "no row can be clicked before the limits are known";
    EXPECT_FALSE(Active("Popups/PopShop/Cover"));
    server.ReleaseHeld();
    Settle();
    EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "the opening tween plays once the limits are in, holding input";
    // Half a second outlasts the opening tween, after which the input lock must be gone.
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_TRUE(Active("Popups/PopShop/List"));
    EXPECT_EQ(shop.tabIndex, GameType::E_ShopTab::GOLD);
    // The gold tab's sprite has index 4. Going through all the sprites also proves that no second
    // tab is lit.
    for (std::size_t i = 0; i < shop.spr_tabs.size(); ++i)
        EXPECT_EQ(Lit(*shop.spr_tabs[i]), i == 4) << i;
    // Three gold rows leave five of the eight cells empty, so cell 3 is the first one that must
    // show its Empty object.
    EXPECT_EQ(CellRows(shop), (std::vector<int>{501, 502, 1005, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(Active(Cell(3) + "/Empty"));
    EXPECT_EQ(Text("Popups/PopShop/VipPoint"), "0");

    // Closed, then opened through the plain shop button: the package tab.
    screen.Click("Popups/PopShop/Close");
    EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "the closing tween";
    // The popup turns inactive only when the closing tween has run, so time has to pass before the
    // check.
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(shop.Owner().ActiveSelf());
    screen.Click("UI/Menu/Shop");
    Settle();
    // The shop was last on GOLD, so finding PACKAGE here shows that the plain button chooses a tab
    // and does not keep the previous one.
    EXPECT_EQ(shop.tabIndex, GameType::E_ShopTab::PACKAGE);
    EXPECT_TRUE(Lit(*shop.spr_tabs[0]));
}

// Checks the static row lookup first, with no shop open, and then what the eight cells do with too
// many rows, exactly enough rows and none.
TEST_F(PopShopTest, RowsOfATabFollowTheTableOrTheGuildListAndCellsBound) {
    // The guild list is a string of row keys parted by slashes. The slash at the end leaves an
    // empty last piece, which adds no row.
    GX::pd->guild_shop_list = "901/902/";
    EXPECT_EQ(PopShop::RowsOf(GameType::E_ShopTab::GUILD), (std::vector<int>{901, 902}));
    const struct {
        std::string list;
        std::vector<int> rows;
    } guild[] = {
        {"901/777/902", {901, 902}},  // an id absent from the table is skipped
        {"902/902/", {902, 902}},     // listed twice, shown twice
        {"9x1/+902/ 901/901", {901}}, // pieces that are not decimal integers are skipped
        {"", {}},                     // one empty piece: key 0, not in the table
    };
    for (const auto& c : guild) {
        GX::pd->guild_shop_list = c.list;
        EXPECT_EQ(PopShop::RowsOf(GameType::E_ShopTab::GUILD), c.rows) << c.list;
    }
    // RowsOf gives nothing for this tab, which is why its cells come out empty further down.
    EXPECT_TRUE(PopShop::RowsOf(GameType::E_ShopTab::BEGINNER_PACKAGE).empty());

    // The eight premium rows in the eight cells, in table order.
    PopShop& shop = OnTab("Premium");
    EXPECT_EQ(CellRows(shop), (std::vector<int>{301, 1001, 1002, 1003, 1004, 1006, 1035, 1036}));
    // A guild list longer than the cells: the first eight.
    GX::pd->guild_shop_list = "901/902/901/902/901/902/901/902/901/";
    // Setting the index alone does not redraw, so RefreshUI follows it. The list holds nine keys,
    // and the ninth, 901, finds no cell.
    shop.SetTabIndex(GameType::E_ShopTab::GUILD);
    shop.RefreshUI(true);
    EXPECT_EQ(CellRows(shop), (std::vector<int>{901, 902, 901, 902, 901, 902, 901, 902}));
    // The beginner tab shows empty cells; a tab without a sprite lights none.
    shop.SetTabIndex(GameType::E_ShopTab::BEGINNER_PACKAGE);
    shop.RefreshUI(true);
    // The parentheses matter: they make eight elements of -1, where braces would make the two
    // elements 8 and -1.
    EXPECT_EQ(CellRows(shop), std::vector<int>(8, -1));
    for (const auto& tab : shop.spr_tabs)
        EXPECT_FALSE(Lit(*tab));
}

// Uses up a daily limit through the real popups, then tests the refusal twice: once in the client
// at the cell and once in the server.
TEST_F(PopShopTest, TheLimitLabelCountsDownAndAPurchaseOverTheLimitIsRefused) {
    PopShop& shop = OpenShop();
    const std::string cell = CellOf(shop, 101);
    // The label gives what is left and then the limit, so 2 of 3 means that the account starts
    // with one purchase already counted.
    EXPECT_EQ(Text(cell + "/Content/Limit"), "일일한정 [65B9FF]2회 / 3회[-]");
    EXPECT_EQ(Text(cell + "/Content/Ribbon"), "HOT");
    EXPECT_EQ(Text(cell + "/Content/CostMoney/Amount"), "300");
    // Starting from one counted purchase, the two rounds bring the server's count to 2 and then 3,
    // and the label to 0 of 3.
    for (int bought = 2; bought <= 3; ++bought) {
        ASSERT_TRUE(screen.Click(cell));
        ASSERT_TRUE(Active(kPackage));
        screen.Click(std::string(kPackage) + "/Yes");
        Settle();
        EXPECT_EQ(ServerBought(101), bought);
        // If the purchase brought up a box result, it has to be opened and closed before the next
        // round can go on with the shop. OK appears only once the box is open, hence the order of
        // the clicks.
        if (auto* box = Pop().cPopBoxResultView.Get(); box->Owner().ActiveSelf()) {
            screen.Click("Popups/PopBoxResultView/Item");
            screen.Click("Popups/PopBoxResultView/Ok");
        }
    }
    EXPECT_EQ(Text(cell + "/Content/Limit"), "일일한정 [65B9FF]0회 / 3회[-]");
    // Read after the two paid purchases, so the comparison below measures the refused one alone.
    const auto oracle = ServerMoney("user_oracle");
    server.ClearReceived();
    // The purchases leave toasts of their own; clearing them ensures that the text read next comes
    // from this click.
    ClearToast();
    screen.Click(cell);
    EXPECT_EQ(Toast(), "더 이상 구매할 수 없습니다.");
    EXPECT_FALSE(Active(kPackage));
    // The server refuses the fourth too, and changes nothing.
    VHSendManager::Instance().VHShopBuyShopItem(101, 1);
    // The request above went straight through the send manager, past the client's limit check, so
    // the refusal is the server's own.
    Settle();
    EXPECT_EQ(ServerBought(101), 3);
    EXPECT_EQ(ServerMoney("user_oracle"), oracle);
    EXPECT_TRUE(popup->isOpen) << "the refusal is an error reply";
}

// Follows a purchase along its whole way: the confirm's texts, the request, the server's account,
// the client's state, and finally the top bar and the toast.
TEST_F(PopShopTest, ACurrencyRowIsBoughtEndToEnd) {
    PopShop& shop = OnTab("Gold");
    ASSERT_TRUE(screen.Click(CellOf(shop, 501)));
    ASSERT_TRUE(Active(kSingle));
    EXPECT_EQ(Text(std::string(kSingle) + "/Icon/Count"), "x 100,000");
    EXPECT_EQ(Text(std::string(kSingle) + "/CostMoney/Amount"), "50");
    server.ClearReceived();
    screen.Click(std::string(kSingle) + "/Yes");
    Settle();
    const auto sent = Received("VHShop/BuyShopItem");
    ASSERT_EQ(sent.size(), 1u);
    // The match is on raw text, so it depends on the two fields being next to each other in this
    // order and without spaces. A change in how the request is written breaks it even if the
    // values stay the same.
    EXPECT_NE(sent[0].json.find(R"("new_shop_index":501,"buy_count":1)"), std::string::npos);
    // The cost of 50 takes the oracle from 5,000 to 4,950, and the 100,000 gold comes on top of
    // 1,000,000. The same numbers are then expected in the client's state, so the reply must have
    // been applied there too.
    EXPECT_EQ(ServerMoney("user_oracle"), 4950);
    EXPECT_EQ(ServerMoney("user_gold"), 1100000);
    EXPECT_EQ(GX::pd->oracle, 4950);
    EXPECT_EQ(GX::pd->gold, 1100000);
    EXPECT_EQ(Text("UI/TopBar/Gold"), "1,100,000");
    EXPECT_FALSE(Active(kSingle));
    EXPECT_EQ(Toast(), "골드 주머니 구매 완료");
}

// To prove an order of tests, the setup makes two of them fail at once where possible, and the
// toast tells which one ran first.
TEST_F(PopShopTest, TheSingleConfirmTestsCapsThenSpaceThenBalanceInOrder) {
    PopShop& shop = OnTab("Gold");
    auto& confirm = *shop.cPopShopBuySingle;
    auto& pd = *GX::pd;
    // Each row from its own tab's cell: gold 501, jewel 401, box 301, VIP points 701.
    auto tryBuy = [&](int row) {
        // The lookup with at() throws for a row that is not listed, so a new row needs its tab
        // here before it can be tried.
        static const std::map<int, std::string> kTabs{{501, "Gold"}, {401, "Jewel"}, {301, "Premium"}, {701, "Vip"}};
        ClearToast();
        EXPECT_TRUE(screen.Click("Popups/PopShop/Tabs/" + kTabs.at(row))) << row;
        EXPECT_TRUE(screen.Click(CellOf(shop, row))) << row;
        EXPECT_TRUE(Active(kSingle)) << row;
        EXPECT_EQ(confirm.sDB ? confirm.sDB->newshop_index : -1, row);
        // Requests are not cleared between tries, so the count is compared with the one before the
        // press. True means that a request went out, not that the server accepted it.
        const auto before = Purchases();
        screen.Click(std::string(kSingle) + "/Yes");
        Settle();
        return Purchases() > before;
    };
    // A gold row passing the gold cap is refused before the balance is looked at.
    pd.gold = GX::gd->GetMaxMoney("gold") - 50000;
    // Gold stands 50,000 below its cap and the row adds 100,000, so the cap is passed by 50,000.
    // With no oracle the balance test would fail as well, so a toast about the cap proves that the
    // cap comes first.
    pd.oracle = 0;
    EXPECT_FALSE(tryBuy(501));
    EXPECT_EQ(Toast(), "보유 한도를 넘어 구매할 수 없습니다.");
    // Gold goes back below the cap while the oracle stays at 0, which leaves the balance as the
    // reason for the next refusal.
    pd.gold = 1000000;
    // A jewel row is never capped: it reaches the balance test.
    EXPECT_FALSE(tryBuy(401));
    EXPECT_EQ(Toast(), "오라클이(가) 부족합니다.");
    // A box row needing 10 places (its first two counts): refused with 5 free, sent with 10.
    pd.oracle = 5000;
    // The row's counts are changed in the client's table. The first two, 4 and 6, make the 10
    // places needed; if the 3 were counted as well, the try with 10 free places would be refused.
    GX::gd->dicNewShopDB.Find(301)->reward_count = {4, 6, 3, 0};
    auto fill = [&](int free) {
        pd.equipItemList.clear();
        pd.openEquipInvenNum = 20;
        for (int i = 0; i < 20 - free; ++i) {
            auto item = std::make_shared<EquipData>();
            item->equip_uid = 1000 + i;
            pd.equipItemList.push_back(item);
        }
    };
    fill(5);
    EXPECT_FALSE(tryBuy(301));
    EXPECT_EQ(Toast(), "장비 보관함이 가득 찼습니다.");
    fill(10);
    EXPECT_TRUE(tryBuy(301));
    // VIP points: 900 of 1000 is not enough (a box row of one place).
    fill(20);
    // The equipment list was emptied just before, so lack of space cannot be the reason and only
    // the 900 points against a price of 1,000 can refuse.
    SetBalance("vippoint", "vip_use_point", 900);
    EXPECT_FALSE(tryBuy(701));
    EXPECT_EQ(Toast(), "VIP 포인트이(가) 부족합니다.");
}

// Buys two box rows one after the other, which shows that the same result viewer takes a new
// backdrop each time, and then checks the choice of backdrop by itself.
TEST_F(PopShopTest, ABoxRowOpensTheSeveralItemsResultWithItsBackdrop) {
    // This is exactly the price of row 701, so that purchase must bring the points down to 0, the
    // edge at which it is still allowed.
    SetBalance("vippoint", "vip_use_point", 1000);
    PopShop& shop = OnTab("Premium");
    ASSERT_TRUE(screen.Click(CellOf(shop, 301)));
    ASSERT_TRUE(Active(kSingle));
    ASSERT_TRUE(screen.Click(std::string(kSingle) + "/Yes"));
    Settle();
    auto& result = *shop.cPopConsecutiveResult;
    ASSERT_TRUE(result.Owner().ActiveSelf());
    ASSERT_EQ(result.resultList.size(), 5u) << "two plus three boxes of W_2_0";
    // Five items take backdrop 0, whereas the single item bought below takes 5.
    EXPECT_EQ(result.backgroundUIIndex, 0);
    EXPECT_TRUE(Active("Popups/PopShop/Consecutive/Box4_1"));
    EXPECT_EQ(ServerMoney("user_oracle"), 4500);
    // Five new items and a total of six mean that the account held one item beforehand.
    EXPECT_EQ(server.Account()["tbl_user_item_list"].size(), 6u);

    // A VIP-point row pays from the spendable VIP points: one item, backdrop 5.
    ASSERT_TRUE(screen.Click("Popups/PopShop/Consecutive/OpenAll"));
    // OK is hidden until every box is open, so OpenAll has to come first. The result is closed
    // here before the next tab is used.
    ASSERT_TRUE(screen.Click("Popups/PopShop/Consecutive/Ok"));
    screen.Click("Popups/PopShop/Tabs/Vip");
    screen.Click(CellOf(shop, 701));
    EXPECT_EQ(Text(std::string(kSingle) + "/CostText/Text"), "VIP 1,000");
    screen.Click(std::string(kSingle) + "/Yes");
    Settle();
    EXPECT_EQ(ServerMoney("vip_use_point"), 0);
    EXPECT_EQ(GX::pd->vipUsePoint, 0);
    EXPECT_EQ(result.backgroundUIIndex, 5);
    EXPECT_TRUE(Active("Popups/PopShop/Consecutive/Backdrop5"));
    EXPECT_EQ(Text("Popups/PopShop/VipPoint"), "0");

    // Only the grade is set, which is enough to drive the choice of backdrop.
    auto item = [](int grade) {
        auto e = std::make_shared<EquipData>();
        e->Grade = grade;
        return e;
    };
    EXPECT_EQ(PopShopBuySingle::BackdropOf({item(7)}), 6) << "a HELL item";
    EXPECT_EQ(PopShopBuySingle::BackdropOf({item(3)}), 5);
    // Eleven pointers to one grade 7 item give backdrop 0, although a single such item gives 6.
    // The number of items therefore outweighs the grade.
    EXPECT_EQ(PopShopBuySingle::BackdropOf(std::vector(11, item(7))), 0);
}

// Takes one package through its confirm, a refusal for space, the purchase, and the two viewers
// that follow each other.
TEST_F(PopShopTest, APackageWithAnItemAndACompanionShowsBothViewersAndTheSpaceTestsRunInOrder) {
    SetBalance("gold", "user_gold", 1000);
    PopShop& shop = OpenShop();
    auto& pd = *GX::pd;
    screen.Click(CellOf(shop, 102));
    ASSERT_TRUE(Active(kPackage));
    EXPECT_EQ(Text(std::string(kPackage) + "/Question"), "성장 패키지을(를) 구매하시겠습니까?[c][65B9FFFF](남은횟수: 1)[-][/c]");
    // Contents: three currencies, no event box, the equipment box then the companion box.
    EXPECT_EQ(Text(std::string(kPackage) + "/Contents/Item3/Name"), "장비상자");
    EXPECT_EQ(Text(std::string(kPackage) + "/Contents/Item4/Name"), "동료상자");
    EXPECT_EQ(Text(std::string(kPackage) + "/Contents/Item0/Name"), "골드");

    // Companion space is tested after equipment space.
    pd.openFriendInvenNum = 1;
    // One place with one companion in it makes that store full while the equipment store still has
    // room, so the refusal can only come from the companion test.
    for (int i = 0; i < 1; ++i) pd.friendItemList.push_back(std::make_shared<FriendData>());
    screen.Click(std::string(kPackage) + "/Yes");
    EXPECT_EQ(Toast(), "동료 보관함이 가득 찼습니다.");
    // A refusal leaves the confirm open, so with room made the next press of Yes works without
    // going back to the cell.
    pd.openFriendInvenNum = 20;
    server.ClearReceived();
    screen.Click(std::string(kPackage) + "/Yes");
    screen.Click(std::string(kPackage) + "/Yes"); // a double tap while the purchase is in flight
    Settle();
    // Two presses, but one request: the second one must not send anything while the first awaits
    // its reply.
    ASSERT_EQ(Purchases(), 1u);
    EXPECT_EQ(ServerBought(102), 1);
    // The price of 900 goes off and the package's 500 and 3,000 are added, which makes 7,600.
    EXPECT_EQ(ServerMoney("user_oracle"), 5000 - 900 + 500 + 3000);
    // Three thousand million does not fit in a signed 32-bit integer, so this amount also shows
    // that the server and the client carry gold in a wider type.
    EXPECT_EQ(ServerMoney("user_gold"), 1000 + 3000000000LL);
    EXPECT_EQ(pd.gold, 1000 + 3000000000LL);
    EXPECT_FALSE(Active(kPackage));
    EXPECT_EQ(Toast(), "성장 패키지 구매 완료");

    // The item in its box, then the companion in the card viewer.
    auto& box = *Pop().cPopBoxResultView;
    ASSERT_TRUE(box.Owner().ActiveSelf());
    EXPECT_EQ(box.boxResultItemView->data->EquipId, "W_0_21");
    EXPECT_FALSE(Active("Popups/PopBoxResultView/Ok"));
    screen.Click("Popups/PopBoxResultView/Item");
    screen.Click("Popups/PopBoxResultView/Ok");
    // Closing the last item is what opens the companion viewer, so the item has to be dealt with
    // before the companion can be checked.
    EXPECT_FALSE(box.Owner().ActiveSelf());
    auto& friends = *Pop().cPopFriendView;
    ASSERT_TRUE(friends.Owner().ActiveSelf());
    ASSERT_EQ(friends.listFriendData.size(), 1u);
    EXPECT_EQ(friends.listFriendData[0]->UnitId, "F_001");
    // The companion on show must also be in the player's own list under the same uid, not just in
    // the viewer.
    EXPECT_NE(pd.GetFriendData(friends.listFriendData[0]->unit_uid), nullptr);
}

// Calls SetData directly, because the name depends only on the arguments and needs no purchase.
TEST_F(PopShopTest, APackageBoxIsNamedByItsPositionAndTheAccessoryBoxByItsKey) {
    // Without the mend every reward box read "동료상자".
    const struct {
        std::string key;
        int index;
        std::string name;
    } cases[] = {{"RW_BOX_N01", 0, "장비상자"}, {"RW_BOX_F01", 1, "동료상자"}, {"G_E_036", 0, "액세서리상자"}};
    Enter();
    // The cell is found in the lobby's tree without opening the popup. One cell takes all the
    // cases, so each SetData has to replace the name left by the one before.
    auto& cell = *screen.Find("Popups/PopShopBuyPackage/Contents/Item0")->GetComponent<ShopBuyPackageItem>();
    ASSERT_TRUE(cell.lb_name);
    const engine::Label& name = *cell.lb_name;
    for (const auto& c : cases) {
        // Position 0 gives the equipment name and position 1 the companion name, but G_E_036 at
        // position 0 reads as the accessory box, so the key is weighed before the position.
        cell.SetData(c.key, 1, true, c.index);
        EXPECT_EQ(name.text, c.name) << c.key;
    }
}

// Goes through the shop's purchase handler directly, without a cell or a confirm, and checks the
// request, the price and the ownership.
TEST_F(PopShopTest, ACostumeIsBoughtThroughTheShop) {
    SetBalance("immortal_coin", "user_immortal_coin", 1000);
    PopShop& shop = OpenShop();
    // The pointer refers into the table's own list, so the loop must go by reference, as the
    // address of a copy would dangle after each round. It stays valid as long as the list is not
    // changed.
    const AvatarShopDB* row = nullptr;
    for (const auto& r : GX::gd->avatarShopDBList)
        if (r.avatarshop_id == 5) row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(PopShop::GetPackageSingleAvatarIndex(*row), "AV_A_W01");
    server.ClearReceived();
    shop.OnResultBuyAvatar(*row);
    Settle();
    ASSERT_EQ(Received("VHShop/BuyShopAvatar").size(), 1u);
    EXPECT_NE(Received("VHShop/BuyShopAvatar")[0].json.find(R"("avatar_shop_index":5)"), std::string::npos);
    // The row costs 900 of the 1,000 coins, and both the account and the client must show the 100
    // that remain.
    EXPECT_EQ(ServerMoney("user_immortal_coin"), 100);
    EXPECT_EQ(GX::pd->immortal_coin, 100);
    EXPECT_TRUE(GX::pd->IsOwnAvatar("AV_A_H01"));
    EXPECT_EQ(Toast(), "상품을 구매했습니다.");
}

// Runs the same row through each way an advert can end, and expects the purchase and the cooldown
// to happen together or not at all.
TEST_F(PopShopTest, OnlyAFinishedAdvertBuysTheAdvertRowAndRestartsItsCooldown) {
    auto& cooldowns = VHGoblinHunterCooldownManager::Instance();
    // This maximum is where the 600 seconds shown after the purchase come from.
    cooldowns.cooldownMaxArray[0] = 600;
    const struct {
        const char* what;
        bool loaded;
        platform::AdvertService::Outcome end;
        bool bought;
    } cases[] = {
        {"finished", true, platform::AdvertService::Outcome::Finished, true},
        {"skipped", true, platform::AdvertService::Outcome::Skipped, false},
        {"failed", true, platform::AdvertService::Outcome::Failed, false},
        {"never reports", true, platform::AdvertService::Outcome::NeverReports, false},
        {"not ready", false, platform::AdvertService::Outcome::Finished, false},
    };
    PopShop& shop = OnTab("Gold");
    const std::string cell = CellOf(shop, 1005);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The finished case starts the cooldown. Without clearing it, the later cases would be
        // refused for that reason and would say nothing about how their adverts ended.
        cooldowns.cooldownArray = {};
        // A fresh manager keeps an advert that never reported from reaching into the next case.
        RewardedAdManager::ResetInstance();
        auto& adverts = platform::PhoneServices::Current().adverts;
        adverts.loaded = c.loaded;
        adverts.outcome = c.end;
        // The account carries over from case to case, so each one compares with the server's count
        // at its own start.
        const int bought = ServerBought(1005);
        server.ClearReceived();
        ClearToast();
        screen.Click(cell);
        engine.Frame();
        EXPECT_EQ(Text(std::string(kSingle) + "/CostAds/Text"), "광고 보기");
        screen.Click(std::string(kSingle) + "/Yes");
        EXPECT_FALSE(Active(kSingle)) << "the confirm closes before the advert";
        // The outcome arrives only here, which leaves a gap after the press of Yes in which the
        // closed confirm can be checked.
        platform::PhoneServices::Current().DeliverPending(); // the phone reports the end
        Settle();
        EXPECT_EQ(Purchases(), c.bought ? 1u : 0u);
        EXPECT_EQ(ServerBought(1005), bought + (c.bought ? 1 : 0));
        EXPECT_EQ(cooldowns.IsCooldown(VHGoblinHunterCooldownManager::Kind::GoblinHunter), c.bought);
        // The outcome in this case is set to Finished and still buys nothing, so readiness is
        // decided before an outcome can matter.
        if (!c.loaded) {
            EXPECT_EQ(Toast(), "아직 준비되지 않은 기능입니다.");
        }
        if (c.bought) {
            EXPECT_EQ(Toast(), "고블린 사냥꾼 구매 완료");
            // While it cools down the confirm says so and nothing plays.
            screen.Click(cell);
            engine.Frame();
            EXPECT_EQ(Text(std::string(kSingle) + "/CostAds/Text"), "600초");
            // The count is taken before the press, as the advert that bought the row may already
            // have raised it.
            const int shown = adverts.shown;
            screen.Click(std::string(kSingle) + "/Yes");
            EXPECT_EQ(Toast(), "아직 준비 중입니다. 잠시 후 다시 시도해 주세요.");
            EXPECT_EQ(adverts.shown, shown);
        }
    }
}

// Buys the advert row once with the relic active and once without, to show that the purchase goes
// through in both cases but the counter is refilled and uploaded only in the first.
TEST_F(PopShopTest, TheGoblinHunterAdvertRefillsTheStoreCounterOfR0901AndSendsIt) {
    const struct {
        bool active;
        std::size_t uploads;
    } cases[] = {{true, 1u}, {false, 0u}};
    // The relic table must be loaded before the next line, which uses the looked-up row without a
    // null test.
    GX::gd->SetRelicData(GX::gd->GetJsonData("RelicData.json"));
    const std::int64_t power = static_cast<std::int64_t>(GX::gd->GetRelicDB("R_0901")->power_value);
    PopShop& shop = OnTab("Gold");
    const std::string cell = CellOf(shop, 1005);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        testing_support::PutRelicRecord("R_0901", c.active ? 1 : 0);
        // Both counters start at 1, so the 0 expected for the inactive relic has to be written by
        // the code and cannot be a value left alone.
        GX::pd->GetRelicData("R_0901")->remainCount = 1;
        GX::pd->remainCountRelic09 = 1;
        // The first case leaves the row cooling down, which would stop the second from playing its
        // advert.
        VHGoblinHunterCooldownManager::Instance().cooldownArray = {};
        RewardedAdManager::ResetInstance();
        auto& adverts = platform::PhoneServices::Current().adverts;
        adverts.loaded = true;
        adverts.outcome = platform::AdvertService::Outcome::Finished;
        server.ClearReceived();
        screen.Click(cell);
        engine.Frame();
        screen.Click(std::string(kSingle) + "/Yes");
        platform::PhoneServices::Current().DeliverPending();
        Settle();
        // The purchase is required in both cases, so a difference in the uploads can come only
        // from the relic's state.
        ASSERT_EQ(Purchases(), 1u);
        EXPECT_EQ(GX::pd->remainCountRelic09, c.active ? power : 0);
        const auto uploads = Received("VHRelic/SetRelic");
        ASSERT_EQ(uploads.size(), c.uploads);
        if (c.active) {
            // A missing key yields the default, an empty string or -1, and fails the comparison
            // instead of throwing.
            const auto body = testing_support::ParseJson(uploads[0].json);
            EXPECT_EQ(body.value("relic_id", ""), "R_0901");
            EXPECT_EQ(body.value("remain_count", std::int64_t{-1}), power);
        }
    }
}

TEST_F(PopShopTest, TheShopHidesTheLobbyPanelsWhileItIsOpen) {
    const char* panels[] = {"UI/Identity", "UI/Pages", "UI/TopBar", "UI/Left", "UI/Right", "UI/Menu"};
    // The lobby is entered without opening the shop, because the panels must first be seen active
    // for their hiding to mean anything.
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    for (const char* p : panels)
        EXPECT_TRUE(Active(p)) << p;
    screen.Click("UI/Menu/Shop");
    Settle();
    for (const char* p : panels)
        EXPECT_FALSE(Active(p)) << p;
    screen.Click("Popups/PopShop/Close");
    Settle();
    // The panels come back after the closing tween, so time has to run past it before they are
    // checked.
    engine.AdvanceSeconds(1.0);
    for (const char* p : panels)
        EXPECT_TRUE(Active(p)) << p;
}

// Covers the two ways one purchase can go wrong on its way: sent twice, or answered by a failure.
// The whole account is compared, so a change in any field would be noticed.
TEST_F(PopShopTest, ADoubleTapSendsOnePurchaseAndAFaultLeavesBothAccountsAndTheConfirm) {
    PopShop& shop = OnTab("Gold");
    const std::string cell = CellOf(shop, 501);
    screen.Click(cell);
    server.ClearReceived();
    screen.Click(std::string(kSingle) + "/Yes");
    screen.Click(std::string(kSingle) + "/Yes");
    Settle();
    EXPECT_EQ(Purchases(), 1u);

    screen.Click(CellOf(shop, 501));
    // One fault answers with an error code and the other drops the connection without an answer.
    // The client must end up in the same state after both.
    devserver::Fault rcode, dropped;
    rcode.rcode = 7;
    dropped.drop_connection = true;
    const std::pair<const char*, devserver::Fault> faults[] = {{"rcode", rcode}, {"dropped", dropped}};
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        server.SetFault("VHShop/BuyShopItem", fault);
        // Taken inside the loop, after the successful purchase above, so each fault is measured
        // against the state just before it.
        const auto account = server.Account();
        const auto gold = GX::pd->gold;
        screen.Click(cell);
        screen.Click(std::string(kSingle) + "/Yes");
        Settle();
        engine.AdvanceSeconds(1);
        EXPECT_EQ(server.Account(), account);
        EXPECT_EQ(GX::pd->gold, gold);
        EXPECT_TRUE(Active(kSingle)) << "the confirm waits for a reply that never came";
        server.ClearFaults();
        // The popup raised by the fault is put away by hand so that the next round starts from the
        // shop again.
        if (auto* reboot = popup) reboot->Owner().SetActive(false);
    }
}

TEST_F(PopShopTest, TheGuildShopRefreshesOnlyOnceItsTimeHasCome) {
    PopShop& shop = OpenShop();
    // A time still ahead makes the client refuse by itself, which is why no request may be
    // received.
    GX::pd->guild_shop_datetime = MgrTime::Instance().GetCurrentTime() + 100;
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("Popups/PopShop/Tabs/Guild"));
    Settle();
    ASSERT_TRUE(screen.Click("Popups/PopShop/RefreshGuild"));
    Settle();
    EXPECT_EQ(Toast(), "아직 무료 갱신을 할 수 없습니다.");
    EXPECT_TRUE(Received("VHShop/RefreshGuildShop").empty());
    // Zero lies in the past, so the same button now sends the request. The reply brings the list
    // and the next refresh time, and the cells are redrawn from that list.
    GX::pd->guild_shop_datetime = 0;
    ASSERT_TRUE(screen.Click("Popups/PopShop/RefreshGuild"));
    Settle();
    EXPECT_EQ(GX::pd->guild_shop_list, "901/902/");
    EXPECT_GT(GX::pd->guild_shop_datetime, 0);
    EXPECT_EQ(CellRows(shop), (std::vector<int>{901, 902, -1, -1, -1, -1, -1, -1}));
    // The server holds to the new time.
    VHSendManager::Instance().VHShopRefreshGuildShop();
    Settle();
    // That request skipped the client's time check, so the error popup is the server's answer to a
    // refresh before the time it has just set.
    EXPECT_TRUE(popup->isOpen);
}

// Reads the badges and the gauge as shipped, moves the gauge by a real purchase, and then changes
// the client's records to reach the edges.
TEST_F(PopShopTest, ACellDrawsItsBadgesAndTheSpecialCountFromTheLimitRecord) {
    // The shipped rows' badges: the weekly package's sale and the gold tab's bonus.
    PopShop& shop = OpenShop();
    const std::string sale = CellOf(shop, 102) + "/Content";
    EXPECT_EQ(Text(sale + "/Sale"), "30% SALE");
    EXPECT_FALSE(Active(sale + "/Bonus"));
    EXPECT_EQ(Text(sale + "/Limit"), "주간한정 [65B9FF]1회 / 1회[-]");
    ASSERT_TRUE(screen.Click("Popups/PopShop/Tabs/Gold"));
    const std::string bonus = CellOf(shop, 501) + "/Content";
    EXPECT_EQ(Text(bonus + "/Bonus"), "BONUS 20%");
    EXPECT_FALSE(Active(bonus + "/Sale"));

    // The premium box's gauge toward its ten purchases, its parts found by their names, moved
    // by a purchase the server counts although the row has no limit.
    ASSERT_TRUE(screen.Click("Popups/PopShop/Tabs/Premium"));
    // The path is kept by position and read again after the purchase, which works because the
    // order of the tab's rows does not change.
    const std::string box = CellOf(shop, 301);
    EXPECT_TRUE(Active(box + "/Content/Special"));
    EXPECT_EQ(Text(box + "/Content/Special/lb_specialpoint_point"), "0 / 10");
    EXPECT_EQ(Text(box + "/Content/Limit"), "") << "no limit";
    ASSERT_TRUE(screen.Click(box));
    ASSERT_TRUE(screen.Click(std::string(kSingle) + "/Yes"));
    Settle();
    ASSERT_TRUE(screen.Click("Popups/PopShop/Consecutive/OpenAll"));
    ASSERT_TRUE(screen.Click("Popups/PopShop/Consecutive/Ok"));
    EXPECT_EQ(ServerBought(301), 1);
    EXPECT_EQ(Text(box + "/Content/Special/lb_specialpoint_point"), "1 / 10");
    EXPECT_FALSE(Active(box + "/Content/Special/obj_specialpoint_complete"));

    // Two edge cases no shipped account meets in one sitting, so their records are the test's:
    // more purchases than the special count (the full gauge with its marker, which ten boxes
    // would reach), and a limited row the server keeps no record of.
    std::vector<T_WEB_SERVER_SHOP_LIMIT> limits(1);
    limits[0].newshop_index = 301;
    limits[0].period_flag = "~";
    limits[0].period_limit = 0;
    // Twelve purchases against a special count of ten: the gauge stops at 10 / 10 instead of
    // reading 12 / 10, and the complete marker appears.
    limits[0].user_buy_count = 12;
    GX::pd->SetShopPackageList_update(&limits);
    // The record was changed only in the client's state, so the cells must be redrawn before their
    // texts are read.
    shop.RefreshUI(false);
    EXPECT_EQ(Text(box + "/Content/Special/lb_specialpoint_point"), "10 / 10");
    EXPECT_TRUE(Active(box + "/Content/Special/obj_specialpoint_complete"));
    ASSERT_TRUE(screen.Click("Popups/PopShop/Tabs/Package"));
    // With no record the period text is empty, hence the leading space in the label, and both
    // numbers read 0. Nothing left means that the cell refuses the click as if the limit were used
    // up.
    GX::pd->dicShopLimit.erase(101);
    shop.RefreshUI(false);
    EXPECT_EQ(Text(CellOf(shop, 101) + "/Content/Limit"), " [65B9FF]0회 / 0회[-]");
    ClearToast();
    screen.Click(CellOf(shop, 101));
    EXPECT_EQ(Toast(), "더 이상 구매할 수 없습니다.");
}

// Sends purchases through the send manager, past the client's checks, so that each refusal is the
// server's. The account is compared as a whole before and after.
TEST_F(PopShopTest, TheServerRefusesWhatTheClientShouldNotSendAndChangesNothing) {
    Enter();
    Settle();
    SetBalance("oracle", "user_oracle", 10);
    // A running pass other than the game-speed pass.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user_monthly_product_list"].push_back(
            {{"product_id", "item_jewel_month"}, {"reward_flag", 0}, {"expire_second", 86400}, {"expire_date", 0}});
        account["tbl_user"]["user_oracle"] = 100000;
    });
    // Only the short balance case has little oracle. The others hold 100,000, so the price cannot
    // be what refuses them.
    const struct {
        const char* what;
        int row;
        std::int64_t oracle;
    } cases[] = {{"an unknown row", 12345, 100000},
                 {"a running pass", 1004, 100000},
                 {"a short balance", 1003, 10},
                 {"a spent limit", 9901, 100000}};
    server.EditAccount([](nlohmann::ordered_json& account) {
        // The loop goes by reference because the edit has to land in the account's own JSON and
        // not in a copy.
        for (auto& limit : account["tbl_server_shop_limit_list"])
            if (limit["newshop_index"] == 9901) limit["user_buy_count"] = 1;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.EditAccount([&](nlohmann::ordered_json& account) { account["tbl_user"]["user_oracle"] = c.oracle; });
        popup->Owner().SetActive(false);
        // The popup's flag is still set from the case before. Without this reset a case with no
        // error reply would pass as well.
        popup->isOpen = false;
        // Taken after the balance was set for this case, since that edit would otherwise count as
        // a change.
        const auto account = server.Account();
        VHSendManager::Instance().VHShopBuyShopItem(c.row, 1);
        Settle();
        EXPECT_EQ(server.Account(), account);
        EXPECT_TRUE(popup->isOpen) << "an error reply";
    }
}

// Buys the first beginner package from the lobby, goes through its two items, and checks that the
// same button then moves on to the next package.
TEST_F(PopShopTest, TheLobbysPackageButtonSellsTheBeginnerPackagesInTurn) {
    Enter();
    Settle(); // the lobby's quiet limit list
    engine.AdvanceSeconds(1.5);
    ASSERT_TRUE(screen.Click("UI/Menu/Package"));
    // The reference stays on the one confirm popup, which is filled anew at each press; that is
    // how it shows 9902 at the end.
    auto& confirm = *Pop().cPopShopBuyPackage;
    ASSERT_TRUE(confirm.Owner().ActiveSelf());
    ASSERT_EQ(confirm.shopDB->newshop_index, 9901);
    EXPECT_EQ(Text(std::string(kPackage) + "/Title"), "첫 구매 패키지");
    EXPECT_EQ(Text(std::string(kPackage) + "/Cost"), "100");
    screen.Click(std::string(kPackage) + "/Yes");
    Settle();
    EXPECT_EQ(ServerBought(9901), 1);
    // 5,000 less the price of 100 plus the 300 inside makes 5,200, which the top bar must show as
    // well.
    EXPECT_EQ(ServerMoney("user_oracle"), 5000 - 100 + 300);
    EXPECT_EQ(Text("UI/TopBar/Oracle"), "5,200");
    // Two items of the package, one box at a time; the shop itself was never opened.
    auto& view = *Pop().cPopBoxResultView;
    ASSERT_TRUE(view.Owner().ActiveSelf());
    // One item is already on display, so only the second of the two is still waiting in the list.
    EXPECT_EQ(view.resultList.size(), 1u);
    for (int box = 0; box < 2; ++box) { // the box opens, then OK shows the next or closes
        ASSERT_TRUE(screen.Click("Popups/PopBoxResultView/Item")) << box;
        ASSERT_TRUE(screen.Click("Popups/PopBoxResultView/Ok")) << box;
    }
    EXPECT_FALSE(view.Owner().ActiveSelf());
    // The next press offers the second package.
    screen.Click("UI/Menu/Package");
    EXPECT_EQ(confirm.shopDB->newshop_index, 9902);
}

} // namespace

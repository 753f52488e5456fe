// Currencies, holding caps, money bundles, inventory capacities and shop counters.

#include "StateFixture.h"
#include "StateRows.h"
#include "app/MainScene.h"
#include "state/MoneyTogether.h"
#include "data/GoodsTables.h"
#include "data/JewelTables.h"
#include "data/ShopTables.h"
#include "data/VipTables.h"

namespace {

// The helpers seed the table rows that the money and capacity rules read. A kind without a
// materials row has no cap, so a test that needs a limit must call SetCap before it exercises the
// rule.
class MoneyTest : public StateTest {
protected:
    // The cap is a 64-bit value, which the oracle test needs in order to pass 2^32 through whole.
    static void SetCap(const std::string& kind, std::int64_t cap) {
        MatInfoDB row;
        row.item_id = kind;
        row.max_count = cap;
        gd().dicMatInfoDB.TryAdd(kind, row);
    }
    static void SetName(const std::string& kind, const std::string& name) {
        ConvertNameDB row;
        row.name = name;
        gd().dicConvertNameDB.TryAdd(kind, row);
    }
    // The amount is the number of VIP points at which the rank begins; the last three arguments
    // are the extra slots that rank grants.
    static void AddVipRank(std::int32_t rank, std::int32_t amount, std::int32_t equip, std::int32_t friends,
                           std::int32_t boxes) {
        VipRankDB row;
        row.vip_rank = rank;
        row.vip_amount = amount;
        row.nAddEquipInven = equip;
        row.nAddFriendInven = friends;
        row.nAddBoxInven = boxes;
        gd().dicVipRankDB.TryAdd(rank, row);
    }
};

TEST_F(MoneyTest, OwnMoneyReadsTheCounterOfEachKind) {
    PersistData& p = pd();
    // Five billion does not fit in 32 bits, so a narrowed read of the gold would fail here.
    p.gold = 5'000'000'000;
    // The two VIP counters differ on purpose: the kind vippoint must give the usable 12, not the
    // collected 900.
    p.vipPoint = 900;
    p.vipUsePoint = 12;
    p.pStageClear->addheroexp = 345;
    p.guildHonorCoin = 6;
    JewelDB jewel;
    gd().jewelDBDic.TryAdd("jw_red_1", jewel);
    // The jewel row has to be in the table before this call. Even with null input it creates an
    // entry for each jewel row, and the next line writes through that entry.
    p.SetServerStringToJewelDic(nullptr);
    *p.jewelDic.Find("jw_red_1") = 4;

    struct Case {
        const char* kind;
        std::int64_t amount;
    };
    // Letter case does not matter for currencies or jewels. The kind goldbar gives 0, so a name
    // that merely starts with gold is not taken for gold.
    const Case cases[] = {{"GOLD", 5'000'000'000}, {"vippoint", 12}, {"user_exp", 345}, {"HonorCoin", 6},
                          {"jw_red_1", 4},         {"JW_RED_1", 4},  {"goldbar", 0},    {"unknown_kind", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(p.GetOwnMoney(c.kind), c.amount) << c.kind;

    EXPECT_TRUE(p.IsEnoughMoney("gold", p.gold));
    EXPECT_FALSE(p.IsEnoughMoney("gold", p.gold + 1));
    // An unknown kind counts as 0 owned, which covers a price of 0 but not a price of 1.
    EXPECT_TRUE(p.IsEnoughMoney("unknown_kind", 0));
    EXPECT_FALSE(p.IsEnoughMoney("unknown_kind", 1));
}

TEST_F(MoneyTest, SpaceUnderACapAndNoCapAtZero) {
    SetCap("soul_stone", 100);
    pd().soul_stone = 90;
    // Reaching the cap exactly is allowed: 90 + 10 = 100 fits, 90 + 11 = 101 does not.
    EXPECT_TRUE(pd().IsEnoughMoneySpace("soul_stone", 10));
    EXPECT_FALSE(pd().IsEnoughMoneySpace("soul_stone", 11));
    EXPECT_TRUE(pd().IsEnoughMoneySpace("immortal_coin", 1'000'000'000'000)) << "no materials row: no cap";
}

TEST_F(MoneyTest, LocalAdditionsClampToTheCapAndToZero) {
    SetCap("gold", 1000);
    pd().gold = 900;
    // 900 + 500 would be 1400 and stops at the cap of 1000; taking 5000 away then stops at 0
    // instead of going negative.
    pd().AddGold(500);
    EXPECT_EQ(pd().gold, 1000);
    pd().AddGold(-5000);
    EXPECT_EQ(pd().gold, 0);

    SetCap("oracle", 50);
    pd().oracle = 40;
    pd().AddOracle(20);
    EXPECT_EQ(pd().oracle, 50);
    pd().AddOracle(-100);
    EXPECT_EQ(pd().oracle, 0);
}

TEST_F(MoneyTest, OracleCapIsTakenWhole) {
    // 2^32: its low 32 bits are 0, which would wipe the oracle on every pick-up.
    SetCap("oracle", 4'294'967'296);
    pd().oracle = 10;
    // The sum of 15 is far below the cap, so it must come out unchanged.
    pd().AddOracle(5);
    EXPECT_EQ(pd().oracle, 15);
}

// The bundle is checked in the order its kinds were added, and the message uses the display name
// of the kind that fails.
TEST_F(MoneyTest, ExceededBundleNamesTheFirstKindPastItsCap) {
    SetCap("gold", 1000);
    SetCap("soul_stone", 50);
    SetName("soul_stone", "영혼석");
    pd().gold = 100;
    pd().soul_stone = 45;

    MoneyTogether bundle;
    // Gold passes with 100 + 200 = 300 of 1000, and the kind without a cap passes at any amount.
    // Soul stones fail with 45 + 6 = 51 of 50.
    PersistData::AddMoneyTogether(bundle, "gold", 200);
    PersistData::AddMoneyTogether(bundle, "no_cap_kind", 1'000'000);
    PersistData::AddMoneyTogether(bundle, "soul_stone", 6);

    auto& lobby = engine.CreateObject("MainScene").AddComponent<MainScene>();
    auto& toast = engine.CreateObject("LineMsg").AddComponent<LineMsg>();
    lobby.cLineMsg = &toast;
    EXPECT_TRUE(pd().IsExceededMoney(bundle, &lobby));
    EXPECT_EQ(toast.lastMsg, "영혼석가(이) 보유최대량을 초과합니다.");
    EXPECT_EQ(toast.lastSeconds, 1.0f);
    EXPECT_EQ(toast.lastHeight, 0.0f);
    EXPECT_TRUE(pd().IsExceededMoney(bundle, nullptr)) << "the answer does not need a lobby";

    // A fresh toast starts with no messages shown, so a count of 0 proves that the empty bundle
    // raised none.
    auto& quietToast = engine.CreateObject("LineMsg").AddComponent<LineMsg>();
    lobby.cLineMsg = &quietToast;
    EXPECT_FALSE(pd().IsExceededMoney(MoneyTogether{}, &lobby));
    EXPECT_EQ(quietToast.shownCount, 0);
}

// Package slots are added up by kind: soul_stone is 3 + 4 = 7 and keeps the first position because
// it was seen first.
TEST_F(MoneyTest, PackageBundleSumsRepeatedKindsInFirstSeenOrder) {
    PackageDB package;
    package.Item = {"soul_stone", "gold", "soul_stone", "~", "~"};
    package.ItemCount = {3, 10, 4, 0, 0};
    const auto bundle = PersistData::GetMoneyTogether(package);
    // The unused tilde slots are not skipped. They merge into one entry with amount 0, which makes
    // the third kind.
    ASSERT_EQ(bundle->dicCost.size(), 3u);
    EXPECT_EQ(bundle->dicCost.At(0).first, "soul_stone");
    EXPECT_EQ(bundle->dicCost.At(0).second, 7);
    EXPECT_EQ(*bundle->dicCost.Find("gold"), 10);
    EXPECT_EQ(*bundle->dicCost.Find("~"), 0);
}

TEST_F(MoneyTest, CapacitiesAddTheVipBonusOfTheRankThePointsReach) {
    AddVipRank(1, 0, 0, 0, 0);
    AddVipRank(2, 100, 10, 4, 2);
    AddVipRank(3, 500, 20, 8, 4);
    // 499 points reach rank 2, which starts at 100, but not rank 3 at 500. The bonuses are
    // therefore 10, 4 and 2, giving 50 + 10, 30 + 4 and 1 + 2 slots.
    pd().vipPoint = 499;
    pd().openEquipInvenNum = 50;
    pd().openFriendInvenNum = 30;
    pd().openBoxInvenNum = 1;
    // The items are pushed straight into the list, so the inventory is exactly full at 60 without
    // going through the space check.
    for (int i = 0; i < 60; ++i)
        pd().equipItemList.push_back(Item(i));
    EXPECT_EQ(pd().GetEquipmentMaxSpace(), 60);
    EXPECT_EQ(pd().GetFriendMaxSpace(), 34);
    EXPECT_EQ(pd().GetBoxMaxSpace(), 3);
    // With 60 of 60 slots used, adding nothing still fits and adding one does not.
    EXPECT_TRUE(pd().IsEnoughEquipmentSpace(0));
    EXPECT_FALSE(pd().IsEnoughEquipmentSpace(1));

    pd().AddEquipItem(Item(100), true);
    EXPECT_EQ(pd().equipItemList.size(), 60u) << "a full inventory takes nothing with the check on";
    EXPECT_EQ(pd().GetEquipData(100), nullptr);
    pd().AddEquipItem(Item(100), false);
    EXPECT_EQ(pd().equipItemList.size(), 61u);
    EXPECT_NE(pd().GetEquipData(100), nullptr);

    // The slot limit looks at the opened slots without the VIP bonus: 299 + 10 is already above
    // 300, yet 299 does not count as the maximum.
    pd().openEquipInvenNum = 299;
    EXPECT_FALSE(pd().IsEquipInvenSlotMax());
    pd().openEquipInvenNum = 300;
    EXPECT_TRUE(pd().IsEquipInvenSlotMax());
}

TEST_F(MoneyTest, ShopCountersOfLimitedRows) {
    // Each row gives product id, period, limit and bought count. Product 7 has 3 - 3 = 0 left and
    // product 8 has 5 - 1 = 4.
    const std::vector<T_WEB_SERVER_SHOP_LIMIT> rows{{7, "daily", 3, 3}, {8, "weekly", 5, 1}};
    pd().SetShopPackageList_at_first(&rows);
    EXPECT_EQ(pd().GetRemainCount_shop_product(7), 0);
    EXPECT_FALSE(pd().IsEnoughRemainCount_shop_product(7));
    EXPECT_EQ(pd().GetRemainCount_shop_product(8), 4);
    EXPECT_TRUE(pd().IsEnoughRemainCount_shop_product(8));
    EXPECT_EQ(pd().GetPeriodFlag_shop_product(8), "weekly");

    // A product without a row answers 0 or an empty text everywhere, and so counts as having
    // nothing left to buy.
    EXPECT_EQ(pd().GetRemainCount_shop_product(9), 0);
    EXPECT_EQ(pd().GetBuyCount_shop_product(9), 0);
    EXPECT_EQ(pd().GetLimitCount_shop_product(9), 0);
    EXPECT_EQ(pd().GetPeriodFlag_shop_product(9), "");
    EXPECT_FALSE(pd().IsEnoughRemainCount_shop_product(9));

    const std::vector<T_WEB_SERVER_SHOP_LIMIT> update{{9, "daily", 2, 0}, {8, "weekly", 5, 5}};
    // An update merges by id: product 9 is added, product 8 is overwritten and product 7 is kept.
    // The null update after it changes nothing.
    pd().SetShopPackageList_update(&update);
    pd().SetShopPackageList_update<T_WEB_SERVER_SHOP_LIMIT>(nullptr);
    EXPECT_EQ(pd().GetLimitCount_shop_product(9), 2);
    EXPECT_EQ(pd().GetBuyCount_shop_product(8), 5);
    EXPECT_EQ(pd().GetBuyCount_shop_product(7), 3) << "rows the update does not name stay";

    pd().SetShopPackageList_at_first(&update);
    EXPECT_EQ(pd().GetLimitCount_shop_product(7), 0) << "a rebuild drops the rows it does not name";
}

} // namespace

/*
 * Checks shop offer, package and VIP rank lookups on GameData, mostly against the shipped sample
 * rows. Each test starts from the fresh holders that TablesTest installs, loads the tables it
 * needs by name, then queries through gd(). The VIP tests steer the current rank by writing
 * pd().vipPoint, and a few load altered copies of the sample to reach cases it lacks. Expected
 * ids, texts and amounts are literals, so an edit to the sample sources can require an edit here.
 */
#include "TablesTestSupport.h"

#include <gmock/gmock.h>
#include <set>

using namespace tables_test;
using nlohmann::json;
using ::testing::ElementsAre;

namespace {
struct ShopTables : TablesTest {};
struct VipTables : TablesTest {
    // The base call must run first: it resets the GameData instance, so rows loaded before it
    // would be gone.
    void SetUp() override {
        TablesTest::SetUp();
        LoadSample(gd(), "VipRankData");
    }
};
} // namespace

TEST_F(ShopTables, ReferenceSearchIsAContainmentTestWonByTheFirstRowInFileOrder) {
    LoadSample(gd(), "NewShopData");
    struct Case {
        const char* text;
        int index; // 0: no row
    };
    // "_month" is part of the references of both 1001 and 1003, and the earlier row wins. "GOBLIN"
    // finds nothing because the search respects case.
    for (const Case c : std::vector<Case>{{"goblin_month", 1001},
                                          {"_month", 1001},
                                          {"gamespeed", 1002},
                                          {"freeticket_month", 1003},
                                          {"adsGoblinHunter", 1005},
                                          {"GOBLIN", 0},
                                          {"nothing", 0}}) {
        const NewShopDB* row = gd().GetNewShopDBByRefContains(c.text);
        EXPECT_EQ(row == nullptr ? 0 : row->newshop_index, c.index) << c.text;
    }
}

TEST_F(ShopTables, OffersCarryTheirArraysAndWideNumbers) {
    LoadSample(gd(), "NewShopData");
    LoadSample(gd(), "PackageData");
    const NewShopDB* premium = gd().GetNewShopDB(301);
    ASSERT_NE(premium, nullptr);
    EXPECT_THAT(premium->reward_id, ElementsAre("RW_BOX_R01", "RW_BOX_N01", "~", "~"));
    EXPECT_THAT(premium->reward_count, ElementsAre(2, 3, 0, 0));
    EXPECT_EQ(premium->data_text[1], "상자 확률 안내");
    EXPECT_EQ(gd().GetNewShopDB(1036)->month_period, 7 * 86400);
    EXPECT_EQ(gd().GetNewShopDB(-1), nullptr);

    const PackageDB* growth = gd().GetPackageDB("PKG_GROWTH");
    ASSERT_NE(growth, nullptr);
    // Above 2147483647, so this fails if the count is ever narrowed to 32 bits.
    EXPECT_EQ(growth->ItemCount[0], 3000000000LL);
    EXPECT_THAT(growth->Reward, ElementsAre("RW_BOX_L01", "RW_BOX_F01"));
    EXPECT_EQ(gd().GetPackageDB(std::nullopt), nullptr);
    EXPECT_EQ(gd().GetPackageDB("PKG_NONE"), nullptr);
    // Every package offer finds its package.
    for (const auto& [index, row] : gd().dicNewShopDB) {
        if (row.ui_sub_popup_type == "package") {
            EXPECT_NE(gd().GetPackageDB(row.data_ref), nullptr) << index;
        }
    }
}

TEST_F(ShopTables, ShippedOffersFillEveryTab) {
    LoadSample(gd(), "NewShopData");
    std::set<int> tabs;
    for (const auto& [index, row] : gd().dicNewShopDB)
        tabs.insert(row.tab_index);
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 9, 99, 100, 101})
        EXPECT_TRUE(tabs.count(tab)) << tab;
    // The same offer twice repeats its newshop_index, and the load must stop with a TableError.
    const json row = Sample("NewShopData")[0];
    EXPECT_TRUE(LoadFailure(gd(), "NewShopData", json::array({row, row})).failed);
}

TEST_F(VipTables, RankIsTheLastRowWhoseAmountThePointsReach) {
    struct Case {
        int points, rank;
    };
    // The pairs sit around the thresholds: 99 points are still rank 1, while exactly 100 already
    // give rank 2. Points far beyond the last amount stay at rank 10.
    for (const Case c :
         std::vector<Case>{{0, 1}, {99, 1}, {100, 2}, {101, 2}, {699, 3}, {50000, 10}, {9999999, 10}}) {
        pd().vipPoint = c.points;
        EXPECT_EQ(gd().GetVipRank(), c.rank) << c.points;
        EXPECT_EQ(gd().GetVipRankDB_current()->vip_rank, c.rank) << c.points;
    }
    // Points below the first row's amount still give rank 1.
    json rows = Sample("VipRankData");
    rows[0]["vip_amount"] = 10;
    Load(gd(), "VipRankData", rows);
    pd().vipPoint = 5;
    EXPECT_EQ(gd().GetVipRank(), 1);
}

TEST_F(VipTables, CurrentRowOfARankTheTableLacksIsNullAndCountsAsNoBonus) {
    json rows = Sample("VipRankData");
    rows.erase(rows.begin()); // no row for rank 1, the rank below every threshold
    Load(gd(), "VipRankData", rows);
    pd().vipPoint = 50;
    gd().CheckVipRank_inven();
    EXPECT_EQ(gd().GetVipRankDB_current(), nullptr);
    EXPECT_FALSE(Lines(platform::LogType::Error).empty());
    // The first check only remembered. This one compares, and a missing current row must be read
    // as a bonus of 0, not dereferenced.
    gd().CheckVipRank_inven();
    EXPECT_EQ(gd().nVipRank_boxInven, 0);
}

TEST_F(VipTables, InventoryWatchFlagsEachBonusThatChangedSinceTheFirstCheck) {
    const VipRankDB& r1 = *gd().GetVipRankDB(1);
    const VipRankDB& r2 = *gd().GetVipRankDB(2);
    // The flag checks below mean something only if ranks 1 and 2 differ in box bonus and agree in
    // equipment bonus, so changed sample data stops the test here.
    ASSERT_NE(r1.nAddBoxInven, r2.nAddBoxInven);
    ASSERT_EQ(r1.nAddEquipInven, r2.nAddEquipInven);

    gd().CheckVipRank_inven(); // first check after connecting: remembers only
    pd().vipPoint = r2.vip_amount;
    gd().CheckVipRank_inven();
    EXPECT_TRUE(gd().bVipRank_boxInven);
    EXPECT_FALSE(gd().bVipRank_equipmentInven);
    EXPECT_EQ(gd().nVipRank_boxInven, r2.nAddBoxInven);

    pd().vipPoint = 0; // the flag stays until the screens clear it
    gd().CheckVipRank_inven();
    EXPECT_TRUE(gd().bVipRank_boxInven);

    gd().InitVipRank_inven();
    EXPECT_FALSE(gd().bVipRank_boxInven);
    // The rank rises from 1 to 2 as before, but the reset dropped the remembered bonuses, so there
    // is nothing to compare with.
    pd().vipPoint = r2.vip_amount;
    gd().CheckVipRank_inven(); // first check again
    EXPECT_FALSE(gd().bVipRank_boxInven);
}

TEST_F(VipTables, GiftsAndTheRankOfTheNextInventoryStep) {
    const VipRankDB& top = *gd().GetVipRankDB(10);
    EXPECT_EQ(top.n64RewardCount[3], 5000000000LL);
    EXPECT_THAT(gd().GetVipRankDB(2)->strRewardItem, ElementsAre("oracle", "soul_stone", "box:RW_BOX_R01", "gold", "~"));
    EXPECT_THAT(gd().GetVipRankDB(3)->strRewardItem,
                ElementsAre("oracle", "soul_stone", "equip:W_0_101", "gold", "friend:F_003"));
    pd().vipPoint = 0;
    // Built from the rank 1 bonus so that it asks for 100 more than the player has. Rank 2 gives
    // the same equipment bonus as rank 1, hence the answer 3.
    const std::int32_t next = gd().GetVipRankDB_current()->nAddEquipInven + 100;
    EXPECT_EQ(gd().GetVipRank_target_equipment_inven(next), 3);
    EXPECT_EQ(gd().GetVipRank_target_friend_inven(100), 4);
    // A size that no rank answers falls back to rank 1.
    EXPECT_EQ(gd().GetVipRank_target_friend_inven(12345), 1);
}

// The whole catalogue as the client ships it: the files the build generated from
// Data/Json load in catalogue order, hold every row of their sources field for
// field, and the lookups across tables answer.

#include "TablesTestSupport.h"

using namespace tables_test;

namespace {

struct CatalogueWalk : TablesTest {};

template <class T>
std::vector<std::string> Dumps(const data::ContainerOf<T>& container) {
    std::vector<std::string> out;
    if constexpr (T::kKind == data::TableKind::List) {
        for (const auto& record : container)
            out.push_back(data::DumpRecord(record));
    } else {
        for (const auto& [key, record] : container)
            out.push_back(data::detail::KeyText(key) + " " + data::DumpRecord(record));
    }
    return out;
}

} // namespace

TEST_F(CatalogueWalk, EveryTableLoadsFromItsBuiltFileAsItsSourceConverts) {
    ASSERT_TRUE(gd().LoadDB()) << gd().lastLoadError;
    int tables = 0;
#define VH_COMPARE_TABLE(name, field, loader)                                                                \
    {                                                                                                        \
        ++tables;                                                                                            \
        data::ContainerOf<table::name> converted;                                                            \
        data::FillTable<table::name>(#name, Sample(#name), converted);                                       \
        EXPECT_EQ(Dumps<table::name>(gd().field), Dumps<table::name>(converted)) << #name;                   \
    }
    VH_TABLES(VH_COMPARE_TABLE)
#undef VH_COMPARE_TABLE
    EXPECT_EQ(tables, data::kTableCount);
}

TEST_F(CatalogueWalk, ShippedTablesAnswerTheirLookupsAcrossTables) {
    ASSERT_TRUE(gd().LoadDB()) << gd().lastLoadError;
    // Derived at load: the highest level of each dungeon.
    ASSERT_NE(gd().dicExtraDungeonMaxLevel.Find("DG_GOLD"), nullptr);
    EXPECT_EQ(*gd().dicExtraDungeonMaxLevel.Find("DG_GOLD"), 3);
    EXPECT_EQ(*gd().dicExtraDungeonMaxLevel.Find("DG_RAID"), 2);

    // The boxes with a free draw on a timer are named by global rows.
    for (int row : {152, 153, 161})
        EXPECT_NE(gd().dicRandomBoxDB.Find(gd().GetGlobalText(row)), nullptr) << row;
    // The tower's fallback re-entry price names a goods kind and an amount.
    EXPECT_FALSE(gd().GetGlobalText(148).empty());
    EXPECT_GT(gd().GetGlobalInt(121), 0);

    EXPECT_NE(gd().GetZoneDB("ZN_001"), nullptr);
    EXPECT_NE(gd().GetGuildEmblemColorDB(100), nullptr);
    EXPECT_NE(gd().GetTitleDB(1101), nullptr);
    pd().vipPoint = 0;
    EXPECT_NE(gd().GetVipRankDB_current(), nullptr);

    // Reward ids named by other tables have their rows.
    for (const auto& [index, offer] : gd().dicNewShopDB) {
        for (const auto& id : offer.reward_id) {
            if (id != "~") {
                EXPECT_NE(gd().rewardDBList.Find(id), nullptr) << index << " " << id;
            }
        }
    }
    for (const auto& [id, zone] : gd().dicZoneRewardDB) {
        for (const auto& kind : zone.reward_type) {
            if (kind.rfind("box:", 0) == 0) {
                EXPECT_NE(gd().rewardDBList.Find(kind.substr(4)), nullptr) << id;
            }
        }
    }
}

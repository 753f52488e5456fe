// The whole catalogue as the client ships it: the files the build generated from
// Data/Json load in catalogue order, hold every row of their sources field for
// field, and the lookups across tables answer.

#include "TablesTestSupport.h"
#include "data/EquipTables.h"
#include "data/SkillTables.h"
#include "data/TableLoad.h"

using namespace tables_test;

namespace {

struct CatalogueWalk : TablesTest {};

void ExpectSameRows(const char* table, const std::vector<std::string>& loaded,
                    const std::vector<std::string>& converted) {
    EXPECT_EQ(loaded, converted) << table;
}

} // namespace

TEST_F(CatalogueWalk, EveryTableLoadsFromItsBuiltFileAsItsSourceConverts) {
    ASSERT_TRUE(gd().LoadDB()) << gd().lastLoadError;
    GameData converted; // each table converted from its shipped source by its loader
    int tables = 0;
#define VH_COMPARE_TABLE(name, field, loader, kind, record)                                                  \
    ++tables;                                                                                                \
    converted.loader(Sample(#name));                                                                         \
    ExpectSameRows(#name, data::DumpTable<table::name>(gd().field),                                          \
                   data::DumpTable<table::name>(converted.field));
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

// The families name each other's rows: items, sets, companions, monsters,
// jewels and money kinds named by these tables exist in the shipped data.
TEST_F(CatalogueWalk, ShippedRowsNameExistingItemsCompanionsMonstersAndKinds) {
    ASSERT_TRUE(gd().LoadDB()) << gd().lastLoadError;
    auto kindKnown = [&](const std::string& kind) {
        return kind == "~" || gd().dicConvertNameDB.Find(kind) != nullptr ||
               gd().jewelDBDic.Find(kind) != nullptr;
    };
    auto itemKnown = [&](const std::string& item) {
        const auto colon = item.find(':');
        if (colon == std::string::npos) return kindKnown(item);
        const std::string kind = item.substr(0, colon);
        const std::string id = item.substr(colon + 1, item.find(':', colon + 1) - colon - 1);
        if (kind == "equip") return gd().dicEquipDB.Find(id) != nullptr;
        if (kind == "friend") return gd().dicUnitFriendDB.Find(id) != nullptr;
        if (kind == "avatar") return gd().dicAvatarDB.Find(id) != nullptr;
        if (kind == "box") return gd().rewardDBList.Find(id) != nullptr;
        return kindKnown(kind); // a goods string: kind, middle id and value
    };

    // A set step that grants a special skill names its row and shows the row's text, ranged or not.
    for (const auto& [id, set] : gd().dicEuipSetDB)
        for (std::int32_t step = 0; step < set.set_option_type.rows; ++step)
            for (std::int32_t column = 0; column < set.set_option_type.cols; ++column) {
                if (set.set_option_type.at(step, column) != 999) continue;
                const std::string& effect = set.set_option_value.at(step, column);
                const SkillEffectDB* row = gd().GetSkillEffectDB(effect);
                ASSERT_NE(row, nullptr) << id << " " << effect;
                EXPECT_FALSE(gd().GetUIStatOption(999, effect).empty()) << id << " " << effect;
                EXPECT_EQ(set.set_option_value_min.at(step, column), effect) << id;
                EXPECT_EQ(set.set_option_value_max.at(step, column), effect) << id;
            }
    for (const auto& [id, set] : gd().dicCollectionDB) {
        if (set.equip_setid != "~") {
            EXPECT_NE(gd().dicEuipSetDB.Find(set.equip_setid), nullptr) << id;
        }
        for (const auto& part : set.equip_id) {
            if (part != "~") {
                EXPECT_NE(gd().dicEquipDB.Find(part), nullptr) << id << " " << part;
            }
        }
        for (const auto& reward : set.reward_type)
            EXPECT_TRUE(itemKnown(reward)) << id << " " << reward;
    }
    for (const auto& [index, entry] : gd().dicExtraDungeonEntryDB)
        EXPECT_NE(gd().unitMonDBList.Find(entry.BossKingName), nullptr) << index;
    for (const auto& [id, package] : gd().packageDBList) {
        for (const auto& item : package.Item)
            EXPECT_TRUE(kindKnown(item)) << id << " " << item;
        // The package popup draws its rewards and its event good as reward boxes, by their box row.
        for (const auto& reward : package.Reward)
            EXPECT_TRUE(reward == "~" || gd().rewardDBList.Find(reward)) << id << " " << reward;
        EXPECT_TRUE(package.Event == "~" || gd().rewardDBList.Find(package.Event)) << id << " " << package.Event;
    }
    for (const auto& [index, offer] : gd().dicNewShopDB) {
        EXPECT_TRUE(kindKnown(offer.item_id)) << index << " " << offer.item_id;
        if (offer.cost_type != "ad") {
            EXPECT_TRUE(kindKnown(offer.cost_type)) << index << " " << offer.cost_type;
        }
    }
    for (const auto& [rank, row] : gd().dicVipRankDB)
        for (const auto& gift : row.strRewardItem)
            EXPECT_TRUE(itemKnown(gift)) << rank << " " << gift;
    for (const auto& [id, bundle] : gd().dicNewRewardDB)
        for (const auto& goods : bundle.reward)
            EXPECT_TRUE(itemKnown(goods)) << id << " " << goods;
    for (const auto& row : gd().listAttendanceDB)
        EXPECT_TRUE(itemKnown(row.item_type)) << row.attend_day;
    for (const auto& row : gd().listAccumulateDB)
        EXPECT_TRUE(itemKnown(row.item_type)) << row.target_day;
    for (const auto& [id, box] : gd().dicRandomBoxDB) {
        EXPECT_TRUE(box.goods_reward == "~" || itemKnown(box.goods_reward)) << id;
        EXPECT_TRUE(kindKnown(box.cost_type[0])) << id;
    }
}

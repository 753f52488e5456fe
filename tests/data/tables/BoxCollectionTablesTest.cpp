/*
 * Checks the storage extension, box, alchemy and collection tables. Extension prices are a plain
 * list read by position, while the others are maps read by key. Alchemy slots also point into the
 * shop table, so both must be loaded before the link can be followed. One test skips the loader
 * and sends a single record through its serializer.
 */
#include "TablesTestSupport.h"

#include <gmock/gmock.h>

using namespace tables_test;
using nlohmann::json;
using ::testing::ElementsAre;

namespace {
struct BoxTables : TablesTest {};
struct CollectionTables : TablesTest {};
} // namespace

// The storage prices its next extension by the row at (open slots / 6) - 1,
// which is no row below six slots and none past the table's end.
TEST_F(BoxTables, ExtensionPriceRowIsCheckedAgainstTheList) {
    LoadSample(gd(), "BoxLockData");
    const auto& list = gd().boxLockDBList;
    // Must stop the test on a wrong size, because the cases below index the list up to place 28.
    ASSERT_EQ(list.size(), 29u);
    struct Case {
        int slots;
        int place; // -1: no row
    };
    // The cases sit on both sides of each boundary. 11 / 6 is 1, so place 0; 12 / 6 is 2, so place
    // 1; 179 / 6 is 29, so place 28, the last row; 180 gives place 29, past the end. Below six
    // slots the place is negative.
    for (const Case c :
         std::vector<Case>{{-6, -1}, {0, -1}, {5, -1}, {6, 0}, {11, 0}, {12, 1}, {179, 28}, {180, -1}}) {
        const BoxLockDB* row = gd().GetBoxLockDB(c.slots);
        if (c.place < 0) {
            EXPECT_EQ(row, nullptr) << c.slots;
        } else {
            // Compares addresses: the getter must return the list's own element, not an equal row
            // elsewhere.
            EXPECT_EQ(row, &list[c.place]) << c.slots;
        }
    }
    EXPECT_EQ(list[0].Cost, Sample("BoxLockData")[0]["cost_value"]);
    // Repeated rows are all kept.
    Load(gd(), "BoxLockData", json::array({Sample("BoxLockData")[0], Sample("BoxLockData")[0]}));
    EXPECT_EQ(gd().boxLockDBList.size(), 2u);
}

TEST_F(BoxTables, RandomAndMysteryBoxesLoadFromTheirColumns) {
    LoadSample(gd(), "RandomBoxDB");
    LoadSample(gd(), "MysteryBoxDB");
    const RandomBoxDB* box = gd().dicRandomBoxDB.Find("RB_FRIEND_FREE");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->request_id, "RB_FRIEND_FREE");
    // A box has two cost slots; the unused one holds "~" and 0.
    EXPECT_THAT(box->cost_type, ElementsAre("oracle", "~"));
    EXPECT_THAT(box->cost_value, ElementsAre(200, 0));
    // The ids must run from 1 to 16 without a gap.
    for (int id = 1; id <= 16; ++id)
        EXPECT_NE(gd().dicMysteryBoxDB.Find(id), nullptr) << id;
    EXPECT_EQ(gd().dicMysteryBoxDB.Find(5)->param_02, 150);
    const json row = Sample("RandomBoxDB")[0];
    EXPECT_TRUE(LoadFailure(gd(), "RandomBoxDB", json::array({row, row})).failed);
}

// The key joins alchemy id and sub id with an underscore. Three ids with subs 0 to 4 make the 15
// rows, and sub 5 is the first that must be missing.
TEST_F(CollectionTables, AlchemyKeysAndLookups) {
    EXPECT_EQ(GameData::GetKeyAlchemyDB(3, 4), "3_4");
    EXPECT_EQ(GameData::GetKeyAlchemyDB(10, 0), "10_0");
    LoadSample(gd(), "AlchemyDB");
    LoadSample(gd(), "NewShopData");
    EXPECT_EQ(gd().dicAlchemyDB.size(), 15u);
    for (int id = 1; id <= 3; ++id) {
        for (int sub = 0; sub <= 4; ++sub) {
            const AlchemyDB* slot = gd().GetAlchemyDB(id, sub);
            ASSERT_NE(slot, nullptr) << id << "_" << sub;
            // The grade follows the id: 1 gives 5, 3 gives 7.
            EXPECT_EQ(slot->common_grade, id + 4);
            const NewShopDB* offer = gd().GetNewShopDB(slot->newshop_index);
            ASSERT_NE(offer, nullptr) << id << "_" << sub;
            EXPECT_EQ(offer->tab_index, static_cast<int>(GameType::E_ShopTab::ALCHEMY));
        }
        EXPECT_EQ(gd().GetAlchemyDB(id, 5), nullptr);
    }
    // The icon differs while the key stays the same, so the refusal must rest on the key and not
    // on equal rows.
    json repeated = Sample("AlchemyDB")[0];
    repeated["icon_id"] = "other";
    EXPECT_TRUE(LoadFailure(gd(), "AlchemyDB", json::array({Sample("AlchemyDB")[0], repeated})).failed);
}

TEST_F(CollectionTables, AlchemyDescriptionIsNotCarriedByTheFile) {
    AlchemyDB slot;
    slot.alchemy_id = 2;
    slot.desc = "not in the file";
    data::Bytes bytes;
    data::ByteWriter w(bytes);
    AlchemyDBSerializer::Write(w, slot);
    data::ByteReader r(bytes);
    const AlchemyDB back = AlchemyDBSerializer::Read(r);
    EXPECT_EQ(back.alchemy_id, 2);
    EXPECT_EQ(back.desc, "");
    // Nothing may be left over: if Read and Write disagreed on the fields, the next record in a
    // table would start at the wrong byte.
    EXPECT_EQ(r.Remaining(), 0u);
}

// A collection has five part slots, filled up with "~" when it uses fewer, and ten steps, so index
// 9 is the last step.
TEST_F(CollectionTables, CollectionsKeepTheirPartsAndTenSteps) {
    LoadSample(gd(), "CollectionDB");
    const CollectionDB& five = *gd().dicCollectionDB.Find("COL_BASIC");
    const CollectionDB& three = *gd().dicCollectionDB.Find("COL_SET02");
    EXPECT_EQ(std::count(five.equip_id.begin(), five.equip_id.end(), "~"), 0);
    EXPECT_THAT(three.equip_id, ElementsAre("W_1_101", "A_RG_2", "A_RG_3", "~", "~"));
    EXPECT_EQ(five.collection_count.size(), 10u);
    EXPECT_EQ(five.collection_count[9], 30);
    EXPECT_EQ(five.reward_type[0], "box:RW_BOX_N01");
    EXPECT_EQ(three.reward_count[9], 100);
}

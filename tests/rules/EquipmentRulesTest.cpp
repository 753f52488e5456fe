// Equipment rules: range scaling with its rounding, equipment types by id, the
// derived stats of an item, enhancement limits, the equipment point and costume
// pair types.

#include "RulesFixture.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "data/EquipTables.h"

using GameType::E_EquipType;

namespace {

// Covers how equipment values come from table rows. An item takes its range, grade and type from
// its EquipDB row, a roll in ten-thousandths picks the scaled value, and the enhancement row found
// by level and grade raises it by a percentage. The two helpers store such rows in the shared
// GameData and return references to the stored rows, so a test can adjust a row after adding it.
// Rows have to be in place before CreateEquipData is called, since that is when the derived values
// are worked out.
class EquipmentRulesTest : public RulesTest {
protected:
    static NewEquipEnhanceDB& Enhance(std::int32_t level, std::int32_t grade) {
        NewEquipEnhanceDB row;
        row.item_level = level;
        row.common_grade = grade;
        // The key is level, then grade: level 3 of grade 5 is stored under "3_5". The lookups
        // depend on this order.
        const std::string key = std::to_string(level) + "_" + std::to_string(grade);
        // A row already stored under the key is kept, so a second call for the same level and
        // grade returns the first row with its earlier changes.
        gd().dicNewEquipEnhanceDB.TryAdd(key, row);
        return *gd().dicNewEquipEnhanceDB.Find(key);
    }
    static EquipDB& Row(const std::string& id, std::int32_t grade, std::int32_t type) {
        EquipDB row;
        row.equip_id = id;
        row.data_name = "name of " + id;
        row.common_grade = grade;
        row.item_type = type;
        row.pair_type = 2;
        row.equip_setid = "SET_A";
        row.option_index = 100;
        // A range of 100 to 300 makes the roll of 5000 used below land on 200.
        row.option_value_min = 100;
        row.option_value_max = 300;
        gd().dicEquipDB.TryAdd(id, row);
        return *gd().dicEquipDB.Find(id);
    }
};

} // namespace

TEST_F(EquipmentRulesTest, RecalculatedPointRoundsHalvesToEven) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The roll is not clamped to
    // 10000, as 15000 in 0 to 1 gives 1.5 and so 2. In the last case 10000 x 300000 is
    // 3,000,000,000, above the 32-bit signed maximum.
    const struct {
        std::int32_t init, min, max, expected;
    } cases[] = {
        {5000, 0, 5, 2},        {5000, 0, 7, 4},
        {5000, 0, -5, -2},      {15000, 0, 1, 2},
        {3333, 0, 3, 1},        {0, 100, 900, 100},
        {10000, 100, 900, 900}, {10000, 0, 300000, 300000}, // the product overflows 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.init << " in " << c.min << ".." << c.max);
        EXPECT_EQ(gd().GetRecaculatedPoint(c.init, c.min, c.max), c.expected);
    }
}

TEST_F(EquipmentRulesTest, EquipmentTypeByIdPrefix) {
    // "WS" has to be told apart from "W", while "SX" counts as "S" even without an underscore.
    // Unknown and empty ids get 5, the same type as "ER".
    const struct {
        const char* id;
        std::int32_t type;
    } cases[] = {{"W_1_0", 0}, {"WS_3", 1}, {"H_2", 2}, {"A_9", 3}, {"B_1", 4}, {"ER_1", 5},
                 {"N_4", 6},   {"S_7", 7},  {"SX", 7},  {"R_5", 8}, {"Q_1", 5}, {"", 5}};
    for (const auto& c : cases)
        EXPECT_EQ(gd().GetEquipType(c.id), c.type) << c.id;
}

TEST_F(EquipmentRulesTest, DerivedStatsFollowTheEnhancementRate) {
    Row("W_1", 5, 0);
    Enhance(3, 5).stat_rate[0] = 150;
    // Type 10 lies beyond the rate array, so this item has to fall back to the last place instead
    // of reading past the end.
    Row("A_WING", 5, 10);
    Enhance(3, 5).stat_rate[8] = 130; // the last place also serves types past the array

    // At level 3 the scaled 200 becomes 200 x 150 % = 300, and for the wing 200 x 130 % = 260.
    // Level 4 has no enhancement row and leaves 200 as it is.
    const struct {
        const char* what;
        const char* id;
        std::int32_t level;
        std::int64_t expansion;
    } cases[] = {
        {"unenhanced keeps the scaled value", "W_1", 0, 200},
        {"enhanced", "W_1", 3, 300},
        {"no enhancement row counts 100", "W_1", 4, 200},
        {"type past the rate array", "A_WING", 3, 260},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = gd().CreateEquipData(c.id, c.level, 5000);
        EXPECT_EQ(item->nInitValue_scaled, 200);
        EXPECT_EQ(item->nExpansionValue, c.expansion);
        EXPECT_EQ(item->nMain_option_index, 100);
        EXPECT_EQ(item->Grade, 5);
        EXPECT_EQ(item->PairType, 2);
        EXPECT_EQ(item->EquipSetId, "SET_A");
        EXPECT_EQ(item->Name, std::string("name of ") + c.id);
        EXPECT_EQ(item->JewelSlot[4], "~");
    }
    EXPECT_EQ(gd().CreateEquipData("W_1", 0, 10000)->nInitValue_scaled, 300);
    // The level is the one passed in, not the item's own 0: 1000 x 150 % = 1500.
    EXPECT_EQ(gd().GetEnhancedValue(*gd().CreateEquipData("W_1", 0, 0), 3, 1000), 1500);

    platform::LogCapture log;
    // The id starts with W but the type is HELM, so a type derived again from the id would be
    // noticed. With no table row the item has to stay as it is.
    auto unknown = Item("W_GONE", E_EquipType::HELM);
    unknown->Grade = 9;
    gd().SetEquipStats(*unknown);
    EXPECT_EQ(unknown->Grade, 9);
    EXPECT_EQ(unknown->Type, E_EquipType::HELM);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "EquipDB is null ID: W_GONE"));
}

TEST_F(EquipmentRulesTest, EnhancementLimitsCountConsecutiveLevels) {
    Row("W_1", 5, 0);
    Row("W_PLAIN", 2, 0);
    // Level 4 is left out. Counting stops at the gap, so the limit is 3 although a row for level 5
    // exists.
    for (std::int32_t level : {1, 2, 3, 5})
        Enhance(level, 5);
    EXPECT_EQ(gd().GetEquipEnhanceMaxLevel("W_1"), 3);
    EXPECT_EQ(gd().GetEquipEnhanceMaxLevel("W_GONE"), 0);
    EXPECT_EQ(gd().GetMaxEnhanceLevel(5), 3);
    // A grade without any enhancement row gives -1 here, whereas an unknown item id gives 0 in the
    // check above.
    EXPECT_EQ(gd().GetMaxEnhanceLevel(2), -1);

    auto item = gd().CreateEquipData("W_1", 2, 0);
    // Passing -1 asks about the item's own level, here 2 of 3. Any other value is checked in its
    // place.
    EXPECT_FALSE(gd().IsEquipEnhanceMaxLevel(item.get(), -1));
    EXPECT_TRUE(gd().IsEquipEnhanceMaxLevel(item.get(), 3));
    // Grade 2 has no enhancement rows, so an item at level 0 is already at its limit.
    EXPECT_TRUE(gd().IsEquipEnhanceMaxLevel(gd().CreateEquipData("W_PLAIN", 0, 0).get(), -1));
    EXPECT_FALSE(gd().IsEquipEnhanceMaxLevel(nullptr, 3));
}

TEST_F(EquipmentRulesTest, EquipmentPointByRarity) {
    EquipDB& row = Row("W_1", 5, 0);
    Enhance(3, 5).equip_point = {10, 20, 30};
    auto item = gd().CreateEquipData("W_1", 3, 0);
    // Rarity 1 to 3 picks the first to third value. Rarity 0 is raised to 1 and rarity 7 lowered
    // to 3.
    const struct { std::int32_t rarity, point; } cases[] = {{0, 10}, {1, 10}, {2, 20}, {3, 30}, {7, 30}};
    for (const auto& c : cases) {
        // The table row changes, not the item, so the rarity has to be read from the table on each
        // call.
        row.rarity = c.rarity;
        EXPECT_EQ(gd().GetEquipPoint(item.get()), c.point) << "rarity " << c.rarity;
    }
    // There is no enhancement row for level 4, so no point can be found and the answer is 0.
    item->Level = 4;
    EXPECT_EQ(gd().GetEquipPoint(item.get()), 0);
    EXPECT_EQ(gd().GetEquipPoint(nullptr), 0);
}

TEST_F(EquipmentRulesTest, CostumeFitsTheItemOfItsSlot) {
    auto avatar = [](E_EquipType type, std::int32_t pair) {
        AvatarData a;
        a.Type = type;
        a.PairType = pair;
        return a;
    };
    EXPECT_FALSE(gd().IsMatchedPairType(avatar(E_EquipType::WING, 5), false)); // empty armour slot
    // Slot 3 holds the armour, which is what a wing costume is compared with.
    Equip(3, Item("A_1", E_EquipType::ARMOR))->PairType = 2;
    EXPECT_TRUE(gd().IsMatchedPairType(avatar(E_EquipType::WING, 2), false));
    EXPECT_FALSE(gd().IsMatchedPairType(avatar(E_EquipType::WING, 3), false));
    // An armour costume fits any armour worn, so pair types 5 and 2 need not agree. It still needs
    // an item in the slot, as the next check shows for the PVP loadout.
    EXPECT_TRUE(gd().IsMatchedPairType(avatar(E_EquipType::ARMOR, 5), false));
    EXPECT_FALSE(gd().IsMatchedPairType(avatar(E_EquipType::ARMOR, 2), true)); // PVP armour slot empty
    EXPECT_FALSE(gd().IsMatchedPairType_Pvp(nullptr));
}

TEST_F(EquipmentRulesTest, ExtraOptionRollIncludesBothEnds) {
    // A fixed seed makes the 200 rolls the same on every run.
    engine::Random random(7);
    auto item = Item("W_1", E_EquipType::WEAPON);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 200; ++i) {
        gd().SetEquipOptionValue(*item, 2, 24, 3, 5, random);
        EXPECT_EQ(item->OptionIdx[2], 24);
        EXPECT_GE(item->OptionValue[2], 3.0f);
        EXPECT_LE(item->OptionValue[2], 5.0f);
        // Exact comparison works because the rolls are whole numbers stored as floats, and 3 and 5
        // have exact float values.
        sawMin = sawMin || item->OptionValue[2] == 3.0f;
        sawMax = sawMax || item->OptionValue[2] == 5.0f;
    }
    EXPECT_TRUE(sawMin && sawMax);
}

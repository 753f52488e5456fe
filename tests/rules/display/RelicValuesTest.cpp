/*
 * Checks the numbers behind the relic texts, computed from table rows and the player's inventory.
 * A relic row leads through its power value to a vehicle type, that type leads to its rank 1
 * option row, and the owned vehicles of the type multiply the result. Collection relics take a
 * simpler path from their own option row times a given count. One test joins both halves by
 * writing a rune description with no replacement value source installed.
 */
#include "DisplayFixture.h"
#include "state/InventoryRecords.h"
#include "data/RelicTables.h"

namespace display_test {
namespace {

class RelicValuesTest : public DisplayTest {
protected:
    RelicValuesTest() {
        // vehicles in table order: two of type 3, one of type 4, one that is no relic vehicle
        for (const auto& [id, type] : {std::pair{"V_1", 3}, {"V_2", 3}, {"V_3", 4}, {"V_4", -1}}) {
            VehicleDB row;
            row.vehicle_id = id;
            row.vehicle_type = type;
            gd.vehicleDBDic.TryAdd(id, row);
        }
        // rank 1 of type 3: attack 10 twice over, defence 5, a negative and an unset entry ignored
        RelicVehicleDB rank1;
        rank1.vehicle_type = 3;
        rank1.vehicle_rank = 1;
        // The two lists are read in parallel, position by position. Option 0 occurs twice and its
        // values add up to 10 + 2.5 = 12.5.
        rank1.option_index = {0, 6, 0, -1, 1013};
        rank1.option_value = {10.0f, 5.0f, 2.5f, 99.0f, 150.0f};
        // Rows are keyed by type and rank joined with an underscore, so 3_1 is rank 1 of type 3.
        gd.dicRelicVehicleDB.TryAdd("3_1", rank1);
        RelicVehicleDB rank2 = rank1; // rank 2 is never read
        rank2.vehicle_rank = 2;
        // The huge values would make it obvious if rank 2 ever entered a sum.
        rank2.option_value = {1000.0f, 1000.0f, 0, 0, 0};
        gd.dicRelicVehicleDB.TryAdd("3_2", rank2);

        RelicDB relic;
        relic.relic_id = "R_5705";
        // Cutting 3.9 gives type 3, whereas rounding would give type 4 and miss the row.
        relic.power_value = 3.9f; // the integer part names the vehicle type
        gd.relicDBList.TryAdd("R_5705", relic);
        relic.relic_id = "R_5706";
        relic.power_value = 4.0f; // type 4 has no relic-vehicle row
        gd.relicDBList.TryAdd("R_5706", relic);
    }
    void Own(const char* id) {
        // The inventory is keyed by vehicle id, so owning the same id twice still counts once.
        auto vehicle = std::make_shared<VehicleData>();
        vehicle->vehicle_id = id;
        pd.vehicleInvenData[id] = vehicle;
    }
};

TEST_F(RelicValuesTest, RankOneValuesCountOncePerOwnedVehicleOfTheType) {
    const struct {
        std::vector<const char*> owned;
        bool justOne;
        float attack, defense;
        std::int32_t count;
    } cases[] = {
        {{}, false, 0.0f, 0.0f, 0},
        {{}, true, 12.5f, 5.0f, 0}, // one vehicle's worth, owned or not
        {{"V_1"}, false, 12.5f, 5.0f, 1},
        {{"V_1", "V_2"}, false, 25.0f, 10.0f, 2},
        {{"V_1", "V_2"}, true, 12.5f, 5.0f, 2},
        {{"V_3", "V_4"}, false, 0.0f, 0.0f, 0}, // other types and non-relic vehicles never count
    };
    for (const auto& c : cases) {
        // Emptying the inventory keeps the vehicles of one case from adding to the next.
        pd.vehicleInvenData.clear();
        for (const char* id : c.owned)
            Own(id);
        EXPECT_FLOAT_EQ(gd.GetRelicVehicleValue("R_5705", 0, c.justOne), c.attack) << c.owned.size();
        EXPECT_FLOAT_EQ(gd.GetRelicVehicleValue("R_5705", 6, c.justOne), c.defense) << c.owned.size();
        EXPECT_EQ(gd.GetTotalCount_vehicle(3), c.count);
    }
    // V_3 and V_4 are still owned from the last case, so these totals also show that they add
    // nothing. V_4 has type -1, which the last check of this test relies on.
    Own("V_1");
    Own("V_2");
    EXPECT_EQ(gd.GetRelicVehicleAttackPoint("R_5705", false), 25);
    EXPECT_EQ(gd.GetRelicVehicleDefensePoint("R_5705", true), 5);
    // Two vehicles give 2 * 150 = 300, and move speed is that divided by 100.
    EXPECT_FLOAT_EQ(gd.GetRelicVehicleMoveSpeed("R_5705", false), 3.0f);
    EXPECT_EQ(gd.GetTotalCount_vehicle(-1), 0) << "owning a vehicle of type -1 counts for no type";
}

TEST_F(RelicValuesTest, MissingRowsGiveNothing) {
    // Owning a vehicle of type 4 makes sure the zero comes from the absent option row and not from
    // an empty inventory.
    Own("V_3");
    EXPECT_FLOAT_EQ(gd.GetRelicVehicleValue("R_5706", 0, false), 0.0f);
    EXPECT_FLOAT_EQ(gd.GetRelicVehicleValue("R_5706", 0, true), 0.0f);
    EXPECT_FLOAT_EQ(GameData::GetRelicVehicleValue(nullptr, 0), 0.0f);
    EXPECT_FLOAT_EQ(gd.GetRelicVehicleValue("R_9999", 0, true), 0.0f);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "R_9999"));
}

TEST_F(RelicValuesTest, CollectionValuesArePositiveSetOptionsTimesTheCount) {
    RelicCollectionDB row;
    row.relic_id = "R_1006";
    // The index asked for below is a position in this list, not an option number. Position 1 is
    // unset, position 2 has a negative value, and 4 and -1 lie outside the list, so all of them
    // give 0.
    row.option_index = {0, -1, 6, 7};
    row.option_value = {1.5f, 4.0f, -2.0f, 0.25f};
    gd.dicRelicCollectionDB.TryAdd("R_1006", row);
    RelicCollectionDB shortRow;
    shortRow.option_index = {0, 0};
    shortRow.option_value = {3.0f}; // one value for two options: the second has none
    gd.dicRelicCollectionDB.TryAdd("R_1007", shortRow);

    const std::pair<int, float> perThing[] = {{0, 1.5f},  {1, 0.0f}, {2, 0.0f},
                                              {3, 0.25f}, {4, 0.0f}, {-1, 0.0f}};
    for (const auto& [index, value] : perThing) {
        EXPECT_FLOAT_EQ(GameData::GetRelicCollectionOptionValue(gd.GetRelicCollectionDB("R_1006"), index),
                        value)
            << index;
        // The count is a plain factor: slot 0 gives 4 * 1.5 = 6.
        EXPECT_FLOAT_EQ(gd.GetRelicCollectionOptionValue("R_1006", 4, index), 4 * value) << index;
    }
    EXPECT_FLOAT_EQ(gd.GetRelicCollectionOptionValue("R_1007", 2, 0), 6.0f);
    EXPECT_FLOAT_EQ(gd.GetRelicCollectionOptionValue("R_1007", 2, 1), 0.0f);
    EXPECT_FLOAT_EQ(gd.GetRelicCollectionOptionValue("R_0000", 2, 0), 0.0f);
    EXPECT_FLOAT_EQ(GameData::GetRelicCollectionOptionValue(nullptr, 0), 0.0f);
}

TEST_F(RelicValuesTest, RuneDescriptionsReadTheRealValuesWhenNothingIsInstalled) {
    Own("V_1");
    Own("V_2");
    // Find points at the stored row, so the text set here is what GetRelicDB returns below.
    gd.relicDBList.Find("R_5705")->relic_data_desc = "{0}: {1}/{2}/{3}";
    engine::Label& label = NewLabel();
    gd.SetUIDescriptionRelic(&label, *gd.GetRelicDB("R_5705"), false);
    EXPECT_EQ(label.text, "2: 25/10/3");
    gd.SetUINextDescRelic_Rune(&label, *gd.GetRelicDB("R_5705"));
    // The two owned vehicles give 25 and one more gives 12.5, cut to 12, so attack reads 37. Speed
    // is not cut: 3 + 1.5 = 4.5.
    EXPECT_EQ(label.text, "3: 37/15/4.5");
}

TEST_F(DisplayTest, NewRelicMarks) {
    EXPECT_FALSE(gd.IsRelicNew("R_1001"));
    gd.AddRelicNew("R_1001");
    gd.AddRelicNew("R_2001");
    EXPECT_TRUE(gd.IsRelicNew("R_1001"));
    EXPECT_TRUE(gd.IsRelicNew("R_2001"));
    EXPECT_FALSE(gd.IsRelicNew("R_1002"));
    gd.ClearRelicNew();
    EXPECT_FALSE(gd.IsRelicNew("R_1001"));
    EXPECT_TRUE(gd.relicNewList.empty());
}

} // namespace
} // namespace display_test

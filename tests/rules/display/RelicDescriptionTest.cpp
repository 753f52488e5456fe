/*
 * Checks the text written to a label for a relic, both for its present state and for one more
 * collected thing. The fixture replaces the value sources of the game data with small formulas
 * over counts and ownedVehicles, so a test sets those two and can work out the expected text by
 * hand. Describe and Next then run the two label writers and return what the label holds.
 */
#include "DisplayFixture.h"
#include "data/EquipTables.h"
#include "data/GoodsTables.h"
#include "data/RelicTables.h"
#include "data/ZoneTables.h"

#include <map>

namespace display_test {
namespace {

// Vehicle runes read power as the vehicle type, and zone relics read target as the zone id; other
// relics can leave both at their defaults.
RelicDB Relic(std::string id, std::string desc, float power = 0.0f, std::string target = {}) {
    RelicDB row;
    row.relic_id = std::move(id);
    row.relic_data_desc = std::move(desc);
    row.power_value = power;
    row.target_value_ex = std::move(target);
    return row;
}

class RelicDescriptionTest : public DisplayTest {
protected:
    RelicDescriptionTest() {
        // The lambdas capture the fixture, so counts changed later in a test take effect at the
        // next call. An id that was never set is inserted by the map with count 0.
        gd.relicValues.collectionCount = [this](std::string_view id) { return counts[std::string(id)]; };
        // 1.5 per counted thing in slot 0, 0.25 in slot 1, nothing elsewhere
        gd.relicValues.collectionOptionValue = [](std::string_view, std::int32_t count, std::int32_t slot) {
            return slot == 0   ? 1.5f * static_cast<float>(count)
                   : slot == 1 ? 0.25f * static_cast<float>(count)
                               : 0.0f;
        };
        // one vehicle of the type gives attack 10.7, defence 4.9 and speed 50; the owned ones sum
        gd.relicValues.vehicleCount = [this](std::int32_t type) { return type == 3 ? ownedVehicles : 0; };
        gd.relicValues.vehicleValue = [this](std::string_view, std::int32_t option, bool justOne) {
            const float one = option == 0 ? 10.7f : option == 6 ? 4.9f : option == 1013 ? 50.0f : 0.0f;
            return justOne ? one : one * static_cast<float>(ownedVehicles);
        };
    }
    std::string Describe(const RelicDB& relic, bool justOne) {
        // The marker text makes a call that leaves the label alone visible to the test.
        label.text = "unchanged";
        gd.SetUIDescriptionRelic(&label, relic, justOne);
        return label.text;
    }
    std::string Next(const RelicDB& relic) {
        label.text = "unchanged";
        gd.SetUINextDescRelic_Rune(&label, relic);
        return label.text;
    }
    std::map<std::string, std::int32_t> counts;
    std::int32_t ownedVehicles = 0;
    engine::Label& label = NewLabel();
};

TEST(RuneKinds, AreToldApartByTheirIds) {
    EXPECT_FALSE(GameData::IsRune(std::nullopt));
    EXPECT_TRUE(GameData::IsRune("R_5901"));
    EXPECT_TRUE(GameData::IsFriendRune("R_5901"));
    EXPECT_TRUE(GameData::IsEquipRune("R_5402"));
    EXPECT_TRUE(GameData::IsAvatarRune("R_5801"));
    EXPECT_TRUE(GameData::IsVehicleRune("R_5706"));
    EXPECT_FALSE(GameData::IsEquipRune("R_5702"));
    EXPECT_FALSE(GameData::IsRune("R_1004"));
}

// A null equipment row and a grade without a rune of its own, such as 9, both fall back to R_1005,
// the rune of grade 3.
TEST_F(RelicDescriptionTest, EquipmentRuneOfAGrade) {
    for (const char* id : {"R_1005", "R_1006", "R_1008", "R_5402"})
        gd.relicDBList.TryAdd(id, Relic(id, ""));
    EXPECT_EQ(gd.GetRelicDB_rune(nullptr)->relic_id, "R_1005");
    const std::pair<int, std::string> cases[] = {
        {3, "R_1005"}, {4, "R_1006"}, {6, "R_1008"}, {8, "R_5402"}, {9, "R_1005"}};
    for (const auto& [grade, id] : cases) {
        EquipDB row;
        row.common_grade = grade;
        EXPECT_EQ(gd.GetRelicDB_rune(&row)->relic_id, id) << grade;
    }
}

// Placeholder 0 takes the count and the following ones take the option slots from 0 on. With four
// sets, slot 0 gives 4 * 1.5 = 6 and slot 1 gives 4 * 0.25 = 1. With justOne the count is 1
// whatever is owned, and Next uses the owned count plus one.
TEST_F(RelicDescriptionTest, CollectionRunesShowTheCountAndItsValues) {
    const RelicDB equip = Relic("R_1006", "{0} sets: +{1}% / +{2} / {3} / {4}");
    const RelicDB avatar = Relic("R_5702", "{0} costumes: +{1} +{2} {3}");
    counts["R_1006"] = 4;
    counts["R_5702"] = 0;
    EXPECT_EQ(Describe(equip, false), "4 sets: +6% / +1 / 0 / 0");
    EXPECT_EQ(Describe(equip, true), "1 sets: +1.5% / +0.25 / 0 / 0");
    EXPECT_EQ(Next(equip), "5 sets: +7.5% / +1.25 / 0 / 0");
    EXPECT_EQ(Describe(avatar, false), "0 costumes: +0 +0 0");
    EXPECT_EQ(Next(avatar), "1 costumes: +1.5 +0.25 0");
}

TEST_F(RelicDescriptionTest, CompanionRuneHidesTheNameUntilOneIsCollected) {
    gd.dicConvertNameDB.TryAdd("unique_friend", ConvertNameDB{"Valkyrie", "", 0});
    const RelicDB rune = Relic("R_5901", "{0} x{1}: {2}");
    counts["R_5901"] = 0;
    EXPECT_EQ(Describe(rune, false), "?????? x0: 0");
    // The name depends on the collected count and not on the count shown, so it stays hidden here
    // although the text says x1.
    EXPECT_EQ(Describe(rune, true), "?????? x1: 1.5");
    EXPECT_EQ(Next(rune), "?????? x1: 1.5");
    counts["R_5901"] = 2;
    EXPECT_EQ(Describe(rune, false), "Valkyrie x2: 3");
    EXPECT_EQ(Describe(rune, true), "Valkyrie x1: 1.5");
    EXPECT_EQ(Next(rune), "Valkyrie x3: 4.5");
}

TEST_F(RelicDescriptionTest, VehicleRuneCutsEachValueBeforeSummingTheNextLevel) {
    // The power of 3 selects vehicle type 3, the one type the fixture reports as owned.
    const RelicDB rune = Relic("R_5705", "{0}: atk {1} def {2} spd {3}", 3.0f);
    ownedVehicles = 2;
    // Attack is 2 * 10.7 = 21.4, cut to 21, and defence 2 * 4.9 = 9.8, cut to 9. Speed is divided
    // by 100 and keeps its fraction, so 2 * 50 shows as 1. Cutting only after adding would make
    // the next attack 32 instead of 31.
    EXPECT_EQ(Describe(rune, false), "2: atk 21 def 9 spd 1");
    EXPECT_EQ(Describe(rune, true), "1: atk 10 def 4 spd 0.5");
    // the sum and the single value are cut apart: 21 + 10, 9 + 4
    EXPECT_EQ(Next(rune), "3: atk 31 def 13 spd 1.5");
    ownedVehicles = 0;
    EXPECT_EQ(Describe(rune, false), "0: atk 0 def 0 spd 0");
    EXPECT_EQ(Next(rune), "1: atk 10 def 4 spd 0.5");
}

TEST_F(RelicDescriptionTest, OtherRelicsNameTheirZoneOrShowTheirText) {
    ZoneDB zone;
    zone.zone_name = "Misty Woods";
    gd.dicZoneDB.TryAdd("Z_12", zone);
    EXPECT_EQ(Describe(Relic("R_2001", "Clear {zone_name} ({zone_name})", 0, "Z_12"), false),
              "Clear Misty Woods (Misty Woods)");
    // A zone id without a row puts empty text in place of the name.
    EXPECT_EQ(Describe(Relic("R_2002", "Clear {zone_name}!", 0, "Z_99"), false), "Clear !");
    // Outside the rune kinds a numbered placeholder is plain text and is not filled. Next leaves
    // the label of such a relic untouched.
    EXPECT_EQ(Describe(Relic("R_2003", "Attack +{0}%"), false), "Attack +{0}%");
    EXPECT_EQ(Next(Relic("R_2003", "Attack +{0}%")), "unchanged");
}

} // namespace
} // namespace display_test

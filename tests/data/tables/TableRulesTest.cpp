// Loader rules of the equipment, option, jewel, costume, goods, unit, skill,
// companion, relic and vehicle tables, driven by rows of their sample sources.

#include "TablesTestSupport.h"
#include "data/PLogger.h"
#include "data/TableLoad.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/FriendTables.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/JewelTables.h"
#include "data/tables/OptionTables.h"
#include "data/tables/RelicTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "data/tables/VehicleTables.h"
#include "platform/Log.h"
#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// Gives the whole array in file order, read anew on each call, so a test can pick rows by position
// and alter its copy freely.
json SampleRows(const std::string& table) {
    std::ifstream in(std::filesystem::path(platform::SourceDir()) / "Data" / "Json" / (table + ".json"));
    return testing_support::ParseJson(in);
}

/// Converts rows with a table's loader rules; the error text, or "" on success.
template <class T>
std::string Fill(std::string_view table, const json& rows, data::ContainerOf<T>& out) {
    // Only a TableError becomes text. Any other exception passes through and fails the calling
    // test, so a broken fixture is not mistaken for a rejected row.
    try {
        data::FillTable<T>(table, rows, out);
    } catch (const data::TableError& e) {
        return e.what();
    }
    return "";
}

/// Lines written to the error log and to the debug logger while alive.
struct LogCapture {
    // The sink keeps a pointer to this object, so the object must stay where it is while the sink
    // is set. Both members are already built when this body runs, so a line can be stored at once.
    LogCapture() {
        PLogger::SetSink([this](PLogger::Channel, std::string_view text) { debug.emplace_back(text); });
    }
    // Runs before the members are destroyed, so the logger lets go of debug while it still exists.
    ~LogCapture() { PLogger::SetSink({}); }
    std::vector<std::string> Lines(platform::LogType type) const {
        std::vector<std::string> out;
        for (const auto& line : capture.Lines())
            if (line.type == type) out.push_back(line.text);
        return out;
    }
    platform::LogCapture capture;
    std::vector<std::string> debug;
};

// What a loader does with a repeated key. Stop throws a TableError; the other three keep the first
// row, drop the repeat and write one line, to the error log, the message log or the debug logger.
enum class Policy { Stop, KeepFirstError, KeepFirstInfo, KeepFirstDebug };

struct DuplicateCase {
    const char* table;
    Policy policy;
    const char* logLine; // the line of a kept-first repeat, "" for a stop
};

} // namespace

// Feeding a table its own first row twice guarantees a repeated key without knowing how the key is
// built. To cover another table, add its name, its policy and its exact log line.
TEST(TableRules, RepeatedKeysFollowEachTablesPolicy) {
    // Log lines are compared whole, and they end in the key of the table's first sample row: "5_0"
    // for OdinPowerData is grade 5 with rebirth level 0, "1_5" for FriendRebirthDB is level 1 with
    // grade 5. Changing a first sample row therefore changes the expected line.
    DuplicateCase cases[] = {
        {"NewEquipEnhanceData", Policy::KeepFirstDebug, "SetNewEquipEnhanceData() - exist key:1_1"},
        {"EquipSetData", Policy::Stop, ""},
        {"EquipDB", Policy::KeepFirstError, "중복키 : W_BASE"},
        {"EquipReforgeCostDB", Policy::Stop, ""},
        {"LockSlotDB", Policy::KeepFirstError, "같은 LockSlotDB ID가 존재합니다. Equip0"},
        {"OptionData", Policy::Stop, ""},
        {"OptionDescDB", Policy::Stop, ""},
        {"JewelData", Policy::Stop, ""},
        {"JewelMakeData", Policy::Stop, ""},
        {"JewelHoleData", Policy::Stop, ""},
        {"AvatarDB", Policy::KeepFirstError, "중복키 : AV_A_W01"},
        {"BackgroundColorDB", Policy::Stop, ""},
        {"ConvertNameDB", Policy::Stop, ""},
        {"MatInfoData", Policy::Stop, ""},
        {"UnitFriendData", Policy::Stop, ""},
        {"HeroLevelData", Policy::Stop, ""},
        {"UnitMonData", Policy::KeepFirstDebug, "같은아이디:M_001"},
        {"NewSkillDB", Policy::KeepFirstDebug, "SetNewSkillDB() - exist id:FS_ATK_01"},
        {"SkillEffectDB", Policy::KeepFirstDebug, "SetSkillEffectDB() - exist id:SE_STAT_HERO_ATK"},
        {"PassiveDB", Policy::Stop, ""},
        {"HeroSkillDB", Policy::Stop, ""},
        {"FriendRankUpData", Policy::Stop, ""},
        {"FriendRebirthDB", Policy::KeepFirstInfo, "exist equiprebirth_key:1_5"},
        {"FriendReforgeCostDB", Policy::Stop, ""},
        {"FriendAdventureDB", Policy::Stop, ""},
        {"RelicData", Policy::Stop, ""},
        {"RelicCollectionDB", Policy::Stop, ""},
        {"RelicVehicleDB", Policy::Stop, ""},
        {"VehicleData", Policy::KeepFirstInfo, "SetVehicleData() - exist key : V_001"},
        {"OdinPowerData", Policy::KeepFirstDebug, "SetOdinPowerData() - exist key:5_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A new capture and a new holder per case keep the lines and rows of one table out of the
        // next table's counts. The capture must exist before the load that writes to it.
        LogCapture log;
        GameData gd;
        const json rows = SampleRows(c.table);
        // the first sample row twice
        const std::string error =
            tables_test::LoadFailure(gd, c.table, json::array({rows[0], rows[0]})).message;
        if (c.policy == Policy::Stop) {
            // Rows are counted from 1 in error texts, so the repeat at index 1 is reported as row
            // 2.
            EXPECT_NE(error.find(std::string("table ") + c.table + ", row 2"), std::string::npos) << error;
            EXPECT_NE(error.find("repeated key"), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(error, "");
        EXPECT_EQ(tables_test::RowCount(gd, c.table), 1u);
        // Each policy is looked up in its own channel only; lines written to the other channels
        // are not examined.
        const auto lines = c.policy == Policy::KeepFirstError  ? log.Lines(platform::LogType::Error)
                           : c.policy == Policy::KeepFirstInfo ? log.Lines(platform::LogType::Message)
                                                               : log.debug;
        // Comparing the whole list also fails when the loader reports the same repeat twice.
        EXPECT_EQ(lines, std::vector<std::string>{c.logLine});
    }
}

TEST(TableRules, ListTablesKeepRepeatedRows) {
    // These tables have no unique key, so two identical rows must both survive. A switch to a
    // keyed container would show up here as a size of 1 or as an error.
    data::ContainerOf<table::AvatarShopData> shop;
    data::ContainerOf<table::CustomMotionDB> motions;
    data::ContainerOf<table::FriendAdventureGradeDB> grades;
    const json s = SampleRows("AvatarShopData"), m = SampleRows("CustomMotionDB"),
               g = SampleRows("FriendAdventureGradeDB");
    EXPECT_EQ(Fill<table::AvatarShopData>("AvatarShopData", json::array({s[0], s[0]}), shop), "");
    EXPECT_EQ(Fill<table::CustomMotionDB>("CustomMotionDB", json::array({m[0], m[0]}), motions), "");
    EXPECT_EQ(
        Fill<table::FriendAdventureGradeDB>("FriendAdventureGradeDB", json::array({g[0], g[0]}), grades), "");
    EXPECT_EQ(shop.size(), 2u);
    EXPECT_EQ(motions.size(), 2u);
    EXPECT_EQ(grades.size(), 2u);
}

TEST(TableRules, BadCellsAndMissingColumnsNameTableRowAndColumn) {
    struct BadCase {
        const char* table;
        const char* column;
        json value; // null: the column is removed
    };
    // Besides plain words, the values cover numbers in the wrong shape: 3000000000 does not fit a
    // signed 32-bit field, 0.5 and "1.5" have a fraction, and "1e9" uses an exponent. Each must be
    // refused, not rounded or cut.
    const BadCase cases[] = {
        {"EquipDB", "common_grade", "five"},
        {"NewEquipEnhanceData", "stat_ring_rate", nullptr},
        {"NewEquipEnhanceData", "equip_point_3", "x"},
        {"EquipSetData", "set5_option_value_2", nullptr},
        {"EquipSetData", "set3_option_1", "1.5"},
        {"EquipReforgeCostDB", "cost_value_2", "lots"},
        {"OptionData", "option_max_20", nullptr},
        {"JewelData", "option_value_2", nullptr},
        {"JewelData", "equip_1", "ring"},
        {"AvatarShopData", "bonus_value_1", 3000000000LL},
        {"ConvertNameDB", "key", nullptr},
        {"UnitFriendData", "srank", nullptr},
        {"UnitFriendData", "electric_shock_resist", "none"},
        {"UnitMonData", "stun_resist", nullptr},
        {"PassiveDB", "burn_resist", nullptr},
        {"HeroLevelData", "hero_exp", "1e9"},
        {"NewSkillDB", "add_effect5", nullptr},
        {"FriendRebirthDB", "need_rebirth_level_4", nullptr},
        {"RelicData", "target_count", "ten"},
        {"OdinPowerData", "fail_rate", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        json rows = SampleRows(c.table);
        // A reference into rows, so the edits below change what is loaded. Spoiling the second row
        // and leaving the first intact proves that the error names the failing row and not just
        // the first one.
        json& second = rows.at(1);
        // A null value stands for "remove the column", so this table of cases cannot express a
        // cell that is itself null.
        if (c.value.is_null())
            second.erase(c.column);
        else
            second[c.column] = c.value;
        GameData gd;
        const std::string error = tables_test::LoadFailure(gd, c.table, rows).message;
        // For the first case this reads: table EquipDB, row 2, column "common_grade". Finding the
        // column name shows that the loader stopped at the spoiled cell and not at another one.
        const std::string where = std::string("table ") + c.table + ", row 2, column \"" + c.column + "\"";
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
}

TEST(TableRules, DerivedFieldsAndKeys) {
    data::ContainerOf<table::JewelData> jewels;
    json j = SampleRows("JewelData")[0];
    // equip -1 is ignored; a later triple of the same type overwrites an earlier one
    j.update({{"equip_0", 3},
              {"option_0", 6},
              {"option_value_0", 11},
              {"equip_1", -1},
              {"option_1", 9},
              {"option_value_1", 99},
              {"equip_2", 3},
              {"option_2", 7},
              {"option_value_2", 22}});
    ASSERT_EQ(Fill<table::JewelData>("JewelData", json::array({j}), jewels), "");
    const JewelDB& jewel = jewels.At(0).second;
    // The equip number is the index into nine slots that start at -1. The first triple puts 6 and
    // 11 into slot 3, the second is skipped so 9 and 99 appear nowhere, and the third replaces
    // slot 3 with 7 and 22.
    EXPECT_EQ(jewel.option_type, (std::vector<int32_t>{-1, -1, -1, 7, -1, -1, -1, -1, -1}));
    EXPECT_EQ(jewel.option_value, (std::vector<int32_t>{-1, -1, -1, 22, -1, -1, -1, -1, -1}));
    EXPECT_EQ(jewel.Value, 0.0f);

    data::ContainerOf<table::EquipSetData> sets;
    json s = SampleRows("EquipSetData")[0];
    // Column names count steps and options from 1, the grids from 0: set4_option_2 lands at (3, 1)
    // and set2_option_value_max_1 at (1, 0). Option types are numbers, while the minimum and
    // maximum stay text.
    s.update({{"set4_option_2", 105}, {"set4_option_value_min_2", "7"}, {"set2_option_value_max_1", "9"},
              {"set1_option_1", -1}});
    ASSERT_EQ(Fill<table::EquipSetData>("EquipSetData", json::array({s}), sets), "");
    const EquipSetDB& set = sets.At(0).second;
    EXPECT_EQ(set.set_option_type.at(3, 1), 105); // step 4, option 2
    EXPECT_EQ(set.set_option_value_min.at(3, 1), "7");
    EXPECT_EQ(set.set_option_value_max.at(1, 0), "9");
    // Here -1 is stored as it stands, unlike the equip number of a jewel, where it makes the
    // loader skip the triple.
    EXPECT_EQ(set.set_option_type.at(0, 0), -1);

    data::ContainerOf<table::NewEquipEnhanceData> enhance;
    json e = SampleRows("NewEquipEnhanceData")[0];
    // Level and grade differ so that a swapped key would read "5_12" instead of "12_5". The rates
    // 1 and 9 mark both ends of stat_rate, with weapon first and ring last.
    e.update({{"item_level", 12}, {"common_grade", 5}, {"stat_weapon_rate", 1}, {"stat_ring_rate", 9}});
    ASSERT_EQ(Fill<table::NewEquipEnhanceData>("NewEquipEnhanceData", json::array({e}), enhance), "");
    EXPECT_EQ(enhance.At(0).first, "12_5");
    EXPECT_EQ(enhance.At(0).second.stat_rate.front(), 1);
    EXPECT_EQ(enhance.At(0).second.stat_rate.back(), 9);

    data::ContainerOf<table::LockSlotDB> locks;
    data::ContainerOf<table::ConvertNameDB> names;
    data::ContainerOf<table::FriendRebirthDB> rebirths;
    data::ContainerOf<table::OdinPowerData> powers;
    data::ContainerOf<table::RelicVehicleDB> vehicles;
    data::ContainerOf<table::FriendRankUpData> rankUps;
    // These loads are asserted, not merely expected, because the lookups below dereference the
    // result of Find directly.
    ASSERT_EQ(Fill<table::LockSlotDB>("LockSlotDB", SampleRows("LockSlotDB"), locks), "");
    ASSERT_EQ(Fill<table::ConvertNameDB>("ConvertNameDB", SampleRows("ConvertNameDB"), names), "");
    ASSERT_EQ(Fill<table::FriendRebirthDB>("FriendRebirthDB", SampleRows("FriendRebirthDB"), rebirths), "");
    ASSERT_EQ(Fill<table::OdinPowerData>("OdinPowerData", SampleRows("OdinPowerData"), powers), "");
    ASSERT_EQ(Fill<table::RelicVehicleDB>("RelicVehicleDB", SampleRows("RelicVehicleDB"), vehicles), "");
    ASSERT_EQ(Fill<table::FriendRankUpData>("FriendRankUpData", SampleRows("FriendRankUpData"), rankUps), "");
    // The key joins lock type and index without a separator.
    EXPECT_EQ(locks.Find("Equip3")->LockIndex, 3);
    EXPECT_EQ(locks.Find("Friend5")->LockType, "Friend");
    EXPECT_EQ(names.Find("gold")->name, "골드");
    // This table and OdinPowerData combine the same two numbers in opposite order: rebirth level 2
    // with grade 6 is "2_6" here and "6_2" there. Code that builds these keys must not share one
    // format.
    EXPECT_EQ(rebirths.Find("2_6")->rebirth_level, 2); // level first
    EXPECT_EQ(rebirths.Find("2_6")->unit_grade, 6);
    EXPECT_EQ(powers.Find("6_2")->common_grade, 6); // grade first
    EXPECT_EQ(powers.Find("6_2")->rebirth_level, 2);
    EXPECT_EQ(vehicles.Find("3_1")->vehicle_type, 3);
    EXPECT_EQ(rankUps.Find("5_3")->friend_rank, 3);
}

TEST(TableRules, WithdrawnCompanionsAreParsedThenLeftOut) {
    data::ContainerOf<table::UnitFriendData> friends;
    json rows = SampleRows("UnitFriendData");
    ASSERT_EQ(Fill<table::UnitFriendData>("UnitFriendData", rows, friends), "");
    // Exactly one sample row is withdrawn, F_099, so the table ends up one row shorter than its
    // source.
    EXPECT_EQ(friends.size(), rows.size() - 1);
    EXPECT_FALSE(friends.ContainsKey("F_099"));

    // a withdrawn row may repeat a live id, but its cells must still parse
    json withdrawn = rows[0];
    withdrawn["delete_flag"] = 1;
    // Passing needs two things: the loader must drop the withdrawn row before it tests for
    // repeated keys, and FillTable must start from an empty result, since friends still holds the
    // id of rows[0] from the load above.
    EXPECT_EQ(Fill<table::UnitFriendData>("UnitFriendData", json::array({rows[0], withdrawn}), friends), "");
    EXPECT_EQ(friends.size(), 1u);
    // The flag is still set, so an error here proves that the cells are converted before the row
    // is left out.
    withdrawn["crank"] = "bad";
    EXPECT_NE(Fill<table::UnitFriendData>("UnitFriendData", json::array({rows[0], withdrawn}), friends)
                  .find("column \"crank\""),
              std::string::npos);
}

TEST(TableRules, FieldsTheFileDoesNotCarryReadBackAtTheirDefaults) {
    data::ContainerOf<table::EquipSetData> sets;
    ASSERT_EQ(Fill<table::EquipSetData>("EquipSetData", SampleRows("EquipSetData"), sets), "");
    // Gives the fields values that differ from their defaults. Without this, a default read back
    // would not show whether the field had been written.
    for (auto& [key, set] : sets) {
        set.EquipSingle = 7;
        set.weapon_id = set.Desc = "kept only in memory";
    }
    // A round trip through the encoded body: what the format carries must return unchanged, the
    // rest must come back as in a new record.
    const auto back = data::DecodeBody<table::EquipSetData>(data::EncodeBody<table::EquipSetData>(sets));
    ASSERT_EQ(back.size(), sets.size());
    const EquipSetDB& set = back.At(0).second;
    EXPECT_EQ(set.EquipSingle, 0);
    EXPECT_EQ(set.weapon_id, "");
    EXPECT_EQ(set.Desc, "");
    // The counterpart to the dropped fields: a grid that the format does carry survives.
    EXPECT_EQ(set.set_option_value, sets.At(0).second.set_option_value);

    data::ContainerOf<table::UnitFriendData> friends;
    ASSERT_EQ(Fill<table::UnitFriendData>("UnitFriendData", SampleRows("UnitFriendData"), friends), "");
    for (auto& [key, f] : friends)
        f.unit_type = 3;
    const auto friendsBack =
        data::DecodeBody<table::UnitFriendData>(data::EncodeBody<table::UnitFriendData>(friends));
    EXPECT_EQ(friendsBack.At(0).second.unit_type, 0);
    // Carried fields are compared on the second row, which also shows that the reader is still
    // aligned after the first record.
    EXPECT_EQ(friendsBack.At(1).second.resist, friends.At(1).second.resist);
    EXPECT_EQ(friendsBack.At(1).second.skill_id, friends.At(1).second.skill_id);
}

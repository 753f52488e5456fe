/*
 * Loads small hand-made JSON tables and the shipped samples into the game data, then checks what
 * the lookups return. Rows start as copies of a sample row, so a test changes just the columns it
 * is about and the rest stay valid. Load is used where the table must be accepted, LoadFailure
 * where it must be refused and the failing column or message matters. Repeated keys are treated
 * differently by table: some keep the first row and log an error, others refuse the load.
 */
#include "TablesTestSupport.h"

#include <gmock/gmock.h>

using namespace tables_test;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct ZoneTables : TablesTest {};

json Zone(std::string id) {
    json row = SampleRow("ZoneDB", "zone_id", "ZN_002");
    row["zone_id"] = std::move(id);
    return row;
}

} // namespace

TEST_F(ZoneTables, WaveColumnsSplitAtSlashesAndDropEmptyPieces) {
    json row = Zone("ZN_900");
    row["normal_wave"] = "W_A//W_B/";
    row["elite_wave"] = "/W_E";
    row["boss_wave"] = "W_X";
    Load(gd(), "ZoneDB", json::array({row}));
    const ZoneDB* zone = gd().GetZoneDB("ZN_900");
    ASSERT_NE(zone, nullptr);
    // Splitting W_A//W_B/ gives W_A, an empty piece, W_B and another empty piece; the two empty
    // ones are dropped and the order stays.
    EXPECT_THAT(zone->normal_wave, ElementsAre("W_A", "W_B"));
    EXPECT_THAT(zone->elite_wave, ElementsAre("W_E"));
    EXPECT_THAT(zone->boss_wave, ElementsAre("W_X"));
}

// The battle draws from every wave list and takes the cleared-wave count modulo
// both wave counts, so a zone without them cannot be played.
TEST_F(ZoneTables, ZoneWithoutWavesOrWithZeroWaveCountIsRefused) {
    // A value made of slashes alone counts as no waves, because all its pieces are empty. The
    // counts must be positive, so -2 is refused as 0 is.
    const std::vector<std::pair<std::string, json>> cases = {
        {"normal_wave", ""},    {"normal_wave", "//"},   {"elite_wave", "/"},      {"boss_wave", ""},
        {"boss_wave_count", 0}, {"elite_wave_count", 0}, {"elite_wave_count", -2},
    };
    for (const auto& [column, value] : cases) {
        json row = Zone("ZN_900");
        row[column] = value;
        // A good row stands first, so one bad row is enough to refuse the whole table.
        const Failure f = LoadFailure(gd(), "ZoneDB", json::array({Zone("ZN_001"), row}));
        EXPECT_TRUE(f.failed) << column << " = " << value;
        EXPECT_EQ(f.column, column);
    }
}

TEST_F(ZoneTables, RepeatedZoneKeepsTheFirstRowAndLogsWithoutTheKey) {
    json second = Zone("ZN_002");
    second["zone_name"] = "second";
    Load(gd(), "ZoneDB", json::array({Zone("ZN_002"), second}));
    ASSERT_EQ(gd().dicZoneDB.size(), 1u);
    EXPECT_EQ(gd().GetZoneDB("ZN_002")->zone_name, SampleRow("ZoneDB", "zone_id", "ZN_002")["zone_name"]);
    // The whole line is compared, so adding the zone's key to this message would fail here. The
    // reward table's message below does end with its key.
    EXPECT_THAT(Lines(platform::LogType::Error), ElementsAre("같은 ZoneDB ID가 존재합니다"));
}

TEST_F(ZoneTables, ZoneRewardPlacesFollowTheirColumnNumbers) {
    json row = SampleRow("ZoneRewardDB", "zone_id", "ZN_001");
    // Column 15 is the last place, so its values must turn up at the back of the lists, and column
    // 1 at the front.
    row["reward_type_15"] = "soul_stone";
    row["reward_max_15"] = 7;
    json repeated = row;
    repeated["boss_gold"] = 1;
    Load(gd(), "ZoneRewardDB", json::array({row, repeated}));
    const ZoneRewardDB* reward = gd().GetZoneRewardDB("ZN_001");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->reward_type.front(), row["reward_type_1"]);
    EXPECT_EQ(reward->reward_type.back(), "soul_stone");
    EXPECT_EQ(reward->reward_max.back(), 7);
    EXPECT_EQ(reward->boss_gold, row["boss_gold"]);
    EXPECT_THAT(Lines(platform::LogType::Error), ElementsAre("같은 ZoneRewardDB ID가 존재합니다. ZN_001"));
}

TEST_F(ZoneTables, GoblinDropsUseTwoDigitColumnsAndKeysMustBeUnique) {
    json row = SampleRow("NewGoldGoblinDB", "goblin_index", 1);
    row["mat_max_04"] = 44;
    Load(gd(), "NewGoldGoblinDB", json::array({row}));
    // Column numbers start at 01 and list positions at 0, so mat_max_04 lands in mat_max[3].
    EXPECT_EQ(gd().dicNewGoldGoblinDB.Find(1)->mat_max[3], 44);

    // Unlike the zone tables, a repeated key here fails the load instead of keeping the first row.
    const Failure f = LoadFailure(gd(), "NewGoldGoblinDB", json::array({row, row}));
    EXPECT_TRUE(f.failed);
    EXPECT_THAT(f.message, HasSubstr("repeated key"));
    EXPECT_TRUE(
        LoadFailure(gd(), "OfflineData", json::array({Sample("OfflineData")[0], Sample("OfflineData")[0]}))
            .failed);
}

TEST_F(ZoneTables, ShippedZonesCoverTheProgressionAndTheTower) {
    LoadSample(gd(), "ZoneDB");
    LoadSample(gd(), "ZoneRewardDB");
    for (const char* id :
         {"ZN_001", "ZN_002", "ZN_003", "ZN_004", "ZN_005", "ZT_001", "ZT_002", "ZT_003", "ZT_004"}) {
        const ZoneDB* zone = gd().GetZoneDB(id);
        ASSERT_NE(zone, nullptr) << id;
        // The second letter of the id decides the expected type: ZN_ zones are 1 and ZT_ zones are
        // 2.
        EXPECT_EQ(zone->zone_type, id[1] == 'N' ? 1 : 2) << id;
        EXPECT_NE(gd().GetZoneRewardDB(id), nullptr) << id;
        // For this unlock type the value is itself a zone id, so it must name a row of the same
        // table or the zone could not be unlocked.
        if (zone->unlock_type == "boss_clear") {
            EXPECT_NE(gd().GetZoneDB(zone->unlock_value), nullptr) << id;
        }
    }
    EXPECT_EQ(gd().GetZoneDB("ZN_006"), nullptr);
    // Table order is file order: the tower screen lists the floors in it.
    std::vector<std::string> floors;
    for (const auto& [id, zone] : gd().dicZoneDB)
        if (zone.zone_type == 2) floors.push_back(id);
    EXPECT_THAT(floors, ElementsAre("ZT_001", "ZT_002", "ZT_003", "ZT_004"));
}

/*
 * Checks how the dungeon, dungeon entry, re-entry cost and tower tables are loaded, keyed and
 * looked up. Tests either load hand-made JSON rows, to force repeats and odd orders, or the sample
 * tables, and then query the shared GameData. The highest level per dungeon is derived data, so it
 * has to be rebuilt after the dungeon table is loaded. The stage lookups depend on state outside
 * the tables as well: the stage mode, the started dungeon index and the player's current zone id,
 * which the tests set before they ask. Log lines gathered by the fixture show which problems are
 * reported and which stay silent.
 */
#include "TablesTestSupport.h"

#include <gmock/gmock.h>

using namespace tables_test;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Adds one loading step to the common table fixture, for tests that need the zone and dungeon
// tables together.
struct DungeonTables : TablesTest {
    void LoadShipped() {
        for (const char* table :
             {"ZoneDB", "ExtraDungeonData", "ExtraDungeonEntryData", "ExtraDungeonCostData"})
            LoadSample(gd(), table);
        // Runs after the loop because the highest levels are computed from the dungeon rows
        // already in the dictionary; run earlier, it would find none of them.
        gd().InitExtraDungeonMaxLevel();
    }
};

// Starts from a complete sample row so that the loader finds its columns, then replaces only the
// two fields that make up the key.
json Dungeon(std::string id, int level) {
    json row = SampleRow("ExtraDungeonData", "dungeon_id", "DG_GOLD");
    row["dungeon_id"] = std::move(id);
    row["dungeon_level"] = level;
    return row;
}

} // namespace

TEST_F(DungeonTables, KeyIsTheIdFollowedByTheLevel) {
    // The id and the level are joined without a separator, so "A" with 12 gives "A12". Different
    // pairs can therefore meet in one key, which the next test relies on.
    EXPECT_EQ(GameData::GetKeyExtraDungeonDB("DG_GOLD", 3), "DG_GOLD3");
    EXPECT_EQ(GameData::GetKeyExtraDungeonDB("A", 12), "A12");
    EXPECT_EQ(GameData::GetKeyExtraDungeonDB("A", 0), "A0");
    LoadShipped();
    // Compares the row pointers, so the lookup by id and level must reach the very same row as the
    // lookup by finished key.
    EXPECT_EQ(gd().GetExtraDungeonDB("DG_RAID", 0), gd().GetExtraDungeonDB("DG_RAID0"));
    EXPECT_EQ(gd().GetExtraDungeonDB("DG_RAID", 0)->dungeon_level, 0);
    EXPECT_EQ(gd().GetExtraDungeonDB("DG_RAID", 9), nullptr);
}

// A key loaded once keeps its first row: a second row of it is skipped with the
// line, whether the same id and level or another pair making the same key.
TEST_F(DungeonTables, ARepeatedKeyKeepsTheFirstRowWithALogLine) {
    // "A" with level 12 and "A1" with level 2 both give the key "A12". The first row stays, so one
    // entry remains and its id is "A".
    Load(gd(), "ExtraDungeonData", json::array({Dungeon("A", 12), Dungeon("A1", 2)}));
    ASSERT_EQ(gd().extraDungeonDBDic.size(), 1u);
    EXPECT_EQ(gd().GetExtraDungeonDB("A12")->dungeon_id, "A");
    EXPECT_THAT(Lines(platform::LogType::Message), ElementsAre("exist dungeon_key:A12"));

    json repeat = Dungeon("A", 12);
    repeat["dungeon_name"] = "second";
    // The second row repeats id and level, while "A1" with 3 gives the new key "A13". Two entries
    // are left of three rows.
    Load(gd(), "ExtraDungeonData", json::array({Dungeon("A", 12), repeat, Dungeon("A1", 3)}));
    ASSERT_EQ(gd().extraDungeonDBDic.size(), 2u);
    EXPECT_NE(gd().GetExtraDungeonDB("A12")->dungeon_name, "second");
    // The captured lines add up over both loads, one from each. Had the second load kept the
    // earlier rows, its first "A12" would have been reported too and there would be three lines.
    EXPECT_THAT(Lines(platform::LogType::Message), ElementsAre("exist dungeon_key:A12", "exist dungeon_key:A12"));
}

TEST_F(DungeonTables, HighestLevelOfEachDungeonWhateverTheRowOrder) {
    // The levels are shuffled so that neither the first nor the last row of a dungeon can stand
    // for its highest. For B the last row is 0 and the answer 2; for A the last is 2 and the
    // answer 3.
    Load(gd(), "ExtraDungeonData",
         json::array({Dungeon("B", 2), Dungeon("A", 3), Dungeon("A", 1), Dungeon("B", 0), Dungeon("A", 2)}));
    // A leftover entry shows that the rebuild clears the dictionary first. If it only added to it,
    // the size would be 3.
    gd().dicExtraDungeonMaxLevel.TryAdd("stale", 9);
    gd().InitExtraDungeonMaxLevel();
    ASSERT_EQ(gd().dicExtraDungeonMaxLevel.size(), 2u);
    EXPECT_EQ(*gd().dicExtraDungeonMaxLevel.Find("A"), 3);
    EXPECT_EQ(*gd().dicExtraDungeonMaxLevel.Find("B"), 2);
}

TEST_F(DungeonTables, EntryRowsAreKeyedByEntryIndexAndLeaveTheUnreadFieldsAtZero) {
    // The expected name and time limit are read from this same JSON row, so the test holds when
    // the sample values change.
    json row = SampleRow("ExtraDungeonEntryData", "entry_index", 1002);
    row["gold_rate"] = 77; // not a column of this table: ignored
    Load(gd(), "ExtraDungeonEntryData", json::array({row}));
    const StageEntryDB* entry = gd().dicExtraDungeonEntryDB.Find(1002);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name, row["data_name"]);
    EXPECT_EQ(entry->StageTimeLimit, row["stage_time_limit"]);
    EXPECT_EQ(entry->gold_rate, 0);
    EXPECT_EQ(entry->exp_rate, 0);
    EXPECT_EQ(entry->RareDropRate, 0.0f);
    // A repeated entry index fails the whole load, unlike a repeated dungeon key, which is skipped
    // with a message.
    EXPECT_TRUE(LoadFailure(gd(), "ExtraDungeonEntryData", json::array({row, row})).failed);
}

TEST_F(DungeonTables, RunningCostTotalsPerDungeonAndThePricesOfSeveralEntries) {
    LoadShipped();
    std::vector<std::int64_t> totals;
    for (const auto& row : gd().listExtraDungeonCostDB)
        if (row.DungeonId == "DG_GOLD") totals.push_back(row.TotalCostValue);
    // Totals run within one dungeon: single prices of 10, 20 and 30 add up to 10, 30 and 60.
    EXPECT_THAT(totals, ElementsAre(10, 30, 60));

    // The entry screen prices n entries after k made today as T(k + n) - T(k).
    auto T = [&](std::int32_t m) -> std::int64_t {
        // Receives how many entries lie past the last cost row. Those are charged at that row's
        // own price, so T(6) is 60 + 3 * 30 = 150.
        std::int32_t extra = 0;
        const ExtraDungeonCostDB* row = gd().GetExtraDungeonCostDB("DG_GOLD", m, extra);
        // No row means nothing has been paid yet, so T(0) is 0 and a first purchase costs the
        // plain total.
        return row == nullptr ? 0 : row->TotalCostValue + extra * row->CostValue;
    };
    // T(3) - T(1) is 60 - 10 = 50, and T(6) - T(2) is 150 - 30 = 120, which covers a purchase that
    // runs past the last row.
    EXPECT_EQ(T(1 + 2) - T(1), 50);
    EXPECT_EQ(T(2 + 4) - T(2), 120);

    // Starts at -1 to prove that the lookup writes 0 even when it returns no row.
    std::int32_t extra = -1;
    EXPECT_EQ(gd().GetExtraDungeonCostDB("DG_GOLD", 0, extra), nullptr);
    EXPECT_EQ(extra, 0);
    // Count 5 is beyond the table, so the last row, 3, is returned and the remaining 2 are
    // reported through the reference.
    EXPECT_EQ(gd().GetExtraDungeonCostDB("DG_GOLD", 5, extra)->ResetCount, 3);
    EXPECT_EQ(extra, 2);
    EXPECT_EQ(gd().GetMaxResetCount("DG_RAID"), 2);
    EXPECT_EQ(gd().GetExtraDungeonCostDB("DG_NONE", 1), nullptr);
}

TEST_F(DungeonTables, StageLookupsFollowTheStageMode) {
    LoadShipped();
    // These lookups are dereferenced without a check, so the test depends on the sample tables
    // holding both zones and entry 2001.
    const ZoneDB& zone = *gd().GetZoneDB("ZN_002");
    const ZoneDB& floor = *gd().GetZoneDB("ZT_001");
    const StageEntryDB& entry = *gd().dicExtraDungeonEntryDB.Find(2001);
    // Selects the entry row that the two dungeon modes read; the other two modes take their values
    // from the current zone.
    gd().startDungeonIndex = 2001;

    // One stage mode with the zone it runs in and the answers expected from the five lookups.
    struct Case {
        GameType::E_StageMode mode;
        const char* zoneId;
        bool dungeon;
        std::string bgmNormal, bgmBoss;
        std::int32_t waveEntryType;
        float stageTime;
    };
    // In the normal and tower modes music and time come from the zone row and the wave type is -1.
    // In the dungeon modes music and wave type come from the entry row and the time is -1. The
    // dungeon cases still set a valid zone, so a present zone row must not take precedence.
    const std::vector<Case> cases = {
        {GameType::E_StageMode::NORMAL, "ZN_002", false, zone.bgm_normal, zone.bgm_boss, -1,
         zone.boss_clear_time},
        {GameType::E_StageMode::CHALLENGE_TOWER, "ZT_001", false, floor.bgm_normal, floor.bgm_boss, -1,
         floor.boss_clear_time},
        {GameType::E_StageMode::EXTRA_DUNGEON, "ZN_002", true, entry.BgmNormal, entry.BgmBoss,
         entry.WaveEntryType, -1},
        {GameType::E_StageMode::EXTRA_DUNGEON_PREFAB, "ZN_002", true, entry.BgmNormal, entry.BgmBoss,
         entry.WaveEntryType, -1},
    };
    // Mode and zone are both set on every pass because the lookups read shared state and a value
    // from the previous case would otherwise carry over.
    for (const auto& c : cases) {
        gd().stageMode = c.mode;
        pd().current_zone_id = c.zoneId;
        EXPECT_EQ(gd().IsExtraDungeon(), c.dungeon);
        EXPECT_EQ(gd().GetStageEntry_bgm_normal(), c.bgmNormal);
        EXPECT_EQ(gd().GetStageEntry_bgm_boss(), c.bgmBoss);
        EXPECT_EQ(gd().GetStageEntry_wave_entry_type(), c.waveEntryType);
        EXPECT_EQ(gd().GetStageTime_stage_time(), c.stageTime);
    }
    // The wave type and time of -1 are ordinary answers here, so none of the lookups may log an
    // error.
    EXPECT_TRUE(Lines(platform::LogType::Error).empty());
}

// Rows the battle expects (the current zone, the dungeon's entry) may be missing:
// the lookups answer no music change and no limit instead of reading past them.
TEST_F(DungeonTables, StageLookupsWithoutTheirRowFallBack) {
    LoadShipped();
    // No zone row has this id. "~" is the answer for music and 0 the answer for the time limit.
    pd().current_zone_id = "ZN_404";
    EXPECT_EQ(gd().GetStageEntry_bgm_normal(), "~");
    EXPECT_EQ(gd().GetStageEntry_bgm_boss(), "~");
    EXPECT_EQ(gd().GetStageTime_stage_time(), 0.0f);

    // From here on the missing row is the entry, not the zone, so the same music lookup has to
    // fall back on its other branch.
    gd().stageMode = GameType::E_StageMode::EXTRA_DUNGEON;
    gd().startDungeonIndex = 4040;
    EXPECT_EQ(gd().GetExtraDungeonEntry(), nullptr);
    EXPECT_EQ(gd().GetStageEntry_bgm_normal(), "~");
    EXPECT_EQ(gd().GetStageEntry_wave_entry_type(), -1);
    // Contains is used, not an exact list, because several lookups above go through the missing
    // entry and the number of repeated lines is not what matters.
    EXPECT_THAT(Lines(platform::LogType::Error), ::testing::Contains("extra dungeon entry id 없음 : 4040"));
}

TEST_F(DungeonTables, ShippedDungeonsPlayExistingStagesAndOpenFromExistingDungeons) {
    LoadShipped();
    LoadSample(gd(), "NewRewardDB");
    // Follows the references out of each dungeon row: its start index must be an entry row and its
    // reward a reward bundle. The key is streamed to show which row has the broken link.
    for (const auto& [key, row] : gd().extraDungeonDBDic) {
        EXPECT_NE(gd().dicExtraDungeonEntryDB.Find(row.start_index), nullptr) << key;
        EXPECT_NE(gd().dicNewRewardDB.Find(row.use_reward), nullptr) << key;
        // "~" means that no other dungeon has to be beaten first. Otherwise the value is a dungeon
        // id, and that dungeon must have a level 3 row.
        if (row.open_value != "~") {
            EXPECT_NE(gd().GetExtraDungeonDB(row.open_value, 3), nullptr) << key;
        }
    }
    EXPECT_EQ(*gd().dicExtraDungeonMaxLevel.Find("DG_GOLD"), 3);
}

TEST_F(DungeonTables, TowerReentryRowsAreKeyedByFloorAndCount) {
    LoadSample(gd(), "ChallengeTowerReenterCostDB");
    LoadSample(gd(), "ChallengeTowerReenterRewardDB");
    // The key is the floor id, an underscore and the count, as in "ZT_001_3".
    EXPECT_EQ(gd().dicChallengeTowerReenterCostDB.Find("ZT_001_3")->count, 3);
    EXPECT_EQ(gd().dicChallengeTowerReenterCostDB.Find("ZT_001_1")->count, 1);
    const ChallengeTowerReenterRewardDB* reward = gd().dicChallengeTowerReenterRewardDB.Find("ZT_002");
    ASSERT_NE(reward, nullptr);
    EXPECT_THAT(reward->reward_type, ElementsAre("immortal_coin"));
    EXPECT_THAT(reward->reward_value, ElementsAre(4));
    struct Case {
        // The floor, the number of clears asked for and the count of the cost row expected in
        // return.
        const char* floor;
        int clears, count; // -1: no row
    };
    // The lookup takes the row with the highest count not above the clears. Floor ZT_001 has rows
    // 1 and 3, so 5 and 3 clears give row 3, 2 clears fall back to row 1, and 0 or -1 clears find
    // none. A floor without rows gives none for whatever count.
    for (const Case c : std::vector<Case>{{"ZT_001", 5, 3},
                                          {"ZT_001", 3, 3},
                                          {"ZT_001", 2, 1},
                                          {"ZT_001", 0, -1},
                                          {"ZT_002", 9, 1},
                                          {"ZT_003", 4, -1},
                                          {"ZT_001", -1, -1}}) {
        const ChallengeTowerReenterCostDB* price = gd().GetChallengeTowerReenterCostDB(c.floor, c.clears);
        EXPECT_EQ(price == nullptr ? -1 : price->count, c.count) << c.floor << " cleared " << c.clears;
    }
    // The same row twice makes the same floor and count key, and this table refuses the load
    // instead of keeping the first.
    const json row = Sample("ChallengeTowerReenterCostDB")[0];
    EXPECT_TRUE(LoadFailure(gd(), "ChallengeTowerReenterCostDB", json::array({row, row})).failed);
}

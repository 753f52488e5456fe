// Dungeon rows, the highest level of each dungeon, the stage lookups the battle
// asks without knowing whether it plays a zone or a dungeon, and the fee rows
// of paid dungeon entries.

#include "data/GameData.h"
#include "data/DungeonTables.h"
#include "data/ZoneTables.h"
#include "platform/Log.h"
#include "state/GX.h"

#include <algorithm>

// Loading and lookup both build their keys here, so a change of format reaches both. No separator
// is added: "A" with level 12 gives "A12".
std::string GameData::GetKeyExtraDungeonDB(std::string_view dungeon_id, std::int32_t level) {
    std::string key(dungeon_id);
    key += std::to_string(level);
    return key;
}

const ExtraDungeonDB* GameData::GetExtraDungeonDB(std::string_view key) const {
    return extraDungeonDBDic.Find(key);
}

const ExtraDungeonDB* GameData::GetExtraDungeonDB(std::string_view dungeon_id, std::int32_t level) const {
    return GetExtraDungeonDB(GetKeyExtraDungeonDB(dungeon_id, level));
}

// Needs the dungeon table loaded first, and must run again after a reload. Clearing first drops
// dungeons that are gone; rows of levels 3, 7 and 5 leave 7.
void GameData::InitExtraDungeonMaxLevel() {
    dicExtraDungeonMaxLevel.Clear();
    for (const auto& [key, row] : extraDungeonDBDic) {
        if (std::int32_t* level = dicExtraDungeonMaxLevel.Find(row.dungeon_id))
            *level = std::max(*level, row.dungeon_level);
        else
            dicExtraDungeonMaxLevel.TryAdd(row.dungeon_id, row.dungeon_level);
    }
}

// Looks up the stage chosen by startDungeonIndex. A missing row is logged and gives null, which
// the callers below turn into their own fallback values.
const StageEntryDB* GameData::GetExtraDungeonEntry() const {
    const StageEntryDB* entry = dicExtraDungeonEntryDB.Find(startDungeonIndex);
    if (entry == nullptr)
        platform::Log::Error("extra dungeon entry id 없음 : " + std::to_string(startDungeonIndex));
    return entry;
}

bool GameData::IsExtraDungeon() const {
    return stageMode == GameType::E_StageMode::EXTRA_DUNGEON ||
           stageMode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
}

namespace {
// Music name that stops the music (normal) or keeps what plays (boss).
constexpr const char* kNoMusic = "~";
} // namespace

// A dungeon takes its music from the stage entry, otherwise the player's current zone supplies it.
// GX::pd is read only outside dungeons, and must be set there.
std::string GameData::GetStageEntry_bgm_normal() const {
    if (IsExtraDungeon()) {
        const StageEntryDB* entry = GetExtraDungeonEntry();
        return entry != nullptr ? entry->BgmNormal : kNoMusic;
    }
    const ZoneDB* zone = GetZoneDB(GX::pd->current_zone_id);
    return zone != nullptr ? zone->bgm_normal : kNoMusic;
}

std::string GameData::GetStageEntry_bgm_boss() const {
    if (IsExtraDungeon()) {
        const StageEntryDB* entry = GetExtraDungeonEntry();
        return entry != nullptr ? entry->BgmBoss : kNoMusic;
    }
    const ZoneDB* zone = GetZoneDB(GX::pd->current_zone_id);
    return zone != nullptr ? zone->bgm_boss : kNoMusic;
}

// -1 stands both for "not in a dungeon" and for a missing entry row.
std::int32_t GameData::GetStageEntry_wave_entry_type() const {
    if (!IsExtraDungeon()) return -1;
    const StageEntryDB* entry = GetExtraDungeonEntry();
    return entry != nullptr ? entry->WaveEntryType : -1;
}

// Dungeons answer -1, while a zone without a row answers 0, so callers can tell the two apart.
float GameData::GetStageTime_stage_time() const {
    if (IsExtraDungeon()) return -1;
    const ZoneDB* zone = GetZoneDB(GX::pd->current_zone_id);
    return zone != nullptr ? zone->boss_clear_time : 0;
}

// Gives 0 for a dungeon without price rows, which makes the price lookup below count every entry
// as exceeding.
std::int32_t GameData::GetMaxResetCount(std::string_view dungeon_id) const {
    std::int32_t highest = 0;
    for (const auto& row : listExtraDungeonCostDB)
        if (row.DungeonId == dungeon_id) highest = std::max(highest, row.ResetCount);
    return highest;
}

const ExtraDungeonCostDB* GameData::GetExtraDungeonCostDB(std::string_view dungeon_id,
                                                          std::int32_t enter_count) const {
    std::int32_t exceed = 0;
    return GetExtraDungeonCostDB(dungeon_id, enter_count, exceed);
}

// Entries past the last priced one reuse its price, and exceedCount tells how many there are. With
// prices for counts 1 to 3, entry 5 gets row 3 and an excess of 2. Entry 0 has no price and no
// excess.
const ExtraDungeonCostDB* GameData::GetExtraDungeonCostDB(std::string_view dungeon_id,
                                                          std::int32_t enter_count,
                                                          std::int32_t& exceedCount) const {
    exceedCount = 0;
    if (enter_count == 0) return nullptr;
    const std::int32_t highest = GetMaxResetCount(dungeon_id);
    if (enter_count > highest) exceedCount = enter_count - highest;
    const std::int32_t priced = std::min(enter_count, highest);
    const ExtraDungeonCostDB* found = nullptr;
    // The loop runs to the end, so the last row wins if a count is repeated.
    for (const auto& row : listExtraDungeonCostDB)
        if (row.DungeonId == dungeon_id && row.ResetCount == priced) found = &row;
    return found;
}

// Picks the tower's row with the highest count not above clear_count: with rows 0, 3 and 5, a
// clear count of 4 gets row 3. Null means no row starts that low.
const ChallengeTowerReenterCostDB* GameData::GetChallengeTowerReenterCostDB(std::string_view tower_id,
                                                                            std::int32_t clear_count) const {
    // Walk the table once instead of probing every count from clear_count down.
    const ChallengeTowerReenterCostDB* best = nullptr;
    for (const auto& [key, row] : dicChallengeTowerReenterCostDB) {
        if (row.tower_id != tower_id || row.count < 0 || row.count > clear_count) continue;
        if (best == nullptr || row.count > best->count) best = &row;
    }
    return best;
}

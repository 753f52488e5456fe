/*
 * Adds dungeon levels and entry prices to their tables as rows are converted, and reads the stage
 * key straight from the row because the record does not hold it.
 */
#include "data/tables/DungeonTables.h"
#include "data/TableRows.h"

#include "data/GameData.h"
#include "platform/Log.h"

namespace table {

void ExtraDungeonData::Add(data::OrderedMap<std::string, Record>& map, Record&& r, const data::Row& row) {
    std::string key = GameData::GetKeyExtraDungeonDB(r.dungeon_id, r.dungeon_level);
    // A key already loaded keeps its first row, whichever id and level made it.
    if (map.Find(key)) {
        platform::Log::Message("exist dungeon_key:" + key);
        return;
    }
    map.TryAdd(std::move(key), std::move(r));
}

void ExtraDungeonCostData::Add(std::vector<Record>& list, Record&& r, const data::Row&) {
    r.TotalCostValue = r.CostValue;
    // The nearest earlier row of the dungeon already holds the sum so far, so one match is enough:
    // prices 100, 150, 200 total 100, 250, 450.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->DungeonId == r.DungeonId) {
            r.TotalCostValue += it->TotalCostValue;
            break;
        }
    }
    list.push_back(std::move(r));
}

} // namespace table

std::int32_t table::ExtraDungeonEntryData::Key(const Record&, const data::Row& row) {
    return row.Get<std::int32_t>("entry_index");
}

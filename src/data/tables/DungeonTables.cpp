#include "data/tables/DungeonTables.h"
#include "data/TableRows.h"

#include "data/GameData.h"
#include "platform/Log.h"

namespace table {

void ExtraDungeonData::Add(data::OrderedMap<std::string, Record>& map, Record&& r, const data::Row& row) {
    std::string key = GameData::GetKeyExtraDungeonDB(r.dungeon_id, r.dungeon_level);
    if (const Record* kept = map.Find(key)) {
        if (kept->dungeon_id == r.dungeon_id && kept->dungeon_level == r.dungeon_level) {
            platform::Log::Message("exist dungeon_key:" + key);
            return;
        }
        row.Fail("dungeon_id", "dungeon \"" + r.dungeon_id + "\" level " + std::to_string(r.dungeon_level) +
                                   " makes the key \"" + key + "\" of dungeon \"" + kept->dungeon_id +
                                   "\" level " + std::to_string(kept->dungeon_level));
    }
    map.TryAdd(std::move(key), std::move(r));
}

void ExtraDungeonCostData::Add(std::vector<Record>& list, Record&& r, const data::Row&) {
    r.TotalCostValue = r.CostValue;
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

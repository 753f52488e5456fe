/*
 * Completes companion rows with their individually named rank and resistance columns, then decides
 * which rows enter the map.
 */
#include "data/tables/UnitTables.h"
#include "data/TableRows.h"

namespace table {

void UnitFriendData::Finish(Record& r, const data::Row& row) {
    static constexpr std::array<std::string_view, 6> kRankColumns = {"norank", "crank",  "brank",
                                                                     "arank",  "aarank", "srank"};
    LoadNamedColumns(row, kRankColumns, r.rank);
    LoadNamedColumns(row, kResistColumns, r.resist);
}

void UnitFriendData::Add(data::OrderedMap<std::string, Record>& map, Record&& r, const data::Row& row) {
    if (r.delete_flag == 1) return;
    // Copied before r is moved from, since the failure text still needs the key.
    std::string key = r.unit_id;
    if (!map.TryAdd(key, std::move(r))) row.Fail(kKeyColumn, "repeated key \"" + key + "\"");
}

} // namespace table

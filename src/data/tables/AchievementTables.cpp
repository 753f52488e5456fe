#include "data/tables/AchievementTables.h"
#include "data/TableRows.h"

namespace table {

void AchievementData::Finish(Record& r, const data::Row& row) {
    if (r.ID == r.ActivateID) row.Fail("activate_id", "머리와 꼬리가 같은 업적ID 사용: " + r.ID);
}

void AchievementData::Add(data::OrderedMap<std::string, Record>& map, Record&& r, const data::Row& row) {
    if (map.ContainsKey(r.ID)) row.Fail("achievement_id", "repeated key \"" + r.ID + "\"");
    const std::string id = r.ID;
    map.TryAdd(id, std::move(r));
    // Rows added before were loop-free, so a loop must pass through the new row:
    // follow its links, at most once around the table.
    const Record* step = map.Find(id);
    for (std::size_t taken = 0; taken < map.size(); ++taken) {
        step = map.Find(step->ActivateID);
        if (step == nullptr) return;
        if (step->ID == id) row.Fail("activate_id", "the ActivateID links of \"" + id + "\" lead back to it");
    }
}

} // namespace table

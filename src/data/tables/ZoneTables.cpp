/*
 * Completes and checks zone rows as they load, and settles repeated ids for zones and their
 * rewards. The wave texts are split into id lists first, so that the checks can then refuse a zone
 * with an empty list.
 */
#include "data/tables/ZoneTables.h"
#include "data/TableRows.h"

#include "platform/Log.h"

#include <algorithm>

namespace {

// A wave column: ids separated by "/", empty pieces dropped.
data::TextList SplitWaves(const std::string& text) {
    data::TextList ids;
    std::size_t start = 0;
    // For "A/B" the pieces start at 0 and 2; the missing last slash is read as the text's end, 3,
    // which moves start to 4 and ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        if (end > start) ids.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

} // namespace

namespace table {

// Needs the plain columns already read into the record, since it tests both wave counts.
void ZoneDB::Finish(Record& r, const data::Row& row) {
    r.normal_wave = SplitWaves(row.Text("normal_wave"));
    r.elite_wave = SplitWaves(row.Text("elite_wave"));
    r.boss_wave = SplitWaves(row.Text("boss_wave"));
    if (r.normal_wave.empty()) row.Fail("normal_wave", "a zone needs at least one normal wave");
    if (r.elite_wave.empty()) row.Fail("elite_wave", "a zone needs at least one elite wave");
    if (r.boss_wave.empty()) row.Fail("boss_wave", "a zone needs at least one boss wave");
    if (r.elite_wave_count < 1) row.Fail("elite_wave_count", "the wave count must be at least 1");
    if (r.boss_wave_count < 1) row.Fail("boss_wave_count", "the wave count must be at least 1");
}

data::Duplicate ZoneDB::OnDuplicate(const std::string&, const Record&, const Record&) {
    platform::Log::Error("같은 ZoneDB ID가 존재합니다");
    return data::Duplicate::KeepFirst;
}

data::Duplicate ZoneRewardDB::OnDuplicate(const std::string& key, const Record&, const Record&) {
    platform::Log::Error("같은 ZoneRewardDB ID가 존재합니다. " + key);
    return data::Duplicate::KeepFirst;
}

} // namespace table

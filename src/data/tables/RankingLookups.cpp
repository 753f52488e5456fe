// PVP tiers and ranking brackets.

#include "data/GameData.h"
#include "data/RankingTables.h"
#include "platform/Log.h"

#include <limits>

// Logs a warning on a miss, so code that merely probes for an id should search dicPvpTierDB
// itself, as GetPvpTierId does.
const PvpTierDB* GameData::GetPvpTierDB(std::int32_t tier_id) const {
    const PvpTierDB* row = dicPvpTierDB.Find(tier_id);
    if (row == nullptr) platform::Log::Warning("PvpTierDB " + std::to_string(tier_id) + " tier_id is null");
    return row;
}

// Scans the whole table and returns -1 when no tier has this grade.
std::int32_t GameData::GetPvpTierGradeMinId(std::int32_t tier_grade) const {
    std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
    bool found = false;
    for (const auto& [id, row] : dicPvpTierDB) {
        if (row.tier_grade != tier_grade) continue;
        smallest = std::min(smallest, row.tier_id);
        found = true;
    }
    return found ? smallest : -1;
}

// Counts steps up from the grade's smallest id: if that is 4, step 2 asks for id 6.
std::int32_t GameData::GetPvpTierId(std::int32_t tier_grade, std::int32_t step) const {
    const std::int32_t first = GetPvpTierGradeMinId(tier_grade);
    if (first < 0) return -1;
    // Added in 64 bits so that a large step cannot overflow before the range check.
    const std::int64_t id = static_cast<std::int64_t>(first) + step;
    if (id > std::numeric_limits<std::int32_t>::max() || id < std::numeric_limits<std::int32_t>::min())
        return -1;
    const PvpTierDB* row = dicPvpTierDB.Find(static_cast<std::int32_t>(id));
    // The grade is compared too, so a step that runs into the neighbouring grade gives -1.
    return row != nullptr && row->tier_grade == tier_grade ? static_cast<std::int32_t>(id) : -1;
}

const RankingRewardDB* GameData::GetRankingRewardDB(std::int32_t num_id) const {
    return dicRankingRewardDB.Find(num_id);
}

std::int32_t GameData::GetRankingRewardDBCount() const {
    return static_cast<std::int32_t>(dicRankingRewardDB.size());
}

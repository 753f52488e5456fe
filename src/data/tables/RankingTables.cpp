/*
 * Settles repeated PVP tier ids by logging an error and keeping the first row.
 */
#include "data/tables/RankingTables.h"

#include "platform/Log.h"

namespace table {

data::Duplicate PvpTierDB::OnDuplicate(std::int32_t key, const Record&, const Record&) {
    platform::Log::Error("같은 PvpTierDB ID가 존재합니다. " + std::to_string(key));
    return data::Duplicate::KeepFirst;
}

} // namespace table

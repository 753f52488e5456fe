#include "data/tables/RankingTables.h"

#include "data/DebugLog.h"

namespace table {

data::Duplicate PvpTierDB::OnDuplicate(std::int32_t key, const Record&, const Record&) {
    data::LogError("같은 PvpTierDB ID가 존재합니다. " + std::to_string(key));
    return data::Duplicate::KeepFirst;
}

} // namespace table

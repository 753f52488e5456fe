/*
 * Settles repeated reward box ids by logging the key and keeping the first row.
 */
#include "data/tables/RewardTables.h"

#include "data/PLogger.h"

namespace table {

data::Duplicate RewardData::OnDuplicate(const std::string& key, const Record&, const Record&) {
    PLogger::LogG("중복아이디:" + key);
    return data::Duplicate::KeepFirst;
}

} // namespace table

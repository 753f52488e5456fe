/*
 * Keys alchemy rows with the lookup's own function, so both always agree.
 */
#include "data/tables/AlchemyTables.h"

#include "data/GameData.h"

namespace table {

std::string AlchemyDB::Key(const Record& r) {
    return GameData::GetKeyAlchemyDB(r.alchemy_id, r.alchemy_sub_id);
}

} // namespace table

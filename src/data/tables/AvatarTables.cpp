/*
 * Fills the three bonus amounts of a shop row from columns bonus_value_1 to bonus_value_3.
 */
#include "data/tables/AvatarTables.h"
#include "data/TableRows.h"

namespace table {

void AvatarShopData::Finish(Record& r, const data::Row& row) {
    r.bonus_value.assign(3, 0);
    for (std::size_t i = 0; i < 3; ++i)
        r.bonus_value[i] = row.Get<std::int32_t>("bonus_value_" + std::to_string(i + 1));
}

} // namespace table

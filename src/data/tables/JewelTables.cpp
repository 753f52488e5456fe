/*
 * Turns the three numbered option triples of a jewel row into lists indexed by equipment type.
 */
#include "data/tables/JewelTables.h"
#include "data/TableRows.h"

namespace table {

void JewelData::Finish(Record& r, const data::Row& row) {
    r.option_type.assign(9, -1);
    r.option_value.assign(9, -1);
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k);
        const auto equip = row.Get<std::int32_t>("equip_" + n);
        const auto type = row.Get<std::int32_t>("option_" + n);
        const auto value = row.Get<std::int32_t>("option_value_" + n);
        // Types outside 0 to 8 have no place. With equip_0 = 2 and option_0 = 5, option_type[2]
        // becomes 5.
        if (equip < 0 || equip > 8) continue;
        r.option_type[static_cast<std::size_t>(equip)] = type;
        r.option_value[static_cast<std::size_t>(equip)] = value;
    }
}

} // namespace table

/*
 * Fills the record fields that have no column in their field list, reading them by explicit column
 * names when a row is finished.
 */
#include "data/tables/EquipTables.h"
#include "data/TableRows.h"

namespace table {

void NewEquipEnhanceData::Finish(Record& r, const data::Row& row) {
    // The order is the index GetStatRate uses, so moving a name would hand one equipment type
    // another's rate.
    static constexpr std::array<std::string_view, 9> kRateColumns = {
        "stat_weapon_rate",  "stat_sub_rate",      "stat_helm_rate",  "stat_armor_rate", "stat_belt_rate",
        "stat_earring_rate", "stat_necklace_rate", "stat_shoes_rate", "stat_ring_rate"};
    LoadNamedColumns(row, kRateColumns, r.stat_rate);
}

void EquipSetData::Finish(Record& r, const data::Row& row) {
    for (std::int32_t s = 0; s < 5; ++s) {
        for (std::int32_t k = 0; k < 2; ++k) {
            // Column names count from 1 and grid cells from 0: s = 1, k = 0 reads "set2_option_1".
            const std::string step = "set" + std::to_string(s + 1);
            const std::string n = std::to_string(k + 1);
            row.Parse(step + "_option_" + n, r.set_option_type.at(s, k));
            row.Parse(step + "_option_value_min_" + n, r.set_option_value_min.at(s, k));
            row.Parse(step + "_option_value_max_" + n, r.set_option_value_max.at(s, k));
            row.Parse(step + "_option_value_" + n, r.set_option_value.at(s, k));
        }
    }
}

} // namespace table

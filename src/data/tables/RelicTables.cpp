/*
 * Builds the id under which a relic level is stored.
 */
#include "data/tables/RelicTables.h"

namespace table {

std::string RelicLevelId(std::string_view baseId, std::int32_t level) {
    std::string id(baseId);
    if (level <= 1) return id;
    std::string digits = std::to_string(level);
    // Pads short numbers only: 7 becomes "007", 1234 stays.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return id + "_" + digits;
}

} // namespace table

#pragma once
// Alchemy slots: three slots of five sub-slots, keyed "alchemy_sub".

#include "data/Table.h"

#include <cstdint>
#include <string>

/// One alchemy sub-slot.
struct AlchemyDB {
    std::int32_t alchemy_id = 0;
    std::int32_t alchemy_sub_id = 0;
    std::int32_t ui_show = 0;
    std::string open_cost_type;
    std::int32_t open_cost_value = 0;
    std::int32_t open_vip_rank = 0;
    std::int32_t newshop_index = 0;
    std::string icon_id;
    std::string data_name;
    std::int32_t common_grade = 0;
    std::string cost_type;
    std::int32_t cost_value = 0;
    /// Declared but carried neither by the source nor by the file: always empty.
    std::string desc;

    VH_FIELDS(AlchemyDB, VH_FIELD(alchemy_id), VH_FIELD(alchemy_sub_id), VH_FIELD(ui_show),
              VH_FIELD(open_cost_type), VH_FIELD(open_cost_value), VH_FIELD(open_vip_rank),
              VH_FIELD(newshop_index), VH_FIELD(icon_id), VH_FIELD(data_name), VH_FIELD(common_grade),
              VH_FIELD(cost_type), VH_FIELD(cost_value), VH_FIELD(desc, data::NotInFile()))
};

using AlchemyDBSerializer = data::RecordSerializer<AlchemyDB>;

namespace table {

/// "AlchemyDB": keyed by `GameData::GetKeyAlchemyDB` of the slot and sub-slot.
struct AlchemyDB {
    using Record = ::AlchemyDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static std::string Key(const Record& r);
};

} // namespace table

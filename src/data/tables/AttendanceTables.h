#pragma once
// Daily attendance sheets and the rewards for accumulated attendance days.

#include "data/Table.h"

#include <cstdint>
#include <string>

/// Reward for a number of accumulated attendance days (file "AccumulateData").
struct AccumulateDB {
    std::int32_t target_day = 0;
    std::string item_type;
    std::int32_t item_count = 0;

    VH_FIELDS(AccumulateDB, VH_FIELD(target_day), VH_FIELD(item_type), VH_FIELD(item_count))
};

/// One day of an attendance sheet (file "AttendanceData").
struct AttendanceDB {
    std::int32_t attend_group = 0;
    std::int32_t attend_day = 0;
    std::string item_type;
    std::int32_t item_count = 0;
    std::int32_t vip_rank = 0;

    VH_FIELDS(AttendanceDB, VH_FIELD(attend_group), VH_FIELD(attend_day),
              VH_FIELD(item_type, data::Column("item_type_1")),
              VH_FIELD(item_count, data::Column("item_count_1")), VH_FIELD(vip_rank))
};

using AccumulateDBSerializer = data::RecordSerializer<AccumulateDB>;
using AttendanceDBSerializer = data::RecordSerializer<AttendanceDB>;

namespace table {

struct AccumulateData {
    using Record = ::AccumulateDB;
    static constexpr data::TableKind kKind = data::TableKind::List;
};

struct AttendanceData {
    using Record = ::AttendanceDB;
    static constexpr data::TableKind kKind = data::TableKind::List;
};

} // namespace table

#pragma once
// Records of the relic tables: relics and their levels, collection relics, vehicle relics.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// One relic level (key: the base id for level 1, "{base}_{level:D3}" above).
struct RelicDB {
    std::string relic_id;
    std::string data_name;
    std::string icon_id;
    int32_t active_flag = 0;
    int32_t refund_flag = 0;
    std::string refund_target;
    std::string target_class;
    std::string target_type;
    std::string target_value;
    std::string target_value_ex;
    int64_t target_count = 0;
    std::string active_cost_type;
    int64_t active_cost = 0;
    int32_t duration_value = 0;
    float power_value = 0;
    float power_value_2 = 0;
    float power_value_3 = 0;
    int32_t enable_flag = 0;
    std::string get_data_desc;
    std::string relic_data_desc;
    std::string skill_index_cooltime;
    std::string skill_index_ui;
    VH_FIELDS(RelicDB, VH_FIELD(relic_id), VH_FIELD(data_name), VH_FIELD(icon_id), VH_FIELD(active_flag),
              VH_FIELD(refund_flag), VH_FIELD(refund_target), VH_FIELD(target_class), VH_FIELD(target_type),
              VH_FIELD(target_value), VH_FIELD(target_value_ex), VH_FIELD(target_count),
              VH_FIELD(active_cost_type), VH_FIELD(active_cost), VH_FIELD(duration_value),
              VH_FIELD(power_value), VH_FIELD(power_value_2), VH_FIELD(power_value_3), VH_FIELD(enable_flag),
              VH_FIELD(get_data_desc), VH_FIELD(relic_data_desc), VH_FIELD(skill_index_cooltime),
              VH_FIELD(skill_index_ui))
};

/// What one collection relic counts and the options it grants per counted unit (key `relic_id`).
struct RelicCollectionDB {
    std::string relic_id;
    std::string count_type;
    int32_t count_grade = 0;
    std::vector<int32_t> option_index = std::vector<int32_t>(4);
    std::vector<float> option_value = std::vector<float>(4);
    VH_FIELDS(RelicCollectionDB, VH_FIELD(relic_id), VH_FIELD(count_type), VH_FIELD(count_grade),
              VH_FIELD(option_index), VH_FIELD(option_value))
};

/// Options a vehicle relic grants per owned vehicle of one type (key "type_rank").
struct RelicVehicleDB {
    int32_t vehicle_type = 0;
    int32_t vehicle_rank = 0;
    std::vector<int32_t> option_index = std::vector<int32_t>(3);
    std::vector<float> option_value = std::vector<float>(3);
    VH_FIELDS(RelicVehicleDB, VH_FIELD(vehicle_type), VH_FIELD(vehicle_rank), VH_FIELD(option_index),
              VH_FIELD(option_value))
};

using RelicDBSerializer = data::RecordSerializer<RelicDB>;
using RelicCollectionDBSerializer = data::RecordSerializer<RelicCollectionDB>;
using RelicVehicleDBSerializer = data::RecordSerializer<RelicVehicleDB>;

namespace table {

/// The id of a relic level: the base id for level 1 (and below), else the base id, "_"
/// and the level in at least three digits ("R_1001_012").
[[nodiscard]] std::string RelicLevelId(std::string_view baseId, std::int32_t level);

/// "RelicData": relic levels by `relic_id`.
struct RelicData {
    using Record = RelicDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "relic_id";
    static std::string Key(const Record& r) { return r.relic_id; }
};

/// "RelicCollectionDB": collection relics by `relic_id`.
struct RelicCollectionDB {
    using Record = ::RelicCollectionDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "relic_id";
    static std::string Key(const Record& r) { return r.relic_id; }
};

/// "RelicVehicleDB": key vehicle type "_" rank.
struct RelicVehicleDB {
    using Record = ::RelicVehicleDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static std::string Key(const Record& r) { return JoinKey(r.vehicle_type, r.vehicle_rank); }
};

} // namespace table

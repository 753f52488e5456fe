#pragma once
// Records of the vehicle and equipment power-up tables.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>

/// One vehicle the hero can ride (key `vehicle_id`).
struct VehicleDB {
    std::string vehicle_id;
    std::string res_id;
    std::string icon_id;
    std::string vehicle_name;
    int32_t vehicle_type = 0; // -1 = not counted
    int32_t cost = 0;
    std::string cost_type;
    std::string passive_skill_id;
    std::string active_skill_id;
    std::string vehicle_desc;
    VH_FIELDS(VehicleDB, VH_FIELD(vehicle_id), VH_FIELD(res_id), VH_FIELD(icon_id), VH_FIELD(vehicle_name),
              VH_FIELD(vehicle_type), VH_FIELD(cost), VH_FIELD(cost_type), VH_FIELD(passive_skill_id),
              VH_FIELD(active_skill_id), VH_FIELD(vehicle_desc))
};

/// One power-up step of an item grade at one rebirth level (key "grade_level").
struct OdinPowerDB {
    int32_t common_grade = 0;
    int32_t rebirth_level = 0;
    std::string cost_type;
    int32_t cost_value = 0;
    int32_t success_rate = 0;
    int32_t success_down_rate = 0;
    int32_t fail_rate = 0;
    VH_FIELDS(OdinPowerDB, VH_FIELD(common_grade), VH_FIELD(rebirth_level), VH_FIELD(cost_type),
              VH_FIELD(cost_value), VH_FIELD(success_rate), VH_FIELD(success_down_rate), VH_FIELD(fail_rate))
};

using VehicleDBSerializer = data::RecordSerializer<VehicleDB>;
using OdinPowerDBSerializer = data::RecordSerializer<OdinPowerDB>;

namespace table {

/// "VehicleData": vehicles by `vehicle_id`; a repeated id keeps the first row (engine debug log).
struct VehicleData {
    using Record = VehicleDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "vehicle_id";
    static std::string Key(const Record& r) { return r.vehicle_id; }
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        return KeepFirstAndLog(DuplicateLog::Engine, "SetVehicleData() - exist key : ", key);
    }
};

/// "OdinPowerData": key grade "_" rebirth level; a repeated key keeps the first row (debug logger).
struct OdinPowerData {
    using Record = OdinPowerDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static std::string Key(const Record& r) { return JoinKey(r.common_grade, r.rebirth_level); }
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        return KeepFirstAndLog(DuplicateLog::DebugR, "SetOdinPowerData() - exist key:", key);
    }
};

} // namespace table

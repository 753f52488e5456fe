#pragma once
// Records of the equipment tables: enhancement levels, sets, item kinds, reforge costs and slot locks.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// One enhancement level of one item grade (key "level_grade").
struct NewEquipEnhanceDB {
    int32_t item_level = 0;
    int32_t common_grade = 0;
    int32_t success_rate = 0;
    int32_t fail_rate = 0;
    std::vector<int32_t> equip_point = std::vector<int32_t>(3); // by star rarity, place 1 = rarity 0 and 1
    std::vector<int32_t> stat_rate = std::vector<int32_t>(9);   // by E_EquipType 0..8
    std::vector<std::string> cost_type_list = std::vector<std::string>(2);
    std::vector<int32_t> cost_list = std::vector<int32_t>(2);
    int32_t fail_point = 0;
    int32_t fail_point_max = 0;

    /// Hero points of an item of star rarity r at this level: place r (1-based), rarity 0
    /// reading place 1; 0 for a rarity the row has no place for.
    [[nodiscard]] int32_t GetEquipPoint(int32_t rarity) const {
        return table::PlaceOr(equip_point, rarity < 1 ? 0 : rarity - 1, 0);
    }
    /// Percent of the scaled main value at this level for an equipment type (0 to 8);
    /// 100 (unchanged) for a type the row has no place for.
    [[nodiscard]] int32_t GetStatRate(int32_t equipType) const {
        return table::PlaceOr(stat_rate, equipType, 100);
    }

    VH_FIELDS(NewEquipEnhanceDB, VH_FIELD(item_level), VH_FIELD(common_grade), VH_FIELD(success_rate),
              VH_FIELD(fail_rate), VH_FIELD(equip_point, data::Columns("equip_point_{}")),
              VH_FIELD(stat_rate, data::NoColumn()), VH_FIELD(cost_type_list, data::Columns("cost_type_{}")),
              VH_FIELD(cost_list, data::Columns("cost_{}")), VH_FIELD(fail_point), VH_FIELD(fail_point_max))
};

/// One equipment set: five steps of two stat options each (key `EquipSetId`).
struct EquipSetDB {
    std::string EquipSetId;
    int32_t EquipSingle = 0;                            // not carried by the file
    std::string weapon_id;                              // not carried by the file
    std::string sub_id;                                 // not carried by the file
    std::string helm_id;                                // not carried by the file
    std::string armor_id;                               // not carried by the file
    data::Grid<int32_t> set_option_type{5, 2};          // [step 0..4][option 0..1], -1 none
    data::Grid<std::string> set_option_value_min{5, 2}; // same cells
    data::Grid<std::string> set_option_value_max{5, 2};
    data::Grid<std::string> set_option_value{5, 2}; // "~" none
    std::string Desc;                               // not carried by the file
    VH_FIELDS(EquipSetDB, VH_FIELD(EquipSetId, data::Column("equip_setid")),
              VH_FIELD(EquipSingle, data::NotInFile()), VH_FIELD(weapon_id, data::NotInFile()),
              VH_FIELD(sub_id, data::NotInFile()), VH_FIELD(helm_id, data::NotInFile()),
              VH_FIELD(armor_id, data::NotInFile()), VH_FIELD(set_option_type, data::NoColumn()),
              VH_FIELD(set_option_value_min, data::NoColumn()),
              VH_FIELD(set_option_value_max, data::NoColumn()), VH_FIELD(set_option_value, data::NoColumn()),
              VH_FIELD(Desc, data::NotInFile()))
};

/// One equipment item kind (key `equip_id`).
struct EquipDB {
    std::string equip_id;
    std::string prefab_id;
    std::string res_id;
    std::string icon_id;
    int32_t common_grade = 0;
    int32_t item_type = 0;
    int32_t rarity = 0;
    int32_t pair_type = 0;
    int32_t weapon_type = 0;
    std::string clip_name;
    std::string data_name;
    std::string reward_category_1;
    std::string equip_setid;
    std::string effect_id;
    std::string idle_clip_name;
    std::string body_id;
    std::string muffler_id;
    int32_t dying_eye = 0;
    std::string headtail_id;
    float move_speed = 0;
    float dash_cooltime = 0;
    int32_t block_damage_rate = 0;
    int32_t option_index = 0;
    int32_t option_base_min = 0;
    int32_t option_base_max = 0;
    int32_t option_value_min = 0;
    int32_t option_value_max = 0;
    VH_FIELDS(EquipDB, VH_FIELD(equip_id), VH_FIELD(prefab_id), VH_FIELD(res_id), VH_FIELD(icon_id),
              VH_FIELD(common_grade), VH_FIELD(item_type), VH_FIELD(rarity), VH_FIELD(pair_type),
              VH_FIELD(weapon_type), VH_FIELD(clip_name), VH_FIELD(data_name), VH_FIELD(reward_category_1),
              VH_FIELD(equip_setid), VH_FIELD(effect_id), VH_FIELD(idle_clip_name), VH_FIELD(body_id),
              VH_FIELD(muffler_id), VH_FIELD(dying_eye), VH_FIELD(headtail_id), VH_FIELD(move_speed),
              VH_FIELD(dash_cooltime), VH_FIELD(block_damage_rate), VH_FIELD(option_index),
              VH_FIELD(option_base_min), VH_FIELD(option_base_max), VH_FIELD(option_value_min),
              VH_FIELD(option_value_max))
};

/// Cost of the n-th reforge of an item of one grade (key "grade_count").
struct EquipReforgeCostDB {
    int32_t common_grade = 0;
    int32_t reforge_count = 0;
    std::vector<std::string> cost_type = std::vector<std::string>(2);
    std::vector<int64_t> cost_value = std::vector<int64_t>(2);
    VH_FIELDS(EquipReforgeCostDB, VH_FIELD(common_grade), VH_FIELD(reforge_count), VH_FIELD(cost_type),
              VH_FIELD(cost_value))
};

/// Hero level that opens one equipment slot or companion party place (key type + index, no separator).
struct LockSlotDB {
    std::string LockType;
    int32_t LockIndex = 0;
    int32_t HeroLevel = 0;
    VH_FIELDS(LockSlotDB, VH_FIELD(LockType), VH_FIELD(LockIndex), VH_FIELD(HeroLevel))
};

using NewEquipEnhanceDBSerializer = data::RecordSerializer<NewEquipEnhanceDB>;
using EquipSetDBSerializer = data::RecordSerializer<EquipSetDB>;
using EquipDBSerializer = data::RecordSerializer<EquipDB>;
using EquipReforgeCostDBSerializer = data::RecordSerializer<EquipReforgeCostDB>;
using LockSlotDBSerializer = data::RecordSerializer<LockSlotDB>;

namespace table {

/// "NewEquipEnhanceData": key level "_" grade; a repeated key keeps the first row (debug logger).
struct NewEquipEnhanceData {
    using Record = NewEquipEnhanceDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static std::string Key(const Record& r) { return JoinKey(r.item_level, r.common_grade); }
    static void Finish(Record& r, const data::Row& row);
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        return KeepFirstAndLog(DuplicateLog::Debug, "SetNewEquipEnhanceData() - exist key:", key);
    }
};

/// "EquipSetData": key `EquipSetId`; the option grids come from the "set{s}_option..." columns.
struct EquipSetData {
    using Record = EquipSetDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "equip_setid";
    static std::string Key(const Record& r) { return r.EquipSetId; }
    static void Finish(Record& r, const data::Row& row);
};

/// "EquipDB": key `equip_id`; a repeated id keeps the first row (error log).
struct EquipDB {
    using Record = ::EquipDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "equip_id";
    static std::string Key(const Record& r) { return r.equip_id; }
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        return KeepFirstAndLog(DuplicateLog::Error, "중복키 : ", key);
    }
};

/// "EquipReforgeCostDB": key grade "_" reforge count.
struct EquipReforgeCostDB {
    using Record = ::EquipReforgeCostDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static std::string Key(const Record& r) { return JoinKey(r.common_grade, r.reforge_count); }
};

/// "LockSlotDB": key type followed by the index ("Equip3"); a repeated key keeps the first row (error log).
struct LockSlotDB {
    using Record = ::LockSlotDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static std::string Key(const Record& r) { return r.LockType + std::to_string(r.LockIndex); }
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        return KeepFirstAndLog(DuplicateLog::Error, "같은 LockSlotDB ID가 존재합니다. ", key);
    }
};

} // namespace table

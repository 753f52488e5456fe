#pragma once
// Records of the jewel tables: jewels, merge recipes and socket costs.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// One jewel: family, level and the option it gives in each equipment type (key `JewelID`).
struct JewelDB {
    std::string JewelID;
    int32_t Type = 0;
    int32_t Level = 0;
    std::string Name;
    float Value = 0; // never filled by the loader
    std::vector<int32_t> option_type = std::vector<int32_t>(9, -1);
    std::vector<int32_t> option_value = std::vector<int32_t>(9, -1);

    /// The option type the jewel gives in an item of an equipment type; -1 for a type
    /// without a place (a wing, 10, among them).
    [[nodiscard]] int32_t GetOptionType(int32_t equipType) const {
        return table::PlaceOr(option_type, equipType, -1);
    }
    /// The value of that option; -1 where there is none.
    [[nodiscard]] int32_t GetOptionValue(int32_t equipType) const {
        return table::PlaceOr(option_value, equipType, -1);
    }

    VH_FIELDS(JewelDB, VH_FIELD(JewelID, data::Column("jewel_id")),
              VH_FIELD(Type, data::Column("jewel_type")), VH_FIELD(Level, data::Column("jewel_level")),
              VH_FIELD(Name, data::Column("data_name")), VH_FIELD(Value, data::NoColumn()),
              VH_FIELD(option_type, data::NoColumn()), VH_FIELD(option_value, data::NoColumn()))
};

/// One merge recipe: how many of a jewel make one of the next (key `RecipeID`).
struct JewelMakeDB {
    std::string RecipeID;
    int32_t RecipeNum = 0;
    std::string MakeID;
    std::string CostType;
    int32_t Cost = 0;
    VH_FIELDS(JewelMakeDB, VH_FIELD(RecipeID, data::Column("recipe_id")),
              VH_FIELD(RecipeNum, data::Column("recipe_num")), VH_FIELD(MakeID, data::Column("make_id")),
              VH_FIELD(CostType, data::Column("cost_type")), VH_FIELD(Cost, data::Column("cost_value")))
};

/// Socket cost of one item grade (key `EquipGrade`); loaded and kept, read by nobody.
struct JewelHoleDB {
    int32_t EquipGrade = 0;
    std::string cost_type;
    int32_t cost_value = 0;
    VH_FIELDS(JewelHoleDB, VH_FIELD(EquipGrade, data::Column("equip_grade")), VH_FIELD(cost_type),
              VH_FIELD(cost_value))
};

using JewelDBSerializer = data::RecordSerializer<JewelDB>;
using JewelMakeDBSerializer = data::RecordSerializer<JewelMakeDB>;
using JewelHoleDBSerializer = data::RecordSerializer<JewelHoleDB>;

namespace table {

/// "JewelData": jewels by "jewel_id"; options from the "equip_k"/"option_k"/"option_value_k" triples.
struct JewelData {
    using Record = JewelDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "jewel_id";
    static std::string Key(const Record& r) { return r.JewelID; }
    static void Finish(Record& r, const data::Row& row);
};

/// "JewelMakeData": merge recipes by "recipe_id".
struct JewelMakeData {
    using Record = JewelMakeDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "recipe_id";
    static std::string Key(const Record& r) { return r.RecipeID; }
};

/// "JewelHoleData": socket costs by "equip_grade".
struct JewelHoleData {
    using Record = JewelHoleDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "equip_grade";
    static std::int32_t Key(const Record& r) { return r.EquipGrade; }
};

} // namespace table

#pragma once
// Records of the stat-option tables: option pools of costumes and option descriptions.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// One option pool of twenty places (key `option_table_index`).
struct OptionDB {
    int32_t option_table_index = 0;
    std::vector<int32_t> option = std::vector<int32_t>(20); // -1 empty place
    std::vector<int32_t> option_rate = std::vector<int32_t>(20);
    std::vector<int32_t> option_min = std::vector<int32_t>(20);
    std::vector<int32_t> option_max = std::vector<int32_t>(20);
    VH_FIELDS(OptionDB, VH_FIELD(option_table_index), VH_FIELD(option), VH_FIELD(option_rate),
              VH_FIELD(option_min), VH_FIELD(option_max))
};

/// Name and display formats of one stat-option type (key `option_id`).
struct OptionDescDB {
    int32_t option_id = 0;
    std::string option_name;
    std::string ui_format;
    std::string alchemy_ui_format;
    VH_FIELDS(OptionDescDB, VH_FIELD(option_id), VH_FIELD(option_name), VH_FIELD(ui_format),
              VH_FIELD(alchemy_ui_format))
};

using OptionDBSerializer = data::RecordSerializer<OptionDB>;
using OptionDescDBSerializer = data::RecordSerializer<OptionDescDB>;

namespace table {

/// "OptionData": option pools by `option_table_index`.
struct OptionData {
    using Record = OptionDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "option_table_index";
    static std::int32_t Key(const Record& r) { return r.option_table_index; }
};

/// "OptionDescDB": option names and formats by `option_id`.
struct OptionDescDB {
    using Record = ::OptionDescDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "option_id";
    static std::int32_t Key(const Record& r) { return r.option_id; }
};

} // namespace table

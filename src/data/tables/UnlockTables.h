#pragma once
// Lobby contents that open with the hero level or a cleared zone.

#include "data/Table.h"

#include <cstdint>
#include <string>

/// One lockable lobby content and the texts of its unlock notice.
struct OpenContentsDB {
    std::int32_t index = 0;
    std::string condition_type;
    std::int32_t condition_value = 0;
    std::int32_t unlock_ui_index = 0;
    std::string title_name;
    std::string desc_name;
    std::string interface_on;
    std::string talking_key;
    std::string message_unlock;

    VH_FIELDS(OpenContentsDB, VH_FIELD(index), VH_FIELD(condition_type), VH_FIELD(condition_value),
              VH_FIELD(unlock_ui_index), VH_FIELD(title_name), VH_FIELD(desc_name), VH_FIELD(interface_on),
              VH_FIELD(talking_key), VH_FIELD(message_unlock))
};

using OpenContentsDBSerializer = data::RecordSerializer<OpenContentsDB>;

namespace table {

struct OpenContentsDB {
    using Record = ::OpenContentsDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "index";
    static std::int32_t Key(const Record& r) { return r.index; }
};

} // namespace table

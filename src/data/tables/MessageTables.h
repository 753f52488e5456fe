#pragma once
// Texts of the server messages the lobby shows, and the nations of the profile.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// One server message text, a format with "{0}", "{1}", ... placeholders.
struct MessageDB {
    std::int32_t message_id = 0;
    std::string message_type;
    std::vector<std::int32_t> param = std::vector<std::int32_t>(5);
    std::string text;

    VH_FIELDS(MessageDB, VH_FIELD(message_id), VH_FIELD(message_type),
              VH_FIELD(param, data::Columns("param{}")), VH_FIELD(text))
};

/// A nation of the profile's nation picker.
struct NationDB {
    std::string nation_id;
    std::string nation_name;
    std::int32_t activated = 0;

    VH_FIELDS(NationDB, VH_FIELD(nation_id), VH_FIELD(nation_name), VH_FIELD(activated))
};

using MessageDBSerializer = data::RecordSerializer<MessageDB>;
using NationDBSerializer = data::RecordSerializer<NationDB>;

namespace table {

struct MessageDB {
    using Record = ::MessageDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "message_id";
    static std::int32_t Key(const Record& r) { return r.message_id; }
};

struct NationDB {
    using Record = ::NationDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "nation_id";
    static std::string Key(const Record& r) { return r.nation_id; }
};

} // namespace table

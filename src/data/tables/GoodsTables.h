#pragma once
// Records of the goods tables: code names (money kinds and other codes) and materials.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>

/// Display name, sprite and widget index of one code; the key is kept by the map only.
struct ConvertNameDB {
    std::string name;
    std::string sprite_name;
    int32_t ui_index = 0;
    VH_FIELDS(ConvertNameDB, VH_FIELD(name), VH_FIELD(sprite_name), VH_FIELD(ui_index))
};

/// Icon, name, holding cap and texts of one money or material kind (key `item_id`).
struct MatInfoDB {
    std::string item_id;
    std::string icon_id;
    std::string data_name;
    int64_t max_count = 0; // 0 = no cap
    int32_t tab_type = 0;
    std::string mat_type;
    std::string data_desc_1;
    std::string data_desc_2;
    std::string data_desc_3;
    VH_FIELDS(MatInfoDB, VH_FIELD(item_id), VH_FIELD(icon_id), VH_FIELD(data_name), VH_FIELD(max_count),
              VH_FIELD(tab_type), VH_FIELD(mat_type), VH_FIELD(data_desc_1), VH_FIELD(data_desc_2),
              VH_FIELD(data_desc_3))
};

using ConvertNameDBSerializer = data::RecordSerializer<ConvertNameDB>;
using MatInfoDBSerializer = data::RecordSerializer<MatInfoDB>;

namespace table {

/// "ConvertNameDB": code names under the column "key", which the record does not hold.
struct ConvertNameDB {
    using Record = ::ConvertNameDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "key";
    static std::string Key(const Record&, const data::Row& row);
};

/// "MatInfoData": money and material kinds by `item_id`.
struct MatInfoData {
    using Record = MatInfoDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "item_id";
    static std::string Key(const Record& r) { return r.item_id; }
};

} // namespace table

#pragma once
// Records of the costume and appearance tables: costumes, costume shop, custom motions, backgrounds.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// One costume (key `avatar_id`).
struct AvatarDB {
    std::string avatar_id;
    std::string res_id;
    std::string icon_id;
    int32_t item_type = 0;
    int32_t pair_type = 0;
    std::string clip_name;
    std::string data_name;
    std::string collection_set_id;
    int32_t used_flag = 0;
    std::string effect_id;
    std::string effect_id2;
    std::string idle_clip_name;
    std::string body_id;
    std::string muffler_id;
    int32_t dying_eye = 0;
    std::string headtail_id;
    std::string wing_id;
    int32_t wing_shader = 0;
    std::string backdeco_id;
    int32_t backdeco_shader = 0;
    int32_t avatar_rank = 0;
    int32_t fixed_effect = 0;
    int32_t effect_power = 0;
    int32_t option_table_index = 0;
    VH_FIELDS(AvatarDB, VH_FIELD(avatar_id), VH_FIELD(res_id), VH_FIELD(icon_id), VH_FIELD(item_type),
              VH_FIELD(pair_type), VH_FIELD(clip_name), VH_FIELD(data_name), VH_FIELD(collection_set_id),
              VH_FIELD(used_flag), VH_FIELD(effect_id), VH_FIELD(effect_id2), VH_FIELD(idle_clip_name),
              VH_FIELD(body_id), VH_FIELD(muffler_id), VH_FIELD(dying_eye), VH_FIELD(headtail_id),
              VH_FIELD(wing_id), VH_FIELD(wing_shader), VH_FIELD(backdeco_id), VH_FIELD(backdeco_shader),
              VH_FIELD(avatar_rank), VH_FIELD(fixed_effect), VH_FIELD(effect_power),
              VH_FIELD(option_table_index))
};

/// One row of the costume shop, in table order.
struct AvatarShopDB {
    int32_t avatarshop_id = 0;
    int32_t ui_show = 0;
    int32_t sale_type = 0;
    std::string avatar_id_list;
    std::string res_id;
    std::string data_name;
    std::string sell_type;
    int32_t discount = 0;
    std::string cost_type;
    int32_t cost_value = 0;
    float reserved_11 = 0; // carried by the file, read by nobody
    std::string reserved_12;
    std::string reserved_13;
    std::string reserved_14;
    std::string bonus_avatar;
    std::vector<std::string> bonus_type = std::vector<std::string>(3);
    std::vector<int64_t> bonus_value = std::vector<int64_t>(3);
    VH_FIELDS(AvatarShopDB, VH_FIELD(avatarshop_id), VH_FIELD(ui_show), VH_FIELD(sale_type),
              VH_FIELD(avatar_id_list), VH_FIELD(res_id), VH_FIELD(data_name), VH_FIELD(sell_type),
              VH_FIELD(discount), VH_FIELD(cost_type), VH_FIELD(cost_value), VH_FIELD(reserved_11),
              VH_FIELD(reserved_12), VH_FIELD(reserved_13), VH_FIELD(reserved_14), VH_FIELD(bonus_avatar),
              VH_FIELD(bonus_type), VH_FIELD(bonus_value, data::NoColumn()))
};

/// One idle or move motion the hero may choose, by weapon pairing.
struct CustomMotionDB {
    int32_t heroClass = 0;
    std::string clip_name;
    std::string clip_type;
    VH_FIELDS(CustomMotionDB, VH_FIELD(heroClass, data::Column("hero_class")), VH_FIELD(clip_name),
              VH_FIELD(clip_type))
};

/// Colouring of the battle background of one chapter (key `Chapter`).
struct BackgroundColorDB {
    std::string Chapter;
    std::string TopColor;
    std::string Tile;
    float Hue = 0;
    float Saturation = 0;
    float Value = 0;
    VH_FIELDS(BackgroundColorDB, VH_FIELD(Chapter), VH_FIELD(TopColor), VH_FIELD(Tile), VH_FIELD(Hue),
              VH_FIELD(Saturation), VH_FIELD(Value))
};

using AvatarDBSerializer = data::RecordSerializer<AvatarDB>;
using AvatarShopDBSerializer = data::RecordSerializer<AvatarShopDB>;
using CustomMotionDBSerializer = data::RecordSerializer<CustomMotionDB>;
using BackgroundColorDBSerializer = data::RecordSerializer<BackgroundColorDB>;

namespace table {

/// "AvatarDB": costumes by `avatar_id`; a repeated id keeps the first row (error log).
struct AvatarDB {
    using Record = ::AvatarDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "avatar_id";
    static std::string Key(const Record& r) { return r.avatar_id; }
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        return KeepFirstAndLog(DuplicateLog::Error, "중복키 : ", key);
    }
};

/// "AvatarShopData": every shop row in order; bonus amounts are 32-bit cells widened to 64 bits.
struct AvatarShopData {
    using Record = AvatarShopDB;
    static constexpr data::TableKind kKind = data::TableKind::List;
    static void Finish(Record& r, const data::Row& row);
};

/// "CustomMotionDB": every motion in order.
struct CustomMotionDB {
    using Record = ::CustomMotionDB;
    static constexpr data::TableKind kKind = data::TableKind::List;
};

/// "BackgroundColorDB": background colouring by `Chapter`.
struct BackgroundColorDB {
    using Record = ::BackgroundColorDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "Chapter";
    static std::string Key(const Record& r) { return r.Chapter; }
};

} // namespace table

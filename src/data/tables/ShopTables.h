/*
 * Describes how rows of shop data are laid out and keyed once loaded. A table has two halves: a
 * record whose VH_FIELDS list ties members to source columns, and a descriptor in namespace table
 * that names the record, the container kind and, for maps, the key. Offers are keyed by number and
 * packages by text, while banners form a keyless list. GameData finds offers by newshop_index, or
 * by a substring of data_ref, and packages by goods_id.
 */
#pragma once
// Shop offers, the contents of package offers, package banners and the coupon
// reward record.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameType {
/// Shop tabs (`NewShopDB::tab_index`).
enum class E_ShopTab : std::int32_t {
    // NewShopDB::tab_index is a plain int32_t, so a row can hold a number with no enumerator here,
    // and comparing the two needs a cast. The numbers are data values: renumbering an entry would
    // move existing rows to another tab. They are not contiguous (9 is followed by 99), so they
    // cannot serve directly as dense array positions.
    NONE = 0,
    PACKAGE = 1,
    USER_QUEST_POINT = 2,
    PREMIUM = 3,
    JEWEL = 4,
    GOLD = 5,
    ORACLE = 6,
    VIP = 7,
    RESMELTING = 8,
    GUILD = 9,
    BEGINNER_PACKAGE = 99,
    ALCHEMY = 100,
    FRIEND = 101,
};
} // namespace GameType

/// One shop offer (file "NewShopData").
struct NewShopDB {
    std::int32_t newshop_index = 0;
    std::string data_name;
    std::int32_t tab_index = 0;
    std::int32_t default_view = 0;
    std::int32_t ui_icon_index = 0;
    std::int32_t ui_item_view = 0;
    std::string ui_prefab_name;
    std::string ui_sub_popup_type;
    std::int32_t multi_base = 0;
    std::string cost_type;
    std::int32_t cost_value = 0;
    std::int32_t cost_original = 0;
    // Six reserved places of the file layout; the sources have no columns for
    // them and nothing reads them.
    float reserve_float_1 = 0;
    float reserve_float_2 = 0;
    std::string reserve_text_1;
    std::string reserve_text_2;
    std::string reserve_text_3;
    std::string reserve_text_4;
    std::string event_type;
    std::int32_t event_value = 0;
    std::string data_desc;
    std::string item_id;
    std::int32_t item_count = 0;
    std::vector<std::string> reward_id = std::vector<std::string>(4);
    // The parentheses matter: (4) makes four zeros, while {4} would make a single element of value
    // 4.
    std::vector<std::int32_t> reward_count = std::vector<std::int32_t>(4);
    // GetNewShopDBByRefContains searches this text by substring, so a value that contains another
    // offer's reference can be found in its stead.
    std::string data_ref;
    std::int64_t month_period = 0;
    std::vector<std::string> data_text = std::vector<std::string>(2);
    std::string data_dum;
    std::int32_t special_count = 0;
    std::string special_reward_id;
    std::int32_t special_reward_count = 0;

    // The reserved members stay in this list although no column feeds them, because they hold
    // places in the file layout.
    VH_FIELDS(NewShopDB, VH_FIELD(newshop_index), VH_FIELD(data_name), VH_FIELD(tab_index),
              VH_FIELD(default_view), VH_FIELD(ui_icon_index), VH_FIELD(ui_item_view),
              VH_FIELD(ui_prefab_name), VH_FIELD(ui_sub_popup_type), VH_FIELD(multi_base),
              VH_FIELD(cost_type), VH_FIELD(cost_value), VH_FIELD(cost_original),
              VH_FIELD(reserve_float_1, data::NoColumn()), VH_FIELD(reserve_float_2, data::NoColumn()),
              VH_FIELD(reserve_text_1, data::NoColumn()), VH_FIELD(reserve_text_2, data::NoColumn()),
              VH_FIELD(reserve_text_3, data::NoColumn()), VH_FIELD(reserve_text_4, data::NoColumn()),
              VH_FIELD(event_type), VH_FIELD(event_value), VH_FIELD(data_desc), VH_FIELD(item_id),
              VH_FIELD(item_count), VH_FIELD(reward_id), VH_FIELD(reward_count), VH_FIELD(data_ref),
              VH_FIELD(month_period), VH_FIELD(data_text), VH_FIELD(data_dum), VH_FIELD(special_count),
              VH_FIELD(special_reward_id), VH_FIELD(special_reward_count))
};

/// What one purchase of a package offer hands out (file "PackageData").
struct PackageDB {
    std::string GoodsId;
    std::string Name;
    std::int32_t Cost = 0;
    std::vector<std::string> Item = std::vector<std::string>(5);
    // Runs parallel to Item: both have five places, filled from item_type_{} and item_count_{}
    // with the same numbering. Counts here are 64-bit, unlike RewardCount, so narrowing them to
    // int32_t can lose large amounts.
    std::vector<std::int64_t> ItemCount = std::vector<std::int64_t>(5);
    std::vector<std::string> Reward = std::vector<std::string>(2);
    std::vector<std::int32_t> RewardCount = std::vector<std::int32_t>(2);
    std::string Event;
    std::int32_t EventCount = 0;

    // Member names differ from the column names, so the mapping is spelled out; renaming a member
    // leaves the data columns untouched.
    VH_FIELDS(PackageDB, VH_FIELD(GoodsId, data::Column("goods_id")),
              VH_FIELD(Name, data::Column("data_name")), VH_FIELD(Cost, data::Column("cost_value")),
              VH_FIELD(Item, data::Columns("item_type_{}")),
              VH_FIELD(ItemCount, data::Columns("item_count_{}")),
              VH_FIELD(Reward, data::Columns("reward_id_{}")),
              VH_FIELD(RewardCount, data::Columns("reward_count_{}")),
              VH_FIELD(Event, data::Column("event_id")), VH_FIELD(EventCount, data::Column("event_count")))
};

/// A package banner entry (file "PackageUIData").
struct PackageUIDB {
    std::string Icon;
    std::string LinkPosition;

    VH_FIELDS(PackageUIDB, VH_FIELD(Icon, data::Column("icon_id")),
              VH_FIELD(LinkPosition, data::Column("link_position")))
};

/// A coupon reward; it has a serialiser but no table.
struct CouponDB {
    std::int32_t coupon_id = 0;
    std::string mail_title;
    std::string mail_content;
    std::int32_t mail_expire = 0;
    std::string reward_id;
    std::int32_t reward_amount = 0;

    VH_FIELDS(CouponDB, VH_FIELD(coupon_id), VH_FIELD(mail_title), VH_FIELD(mail_content),
              VH_FIELD(mail_expire), VH_FIELD(reward_id), VH_FIELD(reward_amount))
};

using NewShopDBSerializer = data::RecordSerializer<NewShopDB>;
using PackageDBSerializer = data::RecordSerializer<PackageDB>;
using PackageUIDBSerializer = data::RecordSerializer<PackageUIDB>;
using CouponDBSerializer = data::RecordSerializer<CouponDB>;

namespace table {

struct NewShopData {
    using Record = ::NewShopDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "newshop_index";
    static std::int32_t Key(const Record& r) { return r.newshop_index; }
};

struct PackageData {
    using Record = ::PackageDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    // This is the column's name in the data, not the member name GoodsId that Key reads; the two
    // must keep meaning the same field.
    static constexpr std::string_view kKeyColumn = "goods_id";
    static std::string Key(const Record& r) { return r.GoodsId; }
};

struct PackageUIData {
    using Record = ::PackageUIDB;
    // A list has no key, which is why neither kKeyColumn nor Key is declared.
    static constexpr data::TableKind kKind = data::TableKind::List;
};

} // namespace table

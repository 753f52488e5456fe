/*
 * Holds the server's answers to item actions such as equipping, enhancing, reforging and setting
 * jewels. The structs are plain data without methods; each is followed by its VH_WIRE_DECLARE, and
 * the matching VH_WIRE_RECORD lists its members. Item lists, goods data and the user option are
 * std::optional and must be tested before they are dereferenced, while numbers start at 0 and
 * texts start empty. A new member needs an entry in the field list too.
 */
#pragma once
// The reply records of the requests of net/ItemRequests.h, in the order the
// replies declare them; their field lists are in ItemRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_ITEM_EQUIP_USER_ITEM {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_ITEM_EQUIP_USER_ITEM)

struct T_WEB_ITEM_ENHANCE_USER_ITEM {
    // A single text here; the level variant below uses the same name for a list of texts, so code
    // written for one reply does not fit the other.
    std::string result;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_ENHANCE_USER_ITEM)

struct T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL {
    // Not optional, so a list that was never filled looks the same as a list without entries.
    std::vector<std::string> result;
    std::string stop;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL)

struct T_WEB_ITEM_OPEN_JEWEL_SLOT {
    int request_jewel_slot_index = 0;
    // Starts at 0, so a 0 alone does not show that the reply set it.
    int open_result = 0;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_OPEN_JEWEL_SLOT)

struct T_WEB_ITEM_LOCK_ITEM {
    int request_lock_flag = 0;
    // Item uids are 64 bits wide in these records; an int ends at 2147483647 and would cut a
    // larger uid.
    std::int64_t item_uid = 0;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
};
VH_WIRE_DECLARE(T_WEB_ITEM_LOCK_ITEM)

struct T_WEB_ITEM_DISASSEMBLE_ITEM {
    // Uids instead of item records: this reply has no tbl_user_item_list, so the numbers are what
    // identifies the items concerned.
    std::vector<std::int64_t> del_item_uid;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_DISASSEMBLE_ITEM)

struct T_WEB_ITEM_REFORGE_ITEM {
    std::int64_t reforge_item_uid = 0;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_REFORGE_ITEM)

struct T_WEB_ITEM_REFORGE_ITEM_APPLY {
    std::int64_t reforge_item_uid = 0;
    int recover_flag = 0;
    // The updated items come without goods_data here, unlike in T_WEB_ITEM_REFORGE_ITEM.
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
};
VH_WIRE_DECLARE(T_WEB_ITEM_REFORGE_ITEM_APPLY)

struct T_WEB_ITEM_EQUIP_JEWEL {
    std::int64_t item_uid = 0;
    // The jewel is named by a text, the item and the slot by numbers. The unequip reply has no
    // jewel id, so there the item and slot have to be enough.
    std::string request_jewel_id;
    int request_jewel_slot = 0;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_EQUIP_JEWEL)

struct T_WEB_ITEM_UNEQUIP_JEWEL {
    std::int64_t item_uid = 0;
    int request_jewel_slot = 0;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_UNEQUIP_JEWEL)

struct T_WEB_ITEM_RECOVERY_ITEM {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_RECOVERY_ITEM)

struct T_WEB_ITEM_SELL_JEWEL {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_SELL_JEWEL)

struct T_WEB_ITEM_RETRANS_USER_ITEM {
    std::string result;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_RETRANS_USER_ITEM)

struct T_WEB_ITEM_REBIRTH_USER_ITEM {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_REBIRTH_USER_ITEM)

struct T_WEB_ITEM_SET_REFORGE_USER_ITEM {
    // Two states to keep apart: has_value() is false when no list was set, while a present vector
    // of size 0 is a list without items.
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ITEM_SET_REFORGE_USER_ITEM)

struct T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM {
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    int new_reforge_confirm_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM)

struct T_WEB_ODIN_SHARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ODIN_SHARD)

struct T_WEB_ODIN_JEWEL_MAKE {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ODIN_JEWEL_MAKE)

struct T_WEB_ODIN_POWER {
    std::int64_t source_uid = 0;
    std::int64_t target_uid = 0;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    // Last in the struct and in the field list, whereas the enhance replies put result first.
    std::string result;
};
VH_WIRE_DECLARE(T_WEB_ODIN_POWER)

struct T_WEB_ODIN_CREATE {
    std::string recipe_id;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ODIN_CREATE)

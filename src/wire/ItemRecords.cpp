// The field lists of the records of wire/ItemRecords.h, which fix their JSON.
#include "wire/ItemRecords.h"

#include "wire/Wire.h"

// Ties each item reply struct to the members that make up its JSON, with one VH_WIRE_RECORD per
// struct in the order of the header. The arguments after the type are identifiers of members of
// that struct, so a member renamed in the header has to be renamed here as well. A member added to
// a struct but not to its list is no part of the JSON and keeps its initial value. The lists
// follow the declaration order, for example result, stop, tbl_user_item_list, goods_data for
// T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL.
VH_WIRE_RECORD(T_WEB_ITEM_EQUIP_USER_ITEM, tbl_user_option)

VH_WIRE_RECORD(T_WEB_ITEM_ENHANCE_USER_ITEM, result, tbl_user_item_list, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL, result, stop, tbl_user_item_list, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_OPEN_JEWEL_SLOT, request_jewel_slot_index, open_result, tbl_user_item_list,
               goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_LOCK_ITEM, request_lock_flag, item_uid, tbl_user_item_list)

VH_WIRE_RECORD(T_WEB_ITEM_DISASSEMBLE_ITEM, del_item_uid, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_REFORGE_ITEM, reforge_item_uid, tbl_user_item_list, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_REFORGE_ITEM_APPLY, reforge_item_uid, recover_flag, tbl_user_item_list)

VH_WIRE_RECORD(T_WEB_ITEM_EQUIP_JEWEL, item_uid, request_jewel_id, request_jewel_slot, tbl_user_item_list,
               goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_UNEQUIP_JEWEL, item_uid, request_jewel_slot, tbl_user_item_list, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_RECOVERY_ITEM, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_SELL_JEWEL, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_RETRANS_USER_ITEM, result, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_REBIRTH_USER_ITEM, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_SET_REFORGE_USER_ITEM, tbl_user_item_list, goods_data)

VH_WIRE_RECORD(T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM, tbl_user_item_list, goods_data, new_reforge_confirm_flag)

VH_WIRE_RECORD(T_WEB_ODIN_SHARD, goods_data)

VH_WIRE_RECORD(T_WEB_ODIN_JEWEL_MAKE, goods_data)

VH_WIRE_RECORD(T_WEB_ODIN_POWER, source_uid, target_uid, tbl_user_item_list, goods_data, result)

VH_WIRE_RECORD(T_WEB_ODIN_CREATE, recipe_id, goods_data)

// The field lists of the records of wire/FriendRecords.h, which fix their JSON.
#include "wire/FriendRecords.h"

#include "wire/Wire.h"

VH_WIRE_RECORD(T_WEB_USER_FRIEND_ADVENTURE_SLOT, adventure_id, adventure_state, start_datetime, end_datetime,
               add_cost_count, success_rate, equip_friend_uid_1, equip_friend_uid_2, equip_friend_uid_3,
               equip_friend_uid_4)

VH_WIRE_RECORD(T_WEB_USER_FRIEND_ADVENTURE, user_index, slot_data, next_free_refresh_time,
               next_reset_refresh_time, refresh_count)

VH_WIRE_RECORD(T_WEB_FRIEND_GET_USER_FIRENDLIST, tbl_user_friend_list)

VH_WIRE_RECORD(T_WEB_FRIEND_DISASSEMBLE, friend_list, goods_data)

VH_WIRE_RECORD(T_WEB_FRIEND_UNPARTY_ALL, tbl_user_option)

VH_WIRE_RECORD(T_WEB_FRIEND_SET_EQUIP, tbl_user_option)

VH_WIRE_RECORD(T_WEB_FRIEND_UP, tbl_user_friend_list, goods_data, delete_friend_uid_array)

VH_WIRE_RECORD(T_WEB_FRIEND_REFRESH_PUB, tbl_user)

VH_WIRE_RECORD(T_WEB_FRIEND_BUY_PUB, goods_data)

VH_WIRE_RECORD(T_WEB_FRIEND_GET_PUB_VIP_REWARD, goods_data)

VH_WIRE_RECORD(T_WEB_FRIEND_REBIRTH_USER_FRIEND, goods_data)

VH_WIRE_RECORD(T_WEB_FRIEND_SET_REFORGE_USER_FRIEND, tbl_user_friend_list, goods_data)

VH_WIRE_RECORD(T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND, tbl_user_friend_list, new_reforge_confirm_flag)

VH_WIRE_RECORD(T_WEB_PARTY_GET_USER_PARTYLIST, tbl_user_party_list)

VH_WIRE_RECORD(T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE, tbl_user_friend_adventure)

VH_WIRE_RECORD(T_WEB_FRIEND_ADVENTURE_REFRESH_FIREND_ADVENTURE, tbl_user_friend_adventure, goods_data)

VH_WIRE_RECORD(T_WEB_FRIEND_ADVENTURE_ENTER_FIREND_ADVENTURE, tbl_user_friend_adventure, goods_data)

VH_WIRE_RECORD(T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE, tbl_user_friend_adventure, goods_data,
               is_clear)

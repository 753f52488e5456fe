// The field lists of the records of wire/AvatarRecords.h, which fix their JSON.
#include "wire/AvatarRecords.h"

#include "wire/Wire.h"

VH_WIRE_RECORD(T_WEB_USER_AVATAR_OPTION, user_index, option_uid, option_type, avatar_option_list)

VH_WIRE_RECORD(T_WEB_AVATAR_EQUIP_USER_AVATAR, tbl_user_option)

VH_WIRE_RECORD(T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR, goods_data, tbl_server_event_add_goods_list)

VH_WIRE_RECORD(T_WEB_AVATAR_EXTRACT_MAGIC_OPTION, tbl_user_avatar_option_list, goods_data)

VH_WIRE_RECORD(T_WEB_AVATAR_EQUIP_AVATAR_OPTION, delete_option_uid, tbl_user_avatar_list)

VH_WIRE_RECORD(T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION, delete_option_uid, goods_data)

VH_WIRE_RECORD(T_WEB_AVATAR_SHAPE_TRANS_AVATAR, tbl_user_avatar_list)

VH_WIRE_RECORD(T_WEB_VEHICLE_VEHICLE_EQUIP, tbl_user_option)

VH_WIRE_RECORD(T_WEB_VEHICLE_VEHICLE_BUY, tbl_user_vehicle_list, goods_data)

VH_WIRE_RECORD(T_WEB_SHAPE_TRANS_VEHICLE, tbl_user_vehicle_list)

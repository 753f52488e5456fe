#pragma once
// The reply records of the requests of net/AvatarRequests.h, in the order the
// replies declare them; their field lists are in AvatarRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_USER_AVATAR_OPTION {
    int user_index = 0;
    std::int64_t option_uid = 0;
    int option_type = 0;
    std::string avatar_option_list;
};
VH_WIRE_DECLARE(T_WEB_USER_AVATAR_OPTION)

struct T_WEB_AVATAR_EQUIP_USER_AVATAR {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_EQUIP_USER_AVATAR)

struct T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR)

struct T_WEB_AVATAR_EXTRACT_MAGIC_OPTION {
    std::optional<std::vector<T_WEB_USER_AVATAR_OPTION>> tbl_user_avatar_option_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_EXTRACT_MAGIC_OPTION)

struct T_WEB_AVATAR_EQUIP_AVATAR_OPTION {
    std::int64_t delete_option_uid = 0;
    std::optional<std::vector<T_WEB_USER_AVATAR>> tbl_user_avatar_list;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_EQUIP_AVATAR_OPTION)

struct T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION {
    std::int64_t delete_option_uid = 0;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION)

struct T_WEB_AVATAR_SHAPE_TRANS_AVATAR {
    std::optional<std::vector<T_WEB_USER_AVATAR>> tbl_user_avatar_list;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_SHAPE_TRANS_AVATAR)

struct T_WEB_VEHICLE_VEHICLE_EQUIP {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_VEHICLE_VEHICLE_EQUIP)

struct T_WEB_VEHICLE_VEHICLE_BUY {
    std::optional<std::vector<T_WEB_USER_VEHICLE>> tbl_user_vehicle_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_VEHICLE_VEHICLE_BUY)

struct T_WEB_SHAPE_TRANS_VEHICLE {
    std::optional<std::vector<T_WEB_USER_VEHICLE>> tbl_user_vehicle_list;
};
VH_WIRE_DECLARE(T_WEB_SHAPE_TRANS_VEHICLE)

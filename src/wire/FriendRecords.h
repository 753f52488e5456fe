#pragma once
// The reply records of the requests of net/FriendRequests.h, in the order the
// replies declare them; their field lists are in FriendRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_USER_FRIEND_ADVENTURE_SLOT {
    std::string adventure_id;
    int adventure_state = 0;
    std::int64_t start_datetime = 0;
    std::int64_t end_datetime = 0;
    std::string add_cost_count;
    std::string success_rate;
    std::int64_t equip_friend_uid_1 = 0;
    std::int64_t equip_friend_uid_2 = 0;
    std::int64_t equip_friend_uid_3 = 0;
    std::int64_t equip_friend_uid_4 = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_FRIEND_ADVENTURE_SLOT)

struct T_WEB_USER_FRIEND_ADVENTURE {
    int user_index = 0;
    std::vector<T_WEB_USER_FRIEND_ADVENTURE_SLOT> slot_data;
    std::int64_t next_free_refresh_time = 0;
    std::int64_t next_reset_refresh_time = 0;
    int refresh_count = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_FRIEND_ADVENTURE)

struct T_WEB_FRIEND_GET_USER_FIRENDLIST {
    std::optional<std::vector<T_WEB_USER_FRIEND>> tbl_user_friend_list;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_GET_USER_FIRENDLIST)

struct T_WEB_FRIEND_DISASSEMBLE {
    std::string friend_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_DISASSEMBLE)

struct T_WEB_FRIEND_UNPARTY_ALL {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_UNPARTY_ALL)

struct T_WEB_FRIEND_SET_EQUIP {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_SET_EQUIP)

struct T_WEB_FRIEND_UP {
    std::optional<std::vector<T_WEB_USER_FRIEND>> tbl_user_friend_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::vector<std::int64_t> delete_friend_uid_array;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_UP)

struct T_WEB_FRIEND_REFRESH_PUB {
    std::optional<T_WEB_USER> tbl_user;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_REFRESH_PUB)

struct T_WEB_FRIEND_BUY_PUB {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_BUY_PUB)

struct T_WEB_FRIEND_GET_PUB_VIP_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_GET_PUB_VIP_REWARD)

struct T_WEB_FRIEND_REBIRTH_USER_FRIEND {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_REBIRTH_USER_FRIEND)

struct T_WEB_FRIEND_SET_REFORGE_USER_FRIEND {
    std::optional<std::vector<T_WEB_USER_FRIEND>> tbl_user_friend_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_SET_REFORGE_USER_FRIEND)

struct T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND {
    std::optional<std::vector<T_WEB_USER_FRIEND>> tbl_user_friend_list;
    int new_reforge_confirm_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND)

struct T_WEB_PARTY_GET_USER_PARTYLIST {
    std::optional<std::vector<T_WEB_USER_PARTY>> tbl_user_party_list;
};
VH_WIRE_DECLARE(T_WEB_PARTY_GET_USER_PARTYLIST)

struct T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE {
    std::optional<T_WEB_USER_FRIEND_ADVENTURE> tbl_user_friend_adventure;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE)

struct T_WEB_FRIEND_ADVENTURE_REFRESH_FIREND_ADVENTURE {
    std::optional<T_WEB_USER_FRIEND_ADVENTURE> tbl_user_friend_adventure;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_ADVENTURE_REFRESH_FIREND_ADVENTURE)

struct T_WEB_FRIEND_ADVENTURE_ENTER_FIREND_ADVENTURE {
    std::optional<T_WEB_USER_FRIEND_ADVENTURE> tbl_user_friend_adventure;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_ADVENTURE_ENTER_FIREND_ADVENTURE)

struct T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE {
    std::optional<T_WEB_USER_FRIEND_ADVENTURE> tbl_user_friend_adventure;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    int is_clear = 0;
};
VH_WIRE_DECLARE(T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE)

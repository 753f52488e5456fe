/*
 * Describes what the client receives between choosing a server and entering the lobby: server data
 * and notices, the login, offline progress and the user's items, avatars, jewels and vehicles.
 * Many element types come from the other record headers, so the dependency runs one way; including
 * this header back from ShopRecords.h or StageRecords.h would form a cycle. Tables are
 * std::optional and have to be tested before use, while numbers and texts can be read at once and
 * show their initial value if nothing set them.
 */
#pragma once
// The reply records of the requests of net/LoginRequests.h, in the order the
// replies declare them; their field lists are in LoginRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/AvatarRecords.h"
#include "wire/FriendRecords.h"
#include "wire/RelicRecords.h"
#include "wire/ShopRecords.h"
#include "wire/StageRecords.h"
#include "wire/UserOptionRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One game server of the list.
struct T_WEB_SERVER_LIST {
    int server_index = 0;
    std::string server_name;
    std::string server_url;
    // A text, unlike the two numbers that follow, so it cannot be tested against 0 as
    // server_new_flag can.
    std::string server_stats;
    int user_count = 0;
    int server_new_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_LIST)

struct T_WEB_SERVER_NOTICE {
    int notice_index = 0;
    // Start and end are kept as text, and nothing here parses or checks them; code that compares
    // them with a clock has to convert them first.
    std::string start_datetime;
    std::string end_datetime;
    std::string notice_desc;
    std::string link_url;
    std::string target_platform;
};
VH_WIRE_DECLARE(T_WEB_SERVER_NOTICE)

struct T_WEB_GET_SERVER_INFORMATION {
    // One record, whereas tbl_server_list and tbl_server_notice below are arrays.
    std::optional<T_WEB_SERVER_INFORMATION> tbl_server_information;
};
VH_WIRE_DECLARE(T_WEB_GET_SERVER_INFORMATION)

struct T_WEB_GET_SERVER_LIST {
    std::optional<std::vector<T_WEB_SERVER_LIST>> tbl_server_list;
};
VH_WIRE_DECLARE(T_WEB_GET_SERVER_LIST)

struct T_WEB_SERVER_GET_SERVER_NOTICE {
    std::optional<std::vector<T_WEB_SERVER_NOTICE>> tbl_server_notice;
};
VH_WIRE_DECLARE(T_WEB_SERVER_GET_SERVER_NOTICE)

/// The account-switching reply carries nothing that is read.
struct T_WEB_SERVER_ACCOUNT_SWITCHING {};
VH_WIRE_DECLARE(T_WEB_SERVER_ACCOUNT_SWITCHING)

struct T_WEB_ACCOUNT_LOGIN {
    std::optional<T_WEB_USER> tbl_user;
    std::string client_version;
    // Needs 64 bits: a 32-bit int ends at 2147483647 seconds after 1970, which is reached in
    // January 2038.
    std::int64_t server_tick = 0; ///< the server's time, seconds since 1970
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_LOGIN)

struct T_WEB_ACCOUNT_GET_PAST_RANKING_LIST {
    // An array in spite of the singular name.
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_GET_PAST_RANKING_LIST)

struct T_WEB_ACCOUNT_INIT_LOBBY {
    // The numbers start at 0, so a count of 0 is also what an unfilled record shows.
    int new_mail_count = 0;
    std::int64_t last_chatting_index = 0;
    std::int64_t last_view_message = 0;
    int total_reward_flag = 0;
    int guild_request_user_count = 0;
    int challenge_tower_reward = 0;
    int new_challenge_tower_season = 0;
    // The login reply has a tbl_user as well, so code that stores the user must cope with either
    // reply bringing a record or none.
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_GLOBAL_GUILD_CHATTING>> tbl_global_guild_chatting_list;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_INIT_LOBBY)

/// The progress made while the client was closed.
struct T_WEB_OFFLINE_DATA {
    int offline_sec = 0;
    // The initial 0 is below 1, so a record that was never filled offers no reward; 1 is the first
    // value that does.
    int offline_raise_stage = 0; ///< below 1: nothing to reward
    int reward_flag = 0;
    int reward_count = 0;
    std::string target_zone;
    // A text, although offline_sec is an int; the two cannot be compared without a conversion.
    std::string user_offline_second;
    std::int64_t old_user_gold = 0;
    std::int64_t old_user_exp = 0;
    int old_user_level = 0;
    int old_guild_honor_coin = 0;
};
VH_WIRE_DECLARE(T_WEB_OFFLINE_DATA)

struct T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD {
    // Held by value, which needs the complete type, so T_WEB_OFFLINE_DATA has to stay above this
    // struct.
    std::optional<T_WEB_OFFLINE_DATA> offline_data;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD)

struct T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK {
    std::optional<T_WEB_OFFLINE_DATA> offline_data;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK)

struct T_WEB_ITEM_GET_USER_ITEMLIST {
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
};
VH_WIRE_DECLARE(T_WEB_ITEM_GET_USER_ITEMLIST)

struct T_WEB_AVATAR_GET_USER_AVATARLIST {
    std::optional<std::vector<T_WEB_USER_AVATAR>> tbl_user_avatar_list;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_GET_USER_AVATARLIST)

/// The jewel inventory: one record, not an array.
struct T_WEB_JEWEL_GET_USER_JEWELLIST {
    std::optional<T_WEB_USER_JEWEL> tbl_user_jewel;
};
VH_WIRE_DECLARE(T_WEB_JEWEL_GET_USER_JEWELLIST)

struct T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST {
    std::optional<std::vector<T_WEB_USER_AVATAR_OPTION>> tbl_user_avatar_option_list;
};
VH_WIRE_DECLARE(T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST)

struct T_WEB_VEHICLE_GET_USER_VEHICLE_LIST {
    std::optional<std::vector<T_WEB_USER_VEHICLE>> tbl_user_vehicle_list;
};
VH_WIRE_DECLARE(T_WEB_VEHICLE_GET_USER_VEHICLE_LIST)

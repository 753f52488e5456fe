#pragma once
// The reply records of the requests of net/GuildRequests.h, in the order the
// replies declare them; their field lists are in GuildRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_GUILD_MEMBER_SIMPLE {
    int user_index = 0;
    int user_grade = 0;
    int guild_add_exp = 0;
    int guild_total_add_exp = 0;
    std::string hero_name;
    int user_level = 0;
    std::string user_portrait;
    std::string portrait_edge;
    int connecting_tick = 0;
};
VH_WIRE_DECLARE(T_WEB_GUILD_MEMBER_SIMPLE)

struct T_WEB_GLOBAL_GUILD_HISTORY {
    int guild_uid = 0;
    int user_index = 0;
    int message_type = 0;
    std::string message;
    std::string regdate;
};
VH_WIRE_DECLARE(T_WEB_GLOBAL_GUILD_HISTORY)

struct T_WEB_GUILD_GET_GUILD_LIST {
    int guild_total_count = 0;
    int request_guild_list_page = 0;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_GET_GUILD_LIST)

struct T_WEB_GUILD_SEARCH_GUILD_LIST {
    int guild_total_count = 0;
    int request_guild_list_page = 0;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_SEARCH_GUILD_LIST)

struct T_WEB_GUILD_CREATE {
    std::optional<T_WEB_USER> tbl_user;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_CREATE)

struct T_WEB_GUILD_LOBBY {
    std::int64_t last_chatting_index = 0;
    int have_guild = 0;
    int guild_total_count = 0;
    int current_guild_list_page = 0;
    int guild_list_per_page = 0;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_LOBBY)

struct T_WEB_REQUEST_JOIN_GUILD {
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
};
VH_WIRE_DECLARE(T_WEB_REQUEST_JOIN_GUILD)

struct T_WEB_REQUEST_CANCEL_JOIN_GUILD {
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
};
VH_WIRE_DECLARE(T_WEB_REQUEST_CANCEL_JOIN_GUILD)

struct T_WEB_GET_REQUEST_JOIN_USER {
    int member_total_count = 0;
    int request_guild_member_list_page = 0;
    int per_page = 0;
    std::optional<std::vector<T_WEB_GUILD_MEMBER_SIMPLE>> tbl_global_guild_member_simple_list;
};
VH_WIRE_DECLARE(T_WEB_GET_REQUEST_JOIN_USER)

struct T_WEB_GET_GUILD_MEMBER_LIST {
    int member_total_count = 0;
    int request_guild_member_list_page = 0;
    int per_page = 0;
    std::optional<std::vector<T_WEB_GUILD_MEMBER_SIMPLE>> tbl_global_guild_member_simple_list;
};
VH_WIRE_DECLARE(T_WEB_GET_GUILD_MEMBER_LIST)

struct T_WEB_GUILD_LEFT {
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_LEFT)

struct T_WEB_GUILD_DESTROY {
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_DESTROY)

struct T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING {
    int process_user_uid = 0;
    int process_user_grade = 0;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_REQUEST_JOIN_USER_PROCESSING)

struct T_WEB_GUILD_GET_GUILD_HISTORY {
    int history_total_count = 0;
    int request_guild_history_list_page = 0;
    int per_page = 0;
    std::optional<std::vector<T_WEB_GLOBAL_GUILD_HISTORY>> tbl_global_guild_history_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_GET_GUILD_HISTORY)

struct T_WEB_GUILD_MODIFY_JOIN_TYPE {
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_MODIFY_JOIN_TYPE)

struct T_WEB_GUILD_MODIFY_MEMBER_GRADE {
    int process_user_uid = 0;
    int process_user_grade = 0;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_my_member_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_MODIFY_MEMBER_GRADE)

struct T_WEB_GUILD_MODIFY_NOTICE {
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_MODIFY_NOTICE)

struct T_WEB_GUILD_MODIFY_NAME {
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_GUILD_MODIFY_NAME)

struct T_WEB_GUILD_MODIFY_EMBLEM {
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_MODIFY_EMBLEM)

struct T_WEB_GUILD_ATTEND_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_GUILD_ATTEND_REWARD)

struct T_WEB_GUILD_GUILD_CHATTING_LIST {
    std::optional<std::vector<T_WEB_GLOBAL_GUILD_CHATTING>> tbl_global_guild_chatting_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_GUILD_CHATTING_LIST)

struct T_WEB_GUILD_INSERT_GUILD_CHATTING {
    std::optional<std::vector<T_WEB_GLOBAL_GUILD_CHATTING>> tbl_global_guild_chatting_list;
};
VH_WIRE_DECLARE(T_WEB_GUILD_INSERT_GUILD_CHATTING)

struct T_WEB_GUILD_GET_LAST_CHATTING {
    std::int64_t last_chatting_index = 0;
    std::int64_t last_view_message = 0;
};
VH_WIRE_DECLARE(T_WEB_GUILD_GET_LAST_CHATTING)

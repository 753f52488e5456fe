#pragma once
// Server rows the player state keeps as received but whose wire descriptions do
// not exist yet: the fields the player state reads, as the protocol names them.
// Remove each one here when the protocol defines it; the protocol's own rows are
// included for the tests that use them.

#include "net/AccountRecords.h"
#include "net/AvatarRequests.h"
#include "net/LoginRequests.h"
#include "net/ShopRequests.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_USER_CHALLENGE_TOWER {
    std::string current_challenge_tower_id;
    std::string clear_challenge_tower_id;
    std::string reward_id;
    std::int32_t free_enter_remain_count = 0;
    std::int64_t free_enter_reset_datetime = 0;
    std::int32_t before_rank = 0;
    std::int32_t before_reward = 0;
};

struct T_WEB_SERVER_DUNGEON_OPEN {
    std::string dungeon_id;
    std::string start_datetime;
    std::string end_datetime;
    std::string open_time;
    std::string close_time;
    std::int32_t weekday_1 = 0;
    std::int32_t weekday_2 = 0;
    std::int32_t weekday_3 = 0;
    std::int32_t weekday_4 = 0;
    std::int32_t weekday_5 = 0;
    std::int32_t weekday_6 = 0;
    std::int32_t weekday_7 = 0;
};

struct T_WEB_SERVER_USER_DUNGEON {
    std::string dungeon_id;
    std::int32_t daily_enter_count = 0;
    std::int32_t daily_reset_count = 0;
    std::string clear_data;
    std::string clear_count;
    std::string reward_id;
};

struct T_WEB_SERVER_MESSAGE {
    std::int64_t message_index = 0;
    std::int32_t message_id = 0;
    std::string message_param;
    std::string regdate;
};

struct T_WEB_ACCOUNT_REFRESH_LOBBY {
    int new_mail_count = 0;
    std::int64_t last_chatting_index = 0;
    int attend_reward = 0;
    int attend_accumulate = 0;
    int attend_accumulate_reward = 0;
    int guild_request_user_count = 0;
    int total_reward_flag = 0;
    int challenge_tower_reward = 0;
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_SERVER_MESSAGE>> tbl_server_message;
};

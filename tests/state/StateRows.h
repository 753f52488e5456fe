#pragma once
// Server rows the player state keeps as received but whose wire descriptions do
// not exist yet: the fields the player state reads, as the protocol names them.
// Remove each one here when the protocol defines it.

#include <cstdint>
#include <string>

struct T_WEB_SERVER_SHOP_LIMIT {
    std::int32_t newshop_index = 0;
    std::string period_flag;
    std::int32_t period_limit = 0;
    std::int32_t user_buy_count = 0;
};

struct T_WEB_SERVER_USER_MONTHLY_PRODUCT {
    std::string product_id;
    std::int32_t reward_flag = 0;
    std::int32_t remain_reward_second = 0;
    std::int32_t expire_second = 0;
    std::int64_t expire_date = 0;
};

struct T_WEB_USER_ZONE {
    std::string zone_id;
    std::int32_t user_status = 0;
    std::string reward_id;
    std::int32_t total_clear_count = 0;
};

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

struct T_WEB_SERVER_NOTICE {
    std::string notice_index;
    std::string start_datetime;
    std::string end_datetime;
    std::string notice_desc;
    std::string link_url;
    std::string target_platform;
};

struct T_WEB_USER_AVATAR_OPTION {
    std::int64_t option_uid = 0;
    std::int32_t option_type = 0;
    std::string avatar_option_list;
};

#pragma once
// Server rows the player state keeps as received but whose wire descriptions do
// not exist yet: the fields the player state reads, as the protocol names them.
// Remove each one here when the protocol defines it; the protocol's own rows are
// included for the tests that use them.

#include "net/AccountRecords.h"
#include "net/AvatarRequests.h"
#include "net/ShopRequests.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_USER_ZONE {
    std::string zone_id;
    std::int32_t user_status = 0;
    std::string reward_id;
    std::int32_t total_clear_count = 0;
};
VH_WIRE_RECORD(T_WEB_USER_ZONE, zone_id, user_status, reward_id, total_clear_count)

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

struct T_WEB_ACCOUNT_INIT_LOBBY {
    int new_mail_count = 0;
    std::int64_t last_chatting_index = 0;
    std::int64_t last_view_message = 0;
    int total_reward_flag = 0;
    int guild_request_user_count = 0;
    int challenge_tower_reward = 0;
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_GLOBAL_GUILD_CHATTING>> tbl_global_guild_chatting_list;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_INIT_LOBBY, new_mail_count, last_chatting_index, last_view_message,
               total_reward_flag, guild_request_user_count, challenge_tower_reward, tbl_user,
               tbl_global_guild_list, tbl_global_guild_member_list, tbl_global_guild_chatting_list,
               tbl_server_event_add_goods_list)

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

struct T_WEB_OFFLINE_DATA {
    int reward_flag = 0;
    std::string user_offline_second;
    std::int64_t old_user_gold = 0;
    std::int64_t old_user_exp = 0;
    int old_guild_honor_coin = 0;
};
VH_WIRE_RECORD(T_WEB_OFFLINE_DATA, reward_flag, user_offline_second, old_user_gold, old_user_exp,
               old_guild_honor_coin)

struct T_WEB_USER_OTHERINFO {
    std::string hero_name;
    std::int64_t play_time = 0;
    int user_level = 0;
    std::string user_kingdom;
    std::string user_sex;
    std::string country;
};

struct T_WEB_USER_ITEM_OTHERINFO {
    std::int64_t item_uid = 0;
    std::string item_id;
    int item_level = 0;
    int item_init_value = 0;
    int item_trans_value = 0;
    std::string item_jewel_slot_1;
    std::string item_jewel_slot_2;
    std::string item_jewel_slot_3;
    std::string item_jewel_slot_4;
    std::string item_jewel_slot_5;
    int item_rebirth_level = 0;
};

struct T_WEB_USER_FRIEND_OTHERINFO {
    std::int64_t unit_uid = 0;
    std::string unit_id;
    int unit_level = 0;
    int unit_rank = 0;
    int unit_rebirth_level = 0;
    int unit_attack = 0;
    int unit_attack_delay = 0;
    int unit_defense = 0;
    int unit_health = 0;
};

struct T_WEB_USER_AVATAR_OTHERINFO {
    std::string avatar_id;
    std::string s_avatar_id;
    std::string avatar_option_list;
};

struct T_WEB_USER_GUILD_OTHERINFO {
    int guild_uid = 0;
    std::string guild_name;
};

struct T_WEB_GLOBAL_USER_OTHERINFO {
    std::string user_portrait;
    std::string portrait_edge;
};

struct T_WEB_ACCOUNT_OTHER_USER_INFO {
    std::optional<T_WEB_USER_OTHERINFO> tbl_user_other_info;
    std::optional<T_WEB_USER_OPTION_OTHERINFO> tbl_user_option_other_info;
    std::optional<std::vector<T_WEB_USER_ITEM_OTHERINFO>> tbl_user_item_list_other_info;
    std::optional<std::vector<T_WEB_USER_FRIEND_OTHERINFO>> tbl_user_friend_list_other_info;
    std::optional<std::vector<T_WEB_USER_AVATAR_OTHERINFO>> tbl_user_avatar_list_other_info;
    std::optional<std::vector<T_WEB_USER_GUILD_OTHERINFO>> tbl_global_guild_list_other_info;
    std::optional<T_WEB_GLOBAL_USER_OTHERINFO> tbl_global_user_other_info;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
};

struct T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};

struct T_WEB_ACCOUNT_TOTAL_RANKING_REWARD {
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
};

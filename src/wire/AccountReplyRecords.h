#pragma once
// The reply records of the requests of net/AccountRequests.h, in the order the
// replies declare them; their field lists are in AccountReplyRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The one field of the replies whose record is the account row alone.
struct T_WEB_ACCOUNT_USER_ROW {
    std::optional<T_WEB_USER> tbl_user;
};

struct T_WEB_ACCOUNT_SET_MACRO_USER : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_SET_MACRO_USER)

struct T_WEB_ACCOUNT_CREATE_HERO_NAME : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_CREATE_HERO_NAME)

struct T_WEB_ACCOUNT_SELECT_KINGDOM : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_SELECT_KINGDOM)

struct T_WEB_ACCOUNT_CHANGE_COUNTRY : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_CHANGE_COUNTRY)

struct T_WEB_ACCOUNT_EQUIP_TITLE : T_WEB_ACCOUNT_USER_ROW {};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_EQUIP_TITLE)

struct T_WEB_ACCOUNT_HERO_NAME_CHAGNGE {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_HERO_NAME_CHAGNGE)

struct T_WEB_PRE_REBIRTH_DATA {
    int rebirth_stage = 0;
    int rebirth_ticket = 0;
    int rebirth_stone = 0;
    int rebirth_awstone = 0;
    int rebirth_ori = 0;
    std::int64_t rebirth_guildexp = 0;
    int rebirth_guild_honorcoin = 0;
    std::string rebirth_box;
    int rebirth_box_count = 0;
    std::string rebirth_jem;
    int rebirth_jem_count = 0;
    std::int64_t rebirth_gold_base = 0;
    std::int64_t rebirth_soul_base = 0;
    std::int64_t rebirth_gold = 0;
    std::int64_t rebirth_soul = 0;
    int rebirth_gold_rate = 0;
    int rebirth_soul_rate = 0;
};
VH_WIRE_DECLARE(T_WEB_PRE_REBIRTH_DATA)

struct T_WEB_ACCOUNT_REBIRTH {
    int rebirth_stage = 0;
    std::optional<T_WEB_PRE_REBIRTH_DATA> pre_rebirth_data;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_REBIRTH)

struct T_WEB_ACCOUNT_PRE_REBIRTH {
    std::optional<T_WEB_PRE_REBIRTH_DATA> pre_rebirth_data;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_PRE_REBIRTH)

struct T_WEB_ACCOUNT_TOTAL_RANKING_REWARD {
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_TOTAL_RANKING_REWARD)

struct T_WEB_USER_GOODS_REFUND {
    std::string content;
    std::string target_goods;
    std::string old_goods_value;
    std::string refund_goods;
    std::string new_goods_value;
    std::string regdate;
};
VH_WIRE_DECLARE(T_WEB_USER_GOODS_REFUND)

struct T_WEB_ACCOUNT_MYREFUNDLIST {
    std::optional<std::vector<T_WEB_USER_GOODS_REFUND>> refund_list;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_MYREFUNDLIST)

struct T_WEB_SERVER_MESSAGE {
    std::int64_t message_index = 0;
    int message_id = 0;
    std::string message_param;
    std::string regdate;
};
VH_WIRE_DECLARE(T_WEB_SERVER_MESSAGE)

struct T_WEB_ACCOUNT_REFRESH_LOBBY {
    int new_mail_count = 0;
    std::int64_t last_chatting_index = 0;
    int patch_version = 0;
    int attend_group = 0;
    int attend_day = 0;
    int attend_reward = 0;
    int attend_accumulate = 0;
    int attend_accumulate_reward = 0;
    int guild_request_user_count = 0;
    int total_reward_flag = 0;
    int challenge_tower_reward = 0;
    int new_challenge_tower_season = 0;
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_SERVER_MESSAGE>> tbl_server_message;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_REFRESH_LOBBY)

struct T_WEB_USER_OTHERINFO {
    std::string hero_name;
    std::int64_t play_time = 0;
    int user_level = 0;
    std::string user_kingdom;
    std::string user_sex;
    std::string country;
};
VH_WIRE_DECLARE(T_WEB_USER_OTHERINFO)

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
VH_WIRE_DECLARE(T_WEB_USER_ITEM_OTHERINFO)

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
VH_WIRE_DECLARE(T_WEB_USER_FRIEND_OTHERINFO)

struct T_WEB_USER_AVATAR_OTHERINFO {
    std::string avatar_id;
    std::string s_avatar_id;
    std::string avatar_option_list;
};
VH_WIRE_DECLARE(T_WEB_USER_AVATAR_OTHERINFO)

struct T_WEB_USER_GUILD_OTHERINFO {
    int guild_uid = 0;
    std::string guild_name;
    int guild_mark_front = 0;
    int guild_mark_front_color = 0;
    int guild_mark_line = 0;
    int guild_mark_line_color = 0;
    int guild_mark_back = 0;
    int guild_mark_back_color = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_GUILD_OTHERINFO)

struct T_WEB_GLOBAL_USER_OTHERINFO {
    std::string user_portrait;
    std::string portrait_edge;
};
VH_WIRE_DECLARE(T_WEB_GLOBAL_USER_OTHERINFO)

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
VH_WIRE_DECLARE(T_WEB_ACCOUNT_OTHER_USER_INFO)

#pragma once
// The account records that most replies of the game server share: the change
// bundle T_WEB_GOODS_DATA, the account and option rows, the rows of everything
// the player owns, guild and ranking rows, the server information, and the small
// rows that stage-clear requests send as arrays. Every text member marked as a
// "text" by its owner (loadout lists, option lists, stat texts, goods strings,
// dates) is opaque here: the player state reads and writes its format.
//
// Optional members are the parts a reply may leave out or send as null: an
// absent part of the change bundle leaves that part of the player state alone.

#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_CLIENT_GOODS_DATA {
    std::optional<std::vector<std::string>> add_goods;
    std::optional<std::vector<std::string>> minus_goods;
    std::optional<std::vector<std::string>> del_goods;
};
VH_WIRE_DECLARE(T_WEB_CLIENT_GOODS_DATA)

struct T_WEB_USER {
    int user_index = 0;
    std::string login_id;
    std::string device_id;
    std::string hero_name;
    int intro_flag = 0;
    int clear_stage_index = 0;
    std::string current_stage_otp;
    int goblin_hunter_flag = 0;
    int rebirth_count = 0;
    int user_level = 0;
    std::int64_t user_exp = 0;
    std::int64_t user_gold = 0;
    int user_quest_point = 0;
    int vip_point = 0;
    int vip_use_point = 0;
    std::int64_t kill_count = 0;
    std::int64_t play_time = 0;
    int relic_total_level = 0;
    std::string country;
    std::string platform;
    std::string os_version;
    std::string user_kingdom;
    std::string user_sex;
    int user_namechange = 0;
    int guild_uid = 0;
    int guild_honor_coin = 0;
    int user_title = 0;
    int user_macro_flag = 0;
    int free_dungeon_count = 0;
    std::int64_t next_reset_dungeon_time = 0;
    int user_oracle = 0;
    int user_equip_piece = 0;
    int user_soul_stone = 0;
    int user_immortal_coin = 0;
    int user_infinity_stone = 0;
    int user_avatar_piece = 0;
    int user_reforge_ticket = 0;
    int user_pvp_ticket = 0;
    std::string pvp_ticket_datetime;
    int pvp_high_tier_id = 0;
    int user_ether = 0;
};
VH_WIRE_DECLARE(T_WEB_USER)

struct T_WEB_USER_OPTION {
    int user_index = 0;
    int current_equip_slot_index = 0;
    int open_equip_inven_index = 0;
    int open_box_inven_index = 0;
    int bank_slot_count = 0;
    int bank_refresh_remain_count = 0;
    int bank_refresh_max_count = 0;
    std::string bank_refresh_datetime;
    int free_repair_used_count = 0;
    std::string free_repair_refresh_datetime;
    std::string buff_time;
    float ampli_time = 0;
    int open_friend_inven_index = 0;
    int currrent_friend_slot_Index = 0;
    std::string hero_skill_list;
    int die_count = 0;
    std::string potion_time;
    std::string tutorial_data;
    int ticket_used_count = 0;
    int counter_count = 0;
    int max_stage = 0;
    int boss_kill_count = 0;
    int ad_gamespeed_time = 0;
    std::string bank_shop;
    int attend_group = 0;
    int attend_day = 0;
    std::string attend_datetime;
    int attend_reward = 0;
    int attend_accumulate = 0;
    int attend_accumulate_reward = 0;
    std::string guild_shop_list;
    std::string guild_shop_datetime;
    std::string equip_vehicle;
    std::string equip_item_list_1;
    std::string equip_item_list_2;
    std::string equip_item_list_3;
    std::string equip_item_list_4;
    std::string equip_item_list_5;
    std::string equip_friend_list_1;
    std::string equip_friend_list_2;
    std::string equip_friend_list_3;
    std::string equip_friend_list_4;
    std::string equip_friend_list_5;
    std::string equip_avatar_list_1;
    std::string equip_avatar_list_2;
    std::string equip_avatar_list_3;
    std::string equip_avatar_list_4;
    std::string equip_avatar_list_5;
    float vehicle_gamespeed_time = 0;
    std::string user_total_stat;
    std::string pvp_item_list;
    std::string pvp_avatar_list;
    std::string pvp_friend_list;
    std::string pvp_skill_list;
    std::string pvp_total_stat;
    int pvp_hero_point = 0;
    int hero_point = 0;
    std::int64_t next_reset_free_equip_randombox = 0;
    std::int64_t next_reset_free_friend_randombox = 0;
    std::int64_t next_reset_free_avatar_randombox = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION)

struct T_WEB_USER_STAGE_CLEAR {
    int clear_stage_index = 0;
    std::string current_stage_otp;
    int user_level = 0;
    std::int64_t user_exp = 0;
    std::int64_t play_time = 0;
    std::int64_t kill_count = 0;
    int user_potion = 0;
    std::int64_t user_gold = 0;
    std::int64_t user_soul = 0;
    int user_stone = 0;
    int user_aw_stone = 0;
    int user_soul_stone1 = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_STAGE_CLEAR)

struct T_WEB_USER_OPTION_STAGE_CLEAR {
    std::string buff_time;
    float ampli_time = 0;
    std::string potion_time;
    std::string relic_list;
    float vehicle_gamespeed_time = 0;
    int max_stage = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_STAGE_CLEAR)

struct T_WEB_USER_ITEM {
    int user_index = 0;
    std::int64_t item_uid = 0;
    std::string item_id;
    int item_level = 0;
    int item_init_value = 0;
    int item_islock = 0;
    std::string item_jewel_slot_1;
    std::string item_jewel_slot_2;
    std::string item_jewel_slot_3;
    std::string item_jewel_slot_4;
    std::string item_jewel_slot_5;
    int item_trans_value = 0;
    std::string item_default_option_list;
    std::string item_trans_option_list;
    std::string item_enhance_option_list;
    std::string item_ex_option_list;
    int enhance_fail_count = 0;
    int item_rebirth_level = 0;
    int item_state = 0;
    std::string item_wait_reforge_value;
    int item_reforge_count = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_ITEM)

struct T_WEB_USER_FRIEND {
    int user_index = 0;
    std::int64_t unit_uid = 0;
    std::string unit_id;
    int unit_level = 0;
    int unit_rank = 0;
    int unit_is_lock = 0;
    int unit_rebirth_level = 0;
    int unit_attack = 0;
    int unit_attack_delay = 0;
    int unit_defense = 0;
    int unit_health = 0;
    int unit_reforge_count = 0;
    std::string unit_wait_reforge_value;
};
VH_WIRE_DECLARE(T_WEB_USER_FRIEND)

struct T_WEB_USER_AVATAR {
    int user_index = 0;
    std::string avatar_id;
    std::string s_avatar_id;
    std::string avatar_option_list;
};
VH_WIRE_DECLARE(T_WEB_USER_AVATAR)

struct T_WEB_USER_VEHICLE {
    int user_index = 0;
    std::string vehicle_id;
    std::string s_vehicle_id;
    int vehicle_rank = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_VEHICLE)

struct T_WEB_USER_JEWEL {
    int user_index = 0;
    std::string jewel_string;
};
VH_WIRE_DECLARE(T_WEB_USER_JEWEL)

struct T_WEB_USER_COLLECTION {
    int user_index = 0;
    std::string index_key;
    std::string collected;
    int reward_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_COLLECTION)

struct T_WEB_USER_PARTY {
    int user_index = 0;
    std::string key_string;
};
VH_WIRE_DECLARE(T_WEB_USER_PARTY)

struct T_WEB_USER_BOX {
    int user_index = 0;
    std::int64_t box_uid = 0;
    int box_position_index = 0;
    int box_type = 0;
    int box_level = 0;
    int box_stage = 0;
    std::string reward_id;
    int reward_type = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_BOX)

struct T_WEB_USER_ALCHEMY {
    int user_index = 0;
    int alchemy_id = 0;
    int alchemy_index = 0;
    int alchemy_status = 0;
    std::string alchemy_item_set_id;
    std::string alchemy_option_id;
    std::string alchemy_option_value;
    int alchemy_item_option_index = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_ALCHEMY)

struct T_WEB_USER_HERO_SKILL {
    std::string skill_id;
    int skill_level = 0;
    int skill_require_count = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_HERO_SKILL)

struct T_WEB_USER_RELIC {
    int user_index = 0;
    std::string relic_id;
    int relic_level = 0;
    std::int64_t condition_count = 0;
    std::int64_t remain_count = 0;
    int is_equip = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_RELIC)

struct T_WEB_USER_ACHIEVEMENT {
    int user_index = 0;
    std::string achievement_id;
    int achievement_level = 0;
    int achievement_status = 0;
    std::int64_t achievement_goal = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_ACHIEVEMENT)

struct T_WEB_GUILD_INFO {
    int guild_uid = 0;
    std::string guild_name;
    std::string master_hero_name;
    int guild_mark_front = 0;
    int guild_mark_front_color = 0;
    int guild_mark_line = 0;
    int guild_mark_line_color = 0;
    int guild_mark_back = 0;
    int guild_mark_back_color = 0;
    int join_guild_member_count = 0;
    int max_guild_member_count = 0;
    int guild_exp = 0;
    int guild_level = 0;
    int guild_contribute_point = 0;
    int guild_coin = 0;
    std::string guild_notice;
    int join_flag = 0;
    std::string guild_kingdom;
};
VH_WIRE_DECLARE(T_WEB_GUILD_INFO)

struct T_WEB_GUILD_MEMBER {
    int guild_uid = 0;
    int user_index = 0;
    std::string shard_db_name;
    int user_grade = 0;
    int is_attend = 0;
    int guild_add_exp = 0;
    int guild_total_add_exp = 0;
    std::string hero_name;
    int user_level = 0;
    std::string regdate;
    std::string user_portrait;
    std::string portrait_edge;
    int connecting_tick = 0;
};
VH_WIRE_DECLARE(T_WEB_GUILD_MEMBER)

struct T_WEB_GLOBAL_GUILD_CHATTING {
    std::int64_t chat_uid = 0;
    int guild_uid = 0;
    int user_index = 0;
    int user_grade = 0;
    std::string portrait_edge;
    std::string user_portrait;
    std::string hero_name;
    std::string chat_value;
    std::string regdate;
};
VH_WIRE_DECLARE(T_WEB_GLOBAL_GUILD_CHATTING)

struct T_WEB_DUNGEON_RANKING {
    std::string season_index;
    std::int64_t user_index = 0;
    int user_ranking = 0;
    std::string dungeon_id;
    int dungeon_level = 0;
    int play_time = 0;
    int clear_score = 0;
    std::string reg_datetime;
    int total_ranking = 0;
    int reward_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_DUNGEON_RANKING)

struct T_WEB_PVP_RANKING_LIST {
    std::string season_index;
    int user_index = 0;
    int pvp_ranking = 0;
    int pvp_score = 0;
    int pvp_tier_id = 0;
    std::string refresh_datetime;
    std::string battle_list;
    int refresh_count = 0;
    int win_count = 0;
    int lose_count = 0;
    int continue_count = 0;
    int today_win_count = 0;
    int today_reward_flag = 0;
    std::string hero_name;
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;
    std::string guild_name;
    int guild_mark_front = 0;
    int guild_mark_front_color = 0;
    int guild_mark_line = 0;
    int guild_mark_line_color = 0;
    int guild_mark_back = 0;
    int guild_mark_back_color = 0;
};
VH_WIRE_DECLARE(T_WEB_PVP_RANKING_LIST)

struct T_WEB_SERVER_ADD_GOODS_EVENT {
    int event_index = 0;
    std::int64_t end_datetime = 0;
    std::string goods_type;
    int goods_add_rate = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_ADD_GOODS_EVENT)

struct T_WEB_USER_OPTION_OTHERINFO {
    std::string hero_skill_list;
    std::string user_total_stat;
    std::string equip_item_list;
    std::string equip_avatar_list;
    std::string equip_friend_list;
    std::string pvp_item_list;
    std::string pvp_avatar_list;
    std::string pvp_friend_list;
    std::string pvp_total_stat;
    std::string pvp_skill_list;
};
VH_WIRE_DECLARE(T_WEB_USER_OPTION_OTHERINFO)

struct T_WEB_USER_BOX_STAGE_CLEAR {
    int box_type = 0;
    int box_level = 0;
    int box_stage = 0;
    std::string reward_id;
};
VH_WIRE_DECLARE(T_WEB_USER_BOX_STAGE_CLEAR)

struct T_WEB_USER_RELIC_STAGE_CLEAR {
    std::string relic_id;
    int relic_level = 0;
    int condition_count = 0;
    std::int64_t remain_count = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_RELIC_STAGE_CLEAR)

struct T_WEB_USER_ACHIEVEMENT_STAGE_CLEAR {
    std::string achievement_id;
    int update_goal_value = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_ACHIEVEMENT_STAGE_CLEAR)

// Held by the player state from its creation with these defaults; `server_url`
// is the base address of every request, `community_url` the page error popups open.
struct T_WEB_SERVER_INFORMATION {
    std::string version;
    int state = -1;
    std::string server_url;
    std::string community_url;
    std::string market_url;
    std::string notice_kr;
    std::string notice_en;
    std::string patch_url;
    int patch_version = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_INFORMATION)

struct T_WEB_SERVER_DUNGEON {
    std::string dungeon_id;
    int daily_limit_enter_count = 0;
    int daily_reset_limit_count = 0;
    int open_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_DUNGEON)

struct T_WEB_SERVER_EVENT_SHOP {
    std::string product_id;
    int max_buy_count = 0;
    int max_reset_count = 0;
    int open_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_EVENT_SHOP)

struct T_WEB_SERVER_USER_EVENT_SHOP {
    std::string product_id;
    int daily_buy_count = 0;
    int daily_reset_count = 0;
    int total_buy_count = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_USER_EVENT_SHOP)

// The change bundle: the state a reply changed. `tbl_user_party_list` is read by
// screens only; the guild lists carry the own guild and membership as first rows.
struct T_WEB_GOODS_DATA {
    std::optional<std::vector<T_WEB_USER_BOX>> tbl_user_box_list;
    std::optional<T_WEB_USER_STAGE_CLEAR> tbl_user_stage_clear;
    std::optional<T_WEB_USER_OPTION_STAGE_CLEAR> tbl_user_option_stage_clear;
    std::optional<T_WEB_USER> tbl_user;
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
    std::optional<T_WEB_CLIENT_GOODS_DATA> client_goods_data;
    std::optional<std::vector<T_WEB_USER_FRIEND>> tbl_user_friend_list;
    std::optional<T_WEB_USER_JEWEL> tbl_user_jewel;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
    std::optional<std::vector<T_WEB_USER_AVATAR>> tbl_user_avatar_list;
    std::optional<std::vector<T_WEB_USER_COLLECTION>> tbl_user_collection_list;
    std::optional<std::vector<T_WEB_USER_PARTY>> tbl_user_party_list;
    std::optional<std::vector<T_WEB_GUILD_INFO>> tbl_global_guild_list;
    std::optional<std::vector<T_WEB_GUILD_MEMBER>> tbl_global_guild_member_list;
    std::optional<std::vector<T_WEB_USER_VEHICLE>> tbl_user_vehicle_list;
    std::optional<std::vector<T_WEB_USER_ALCHEMY>> tbl_user_alchemy_list;
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
};
VH_WIRE_DECLARE(T_WEB_GOODS_DATA)

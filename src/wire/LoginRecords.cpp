// The field lists of the records of wire/LoginRecords.h, which fix their JSON.
#include "wire/LoginRecords.h"

#include "wire/Wire.h"

// Gives the server, notice, login, lobby, offline and inventory records their JSON by naming the
// members of each struct in declaration order. T_WEB_SERVER_LIST, T_WEB_SERVER_NOTICE and
// T_WEB_OFFLINE_DATA are parts of replies, so a change to their lists changes the replies that
// hold them; the offline data, for example, sits in both the reward and the check reply.
// T_WEB_SERVER_ACCOUNT_SWITCHING has no members to name and therefore uses VH_WIRE_EMPTY_CODEC;
// once it gets a member, it needs a VH_WIRE_RECORD with a list instead.
VH_WIRE_RECORD(T_WEB_SERVER_LIST, server_index, server_name, server_url, server_stats, user_count,
               server_new_flag)

VH_WIRE_RECORD(T_WEB_SERVER_NOTICE, notice_index, start_datetime, end_datetime, notice_desc, link_url,
               target_platform)

VH_WIRE_RECORD(T_WEB_GET_SERVER_INFORMATION, tbl_server_information)

VH_WIRE_RECORD(T_WEB_GET_SERVER_LIST, tbl_server_list)

VH_WIRE_RECORD(T_WEB_SERVER_GET_SERVER_NOTICE, tbl_server_notice)

VH_WIRE_RECORD(T_WEB_ACCOUNT_LOGIN, tbl_user, client_version, server_tick)

VH_WIRE_RECORD(T_WEB_ACCOUNT_GET_PAST_RANKING_LIST, tbl_dungeon_ranking)

VH_WIRE_RECORD(T_WEB_ACCOUNT_INIT_LOBBY, new_mail_count, last_chatting_index, last_view_message,
               total_reward_flag, guild_request_user_count, challenge_tower_reward,
               new_challenge_tower_season, tbl_user, tbl_global_guild_list, tbl_global_guild_member_list,
               tbl_global_guild_chatting_list, tbl_server_event_add_goods_list)

VH_WIRE_RECORD(T_WEB_OFFLINE_DATA, offline_sec, offline_raise_stage, reward_flag, reward_count, target_zone,
               user_offline_second, old_user_gold, old_user_exp, old_user_level, old_guild_honor_coin)

VH_WIRE_RECORD(T_WEB_ACCOUNT_ACCOUNT_OFFLINE_REWARD, offline_data, goods_data)

VH_WIRE_RECORD(T_WEB_ACCOUNT_ACCOUNT_OFFLINE_CHECK, offline_data)

VH_WIRE_RECORD(T_WEB_ITEM_GET_USER_ITEMLIST, tbl_user_item_list)

VH_WIRE_RECORD(T_WEB_AVATAR_GET_USER_AVATARLIST, tbl_user_avatar_list)

VH_WIRE_RECORD(T_WEB_JEWEL_GET_USER_JEWELLIST, tbl_user_jewel)

VH_WIRE_RECORD(T_WEB_AVATAR_GET_USER_AVATAROPTIONLIST, tbl_user_avatar_option_list)

VH_WIRE_RECORD(T_WEB_VEHICLE_GET_USER_VEHICLE_LIST, tbl_user_vehicle_list)

VH_WIRE_EMPTY_CODEC(T_WEB_SERVER_ACCOUNT_SWITCHING)

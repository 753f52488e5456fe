// The field lists of the records of wire/AccountReplyRecords.h, which fix their JSON.
#include "wire/AccountReplyRecords.h"

#include "wire/Wire.h"

VH_WIRE_RECORD(T_WEB_ACCOUNT_SET_MACRO_USER, tbl_user)

VH_WIRE_RECORD(T_WEB_ACCOUNT_CREATE_HERO_NAME, tbl_user)

VH_WIRE_RECORD(T_WEB_ACCOUNT_SELECT_KINGDOM, tbl_user)

VH_WIRE_RECORD(T_WEB_ACCOUNT_CHANGE_COUNTRY, tbl_user)

VH_WIRE_RECORD(T_WEB_ACCOUNT_EQUIP_TITLE, tbl_user)

VH_WIRE_RECORD(T_WEB_ACCOUNT_HERO_NAME_CHAGNGE, goods_data)

VH_WIRE_RECORD(T_WEB_PRE_REBIRTH_DATA, rebirth_stage, rebirth_ticket, rebirth_stone, rebirth_awstone,
               rebirth_ori, rebirth_guildexp, rebirth_guild_honorcoin, rebirth_box, rebirth_box_count,
               rebirth_jem, rebirth_jem_count, rebirth_gold_base, rebirth_soul_base, rebirth_gold,
               rebirth_soul, rebirth_gold_rate, rebirth_soul_rate)

VH_WIRE_RECORD(T_WEB_ACCOUNT_REBIRTH, rebirth_stage, pre_rebirth_data, goods_data)

VH_WIRE_RECORD(T_WEB_ACCOUNT_PRE_REBIRTH, pre_rebirth_data)

VH_WIRE_RECORD(T_WEB_ACCOUNT_TOTAL_RANKING_REWARD, tbl_dungeon_ranking, goods_data)

VH_WIRE_RECORD(T_WEB_USER_GOODS_REFUND, content, target_goods, old_goods_value, refund_goods, new_goods_value,
               regdate)

VH_WIRE_RECORD(T_WEB_ACCOUNT_MYREFUNDLIST, refund_list)

VH_WIRE_RECORD(T_WEB_SERVER_MESSAGE, message_index, message_id, message_param, regdate)

VH_WIRE_RECORD(T_WEB_ACCOUNT_REFRESH_LOBBY, new_mail_count, last_chatting_index, patch_version, attend_group,
               attend_day, attend_reward, attend_accumulate, attend_accumulate_reward,
               guild_request_user_count, total_reward_flag, challenge_tower_reward,
               new_challenge_tower_season, tbl_user, tbl_global_guild_list, tbl_global_guild_member_list,
               tbl_server_message, tbl_server_event_add_goods_list)

VH_WIRE_RECORD(T_WEB_USER_OTHERINFO, hero_name, play_time, user_level, user_kingdom, user_sex, country)

VH_WIRE_RECORD(T_WEB_USER_ITEM_OTHERINFO, item_uid, item_id, item_level, item_init_value, item_trans_value,
               item_jewel_slot_1, item_jewel_slot_2, item_jewel_slot_3, item_jewel_slot_4, item_jewel_slot_5,
               item_rebirth_level)

VH_WIRE_RECORD(T_WEB_USER_FRIEND_OTHERINFO, unit_uid, unit_id, unit_level, unit_rank, unit_rebirth_level,
               unit_attack, unit_attack_delay, unit_defense, unit_health)

VH_WIRE_RECORD(T_WEB_USER_AVATAR_OTHERINFO, avatar_id, s_avatar_id, avatar_option_list)

VH_WIRE_RECORD(T_WEB_USER_GUILD_OTHERINFO, guild_uid, guild_name, guild_mark_front, guild_mark_front_color,
               guild_mark_line, guild_mark_line_color, guild_mark_back, guild_mark_back_color)

VH_WIRE_RECORD(T_WEB_GLOBAL_USER_OTHERINFO, user_portrait, portrait_edge)

VH_WIRE_RECORD(T_WEB_ACCOUNT_OTHER_USER_INFO, tbl_user_other_info, tbl_user_option_other_info,
               tbl_user_item_list_other_info, tbl_user_friend_list_other_info,
               tbl_user_avatar_list_other_info, tbl_global_guild_list_other_info, tbl_global_user_other_info,
               tbl_pvp_ranking_list)

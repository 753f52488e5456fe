// The field lists of the records of wire/AccountRecords.h, which fix their JSON.
#include "wire/AccountRecords.h"

#include "wire/Wire.h"

VH_WIRE_RECORD(T_WEB_CLIENT_GOODS_DATA, add_goods, minus_goods, del_goods)

VH_WIRE_RECORD(T_WEB_USER, user_index, login_id, device_id, hero_name, intro_flag, clear_stage_index,
               current_stage_otp, goblin_hunter_flag, rebirth_count, user_level, user_exp, user_gold,
               user_quest_point, vip_point, vip_use_point, kill_count, play_time, relic_total_level, country,
               platform, os_version, user_kingdom, user_sex, user_namechange, guild_uid, guild_honor_coin,
               user_title, user_macro_flag, free_dungeon_count, next_reset_dungeon_time, user_oracle,
               user_equip_piece, user_soul_stone, user_immortal_coin, user_infinity_stone, user_avatar_piece,
               user_reforge_ticket, user_pvp_ticket, pvp_ticket_datetime, pvp_high_tier_id, user_ether)

VH_WIRE_RECORD(T_WEB_USER_OPTION, user_index, current_equip_slot_index, open_equip_inven_index,
               open_box_inven_index, bank_slot_count, bank_refresh_remain_count, bank_refresh_max_count,
               bank_refresh_datetime, free_repair_used_count, free_repair_refresh_datetime, buff_time,
               ampli_time, open_friend_inven_index, currrent_friend_slot_Index, hero_skill_list, die_count,
               potion_time, tutorial_data, ticket_used_count, counter_count, max_stage, boss_kill_count,
               ad_gamespeed_time, bank_shop, attend_group, attend_day, attend_datetime, attend_reward,
               attend_accumulate, attend_accumulate_reward, guild_shop_list, guild_shop_datetime,
               equip_vehicle, equip_item_list_1, equip_item_list_2, equip_item_list_3, equip_item_list_4,
               equip_item_list_5, equip_friend_list_1, equip_friend_list_2, equip_friend_list_3,
               equip_friend_list_4, equip_friend_list_5, equip_avatar_list_1, equip_avatar_list_2,
               equip_avatar_list_3, equip_avatar_list_4, equip_avatar_list_5, vehicle_gamespeed_time,
               user_total_stat, pvp_item_list, pvp_avatar_list, pvp_friend_list, pvp_skill_list,
               pvp_total_stat, pvp_hero_point, hero_point, next_reset_free_equip_randombox,
               next_reset_free_friend_randombox, next_reset_free_avatar_randombox)

VH_WIRE_RECORD(T_WEB_USER_STAGE_CLEAR, clear_stage_index, current_stage_otp, user_level, user_exp, play_time,
               kill_count, user_potion, user_gold, user_soul, user_stone, user_aw_stone, user_soul_stone1)

VH_WIRE_RECORD(T_WEB_USER_OPTION_STAGE_CLEAR, buff_time, ampli_time, potion_time, relic_list,
               vehicle_gamespeed_time, max_stage)

VH_WIRE_RECORD(T_WEB_USER_ITEM, user_index, item_uid, item_id, item_level, item_init_value, item_islock,
               item_jewel_slot_1, item_jewel_slot_2, item_jewel_slot_3, item_jewel_slot_4, item_jewel_slot_5,
               item_trans_value, item_default_option_list, item_trans_option_list, item_enhance_option_list,
               item_ex_option_list, enhance_fail_count, item_rebirth_level, item_state,
               item_wait_reforge_value, item_reforge_count)

VH_WIRE_RECORD(T_WEB_USER_FRIEND, user_index, unit_uid, unit_id, unit_level, unit_rank, unit_is_lock,
               unit_rebirth_level, unit_attack, unit_attack_delay, unit_defense, unit_health,
               unit_reforge_count, unit_wait_reforge_value)

VH_WIRE_RECORD(T_WEB_USER_AVATAR, user_index, avatar_id, s_avatar_id, avatar_option_list)

VH_WIRE_RECORD(T_WEB_USER_VEHICLE, user_index, vehicle_id, s_vehicle_id, vehicle_rank)

VH_WIRE_RECORD(T_WEB_USER_JEWEL, user_index, jewel_string)

VH_WIRE_RECORD(T_WEB_USER_COLLECTION, user_index, index_key, collected, reward_flag)

VH_WIRE_RECORD(T_WEB_USER_PARTY, user_index, key_string)

VH_WIRE_RECORD(T_WEB_USER_BOX, user_index, box_uid, box_position_index, box_type, box_level, box_stage,
               reward_id, reward_type)

VH_WIRE_RECORD(T_WEB_USER_ALCHEMY, user_index, alchemy_id, alchemy_index, alchemy_status, alchemy_item_set_id,
               alchemy_option_id, alchemy_option_value, alchemy_item_option_index)

VH_WIRE_RECORD(T_WEB_USER_HERO_SKILL, skill_id, skill_level, skill_require_count)

VH_WIRE_RECORD(T_WEB_USER_RELIC, user_index, relic_id, relic_level, condition_count, remain_count, is_equip)

VH_WIRE_RECORD(T_WEB_USER_ACHIEVEMENT, user_index, achievement_id, achievement_level, achievement_status,
               achievement_goal)

VH_WIRE_RECORD(T_WEB_GUILD_INFO, guild_uid, guild_name, master_hero_name, guild_mark_front,
               guild_mark_front_color, guild_mark_line, guild_mark_line_color, guild_mark_back,
               guild_mark_back_color, join_guild_member_count, max_guild_member_count, guild_exp, guild_level,
               guild_contribute_point, guild_coin, guild_notice, join_flag, guild_kingdom)

VH_WIRE_RECORD(T_WEB_GUILD_MEMBER, guild_uid, user_index, shard_db_name, user_grade, is_attend, guild_add_exp,
               guild_total_add_exp, hero_name, user_level, regdate, user_portrait, portrait_edge,
               connecting_tick)

VH_WIRE_RECORD(T_WEB_GLOBAL_GUILD_CHATTING, chat_uid, guild_uid, user_index, user_grade, portrait_edge,
               user_portrait, hero_name, chat_value, regdate)

VH_WIRE_RECORD(T_WEB_DUNGEON_RANKING, season_index, user_index, user_ranking, dungeon_id, dungeon_level,
               play_time, clear_score, reg_datetime, total_ranking, reward_flag)

VH_WIRE_RECORD(T_WEB_PVP_RANKING_LIST, season_index, user_index, pvp_ranking, pvp_score, pvp_tier_id,
               refresh_datetime, battle_list, refresh_count, win_count, lose_count, continue_count,
               today_win_count, today_reward_flag, hero_name, user_portrait, portrait_edge, country,
               guild_name, guild_mark_front, guild_mark_front_color, guild_mark_line, guild_mark_line_color,
               guild_mark_back, guild_mark_back_color)

VH_WIRE_RECORD(T_WEB_SERVER_ADD_GOODS_EVENT, event_index, end_datetime, goods_type, goods_add_rate)

VH_WIRE_RECORD(T_WEB_USER_OPTION_OTHERINFO, hero_skill_list, user_total_stat, equip_item_list,
               equip_avatar_list, equip_friend_list, pvp_item_list, pvp_avatar_list, pvp_friend_list,
               pvp_total_stat, pvp_skill_list)

VH_WIRE_RECORD(T_WEB_USER_BOX_STAGE_CLEAR, box_type, box_level, box_stage, reward_id)

VH_WIRE_RECORD(T_WEB_USER_RELIC_STAGE_CLEAR, relic_id, relic_level, condition_count, remain_count)

VH_WIRE_RECORD(T_WEB_USER_ACHIEVEMENT_STAGE_CLEAR, achievement_id, update_goal_value)

VH_WIRE_RECORD(T_WEB_SERVER_INFORMATION, version, state, server_url, community_url, market_url, notice_kr,
               notice_en, patch_url, patch_version)

VH_WIRE_RECORD(T_WEB_SERVER_DUNGEON, dungeon_id, daily_limit_enter_count, daily_reset_limit_count, open_flag)

VH_WIRE_RECORD(T_WEB_SERVER_EVENT_SHOP, product_id, max_buy_count, max_reset_count, open_flag)

VH_WIRE_RECORD(T_WEB_SERVER_USER_EVENT_SHOP, product_id, daily_buy_count, daily_reset_count, total_buy_count)

VH_WIRE_RECORD(T_WEB_GOODS_DATA, tbl_user_box_list, tbl_user_stage_clear, tbl_user_option_stage_clear,
               tbl_user, tbl_user_option, client_goods_data, tbl_user_friend_list, tbl_user_jewel,
               tbl_user_item_list, tbl_user_avatar_list, tbl_user_collection_list, tbl_user_party_list,
               tbl_global_guild_list, tbl_global_guild_member_list, tbl_user_vehicle_list,
               tbl_user_alchemy_list, tbl_user_hero_skill_list)

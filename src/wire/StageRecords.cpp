// The field lists of the records of wire/StageRecords.h, which fix their JSON.
#include "wire/StageRecords.h"

#include "wire/Wire.h"

// Defines the JSON of the stage, dungeon, zone and challenge tower replies by listing the members
// of each struct in declaration order. The element records come first and are widely shared:
// T_WEB_SERVER_USER_DUNGEON is held by six replies and T_WEB_USER_CHALLENGE_TOWER by four, so one
// edit to their lists reaches all of these. The names in T_WEB_SERVER_DUNGEON_LIMIT need exact
// copying, since h_equipgrade_01 has an underscore before its digits while f_race01 and
// f_grade_target01 have none. A member that is not listed stays at its initial value, which for
// the limit record means no rule.
VH_WIRE_RECORD(T_WEB_SERVER_DUNGEON_OPEN, dungeon_id, start_datetime, end_datetime, open_time, close_time,
               weekday_1, weekday_2, weekday_3, weekday_4, weekday_5, weekday_6, weekday_7)

VH_WIRE_RECORD(T_WEB_SERVER_USER_DUNGEON, dungeon_id, daily_enter_count, daily_reset_count, clear_data,
               clear_count, reward_id)

VH_WIRE_RECORD(T_WEB_SERVER_DUNGEON_LIMIT, dungeon_id, dungeon_level, h_enterlimit, h_potion, h_revival,
               h_skill, h_relic, h_equip_kingdom, h_equipgrade_01, h_equipgrade_02, h_equipgrade_03,
               h_equipgrade_04, f_enterlimit, f_kingdom, f_sex, f_race01, f_race02, f_type, f_attacktype01,
               f_attacktype02, f_grade_target01, f_grade_target02, f_grade_target03, f_grade_target04)

VH_WIRE_RECORD(T_WEB_DUNGEON_RANKING_RANKER, season_index, user_index, user_ranking, dungeon_id,
               dungeon_level, play_time, clear_score, reg_datetime, total_ranking, reward_flag, hero_name,
               user_portrait, portrait_edge, country, guild_name)

VH_WIRE_RECORD(T_WEB_USER_ZONE, zone_id, user_status, reward_id, total_clear_count)

VH_WIRE_RECORD(T_WEB_USER_CHALLENGE_TOWER, current_challenge_tower_id, clear_challenge_tower_id, reward_id,
               free_enter_remain_count, free_enter_reset_datetime, before_rank, before_reward)

VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_RANKING_LIST, season_index, user_index, challenge_tower_ranking,
               challenge_tower_score, challenge_tower_id, challenge_tower_clear_second, hero_name,
               user_portrait, portrait_edge, country, guild_name, guild_mark_front, guild_mark_front_color,
               guild_mark_line, guild_mark_line_color, guild_mark_back, guild_mark_back_color)

VH_WIRE_RECORD(T_WEB_STAGE_NORMAL_STAGE_CLEAR, goods_data, tbl_server_event_add_goods_list)

VH_WIRE_RECORD(T_WEB_STAGE_SET_STAGE_TIER, tbl_user, request_stage_tier)

VH_WIRE_RECORD(T_WEB_STAGE_GET_DUNGEON_INFO_LIST, tbl_server_dungeon_open_list, tbl_user_dungeon_list)

VH_WIRE_RECORD(T_WEB_STAGE_ENTER_DUNGEON, tbl_server_dungeon_open_list, tbl_user_dungeon_list, goods_data)

VH_WIRE_RECORD(T_WEB_STAGE_DUNGEON_CLEAR, clear_score, goods_data, tbl_user_achievement_list,
               tbl_user_dungeon_list, tbl_dungeon_ranking, tbl_user_hero_skill_list)

VH_WIRE_RECORD(T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT, tbl_server_dungeon_limit_list, tbl_user_dungeon_list)

VH_WIRE_RECORD(T_WEB_STAGE_DUNGEON_REVIVE, goods_data)

VH_WIRE_RECORD(T_WEB_STAGE_GET_DUNGEON_RANKING_LIST, tbl_dungeon_ranking, tbl_dungeon_ranking_ranker)

VH_WIRE_RECORD(T_WEB_STAGE_DUNGEON_MOPUP, goods_data, tbl_user_dungeon_list)

VH_WIRE_RECORD(T_WEB_STAGE_GET_SPECIAL_REWARD, goods_data, tbl_user_dungeon_list)

VH_WIRE_RECORD(T_WEB_STAGE_GET_TOTAL_RANKING_LIST, season_left_second, total_count, page_number,
               tbl_dungeon_ranking, tbl_dungeon_ranking_ranker)

VH_WIRE_RECORD(T_WEB_ZONE_GET_USER_ZONE_LIST, tbl_user_zone_list)

VH_WIRE_RECORD(T_WEB_ZONE_ENTER_ZONE, tbl_user_zone_list)

VH_WIRE_RECORD(T_WEB_ZONE_CLEAR_ZONE, tbl_user_zone_list, goods_data, tbl_server_event_add_goods_list,
               tbl_user_hero_skill_list, tbl_user_relic_list)

VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER, new_season_flag, season_end_timestamp,
               total_challenge_player, current_page_number, tbl_user_challenge_tower,
               tbl_challenge_tower_ranking_info, tbl_challenge_tower_ranking_other_info)

VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER, tbl_user_challenge_tower, goods_data)

VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER, tbl_user_challenge_tower, goods_data,
               tbl_challenge_tower_ranking_info, tbl_user_hero_skill_list)

VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER, tbl_user_challenge_tower, goods_data)

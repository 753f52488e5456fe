// The field lists of the records of wire/PvpRecords.h, which fix their JSON.
#include "wire/PvpRecords.h"

#include "wire/Wire.h"

// Names, struct by struct, the members that form the JSON of the player-versus-player replies.
// T_WEB_RANKING_BASE_DATA is part of both ranking replies, so its list shapes the two of them.
// Those replies have equal lists but separate types, and a field added to one does not reach the
// other. A member missing from its list would keep its initial value without any sign of it: a
// pvp_score left out would read as 0, just like a real score of 0.
VH_WIRE_RECORD(T_WEB_RANKING_BASE_DATA, season_end_timestamp, page_number, total_count, tier_base_ranking,
               other_tier_base_ranking)

VH_WIRE_RECORD(T_WEB_PVP_RECORD, season_index, attacker_user_index, defender_user_index, win_flag,
               pvp_datetime, pvp_ranking, pvp_score, pvp_tier_id, hero_name, user_portrait, portrait_edge,
               country, guild_name, guild_mark_front, guild_mark_front_color, guild_mark_line,
               guild_mark_line_color, guild_mark_back, guild_mark_back_color)

VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_DATA, goods_data, tbl_pvp_ranking_list, tbl_pvp_ranking_other_info,
               season_end_timestamp, tier_reward_flag, season_reward_flag)

VH_WIRE_RECORD(T_WEB_PVP_REFRESH_LIST, tbl_pvp_ranking_list, tbl_pvp_ranking_other_info, goods_data)

VH_WIRE_RECORD(T_WEB_PVP_FINISH_PVP, tbl_pvp_ranking_list, goods_data, tier_reward_flag)

VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_RECORD, pvp_record_list)

VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_RANKING, ranking_base_data, tbl_pvp_ranking_list, tbl_pvp_ranking_other_info)

VH_WIRE_RECORD(T_WEB_PVP_GET_PVP_TOTAL_RANKING, ranking_base_data, tbl_pvp_ranking_list,
               tbl_pvp_ranking_other_info)

VH_WIRE_RECORD(T_WEB_PVP_TODAY_REWARD, tbl_pvp_ranking_list, goods_data)

VH_WIRE_RECORD(T_WEB_PVP_START_PVP, tbl_user, tbl_pvp_ranking_list)

VH_WIRE_RECORD(T_WEB_PVP_BUY_PVP_TICKET, goods_data)

VH_WIRE_RECORD(T_WEB_PVP_SEASON_REWARD, tbl_pvp_ranking_list, goods_data, tbl_user_relic_list)

/*
 * Carries the results of player-versus-player requests: the opponents and rankings, the records of
 * past fights, and the goods and rewards that follow. Two element types are declared first and the
 * replies then wrap them, or types from the account records, in std::optional. The optionals are
 * independent of each other, so the presence of a ranking list does not imply goods data, and each
 * needs its own test.
 */
#pragma once
// The reply records of the requests of net/PvpRequests.h, in the order the
// replies declare them; their field lists are in PvpRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Both ranking replies below hold this by value inside an std::optional, which needs the complete
// type, so it must stay above them.
struct T_WEB_RANKING_BASE_DATA {
    std::int64_t season_end_timestamp = 0;
    int page_number = 0;
    int total_count = 0;
    int tier_base_ranking = 0;
    int other_tier_base_ranking = 0;
};
VH_WIRE_DECLARE(T_WEB_RANKING_BASE_DATA)

struct T_WEB_PVP_RECORD {
    std::string season_index;
    // An int, whereas T_WEB_DUNGEON_RANKING_RANKER::user_index has 64 bits; when user indices of
    // both kinds meet, keep the wider type, as narrowing could lose digits.
    int attacker_user_index = 0;
    int defender_user_index = 0;
    int win_flag = 0;
    std::string pvp_datetime;
    int pvp_ranking = 0;
    int pvp_score = 0;
    int pvp_tier_id = 0;
    std::string hero_name;
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;
    std::string guild_name;
    // The mark has three parts, front, line and back, each with a number and a colour number.
    // T_WEB_CHALLENGE_TOWER_RANKING_LIST repeats the same six members.
    int guild_mark_front = 0;
    int guild_mark_front_color = 0;
    int guild_mark_line = 0;
    int guild_mark_line_color = 0;
    int guild_mark_back = 0;
    int guild_mark_back_color = 0;
};
VH_WIRE_DECLARE(T_WEB_PVP_RECORD)

struct T_WEB_PVP_GET_PVP_DATA {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    // Has the same type as tbl_pvp_ranking_list, so the compiler does not notice when the two are
    // swapped.
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
    // Stands directly in this reply; the two ranking replies have it one level deeper, inside
    // ranking_base_data.
    std::int64_t season_end_timestamp = 0;
    int tier_reward_flag = 0;
    int season_reward_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_PVP_GET_PVP_DATA)

struct T_WEB_PVP_REFRESH_LIST {
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_PVP_REFRESH_LIST)

struct T_WEB_PVP_FINISH_PVP {
    // No tbl_pvp_ranking_other_info comes with it, unlike in the refresh reply, so a stored copy
    // of that list cannot be renewed from here.
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    int tier_reward_flag = 0;
};
VH_WIRE_DECLARE(T_WEB_PVP_FINISH_PVP)

struct T_WEB_PVP_GET_PVP_RECORD {
    // Lacks the tbl_ prefix of the other lists in this header; the field list uses the same
    // spelling.
    std::optional<std::vector<T_WEB_PVP_RECORD>> pvp_record_list;
};
VH_WIRE_DECLARE(T_WEB_PVP_GET_PVP_RECORD)

struct T_WEB_PVP_GET_PVP_RANKING {
    std::optional<T_WEB_RANKING_BASE_DATA> ranking_base_data;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
};
VH_WIRE_DECLARE(T_WEB_PVP_GET_PVP_RANKING)

struct T_WEB_PVP_GET_PVP_TOTAL_RANKING {
    std::optional<T_WEB_RANKING_BASE_DATA> ranking_base_data;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_other_info;
};
VH_WIRE_DECLARE(T_WEB_PVP_GET_PVP_TOTAL_RANKING)

struct T_WEB_PVP_TODAY_REWARD {
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_PVP_TODAY_REWARD)

struct T_WEB_PVP_START_PVP {
    // The user record takes the place that goods_data has in most of these replies, so changes to
    // the user are read from here.
    std::optional<T_WEB_USER> tbl_user;
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
};
VH_WIRE_DECLARE(T_WEB_PVP_START_PVP)

struct T_WEB_PVP_BUY_PVP_TICKET {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_PVP_BUY_PVP_TICKET)

struct T_WEB_PVP_SEASON_REWARD {
    std::optional<std::vector<T_WEB_PVP_RANKING_LIST>> tbl_pvp_ranking_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    /// The portraits and portrait edges the reward gave, as the server now holds them.
    std::optional<std::vector<T_WEB_USER_RELIC>> tbl_user_relic_list;
};
VH_WIRE_DECLARE(T_WEB_PVP_SEASON_REWARD)

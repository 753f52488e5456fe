#pragma once
// The PVP records the player state keeps: a player's PVP standing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct T_WEB_PVP_RANKING_LIST;

/// One player's PVP standing, built from one ranking row.
class PvpUserRankingInfo {
public:
    explicit PvpUserRankingInfo(const T_WEB_PVP_RANKING_LIST& row);

    std::string season_index;
    std::int32_t user_index = 0;
    std::int32_t pvp_ranking = 0;
    std::int32_t pvp_score = 0;
    std::int32_t pvp_tier_id = 0;
    std::string refresh_datetime;
    std::int32_t refresh_count = 0;
    std::string hero_name;
    /// "~" on the wire is kept as "p_0001".
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;
    std::string guild_name;
    std::int32_t win_count = 0;
    std::int32_t lose_count = 0;
    std::int32_t continue_count = 0;
    std::int32_t today_win_count = 0;
    bool today_reward_flag = false;
    std::int32_t guild_mark_front = 0;
    std::int32_t guild_mark_front_color = 0;
    std::int32_t guild_mark_line = 0;
    std::int32_t guild_mark_line_color = 0;
    std::int32_t guild_mark_back = 0;
    std::int32_t guild_mark_back_color = 0;
    /// Row i belongs to the opponent at position i of the opponent list: the opponent's
    /// user index and the result flag (0 not fought, 1 lost, 2 won), both as texts; a
    /// piece of the wire text that did not read leaves its row empty.
    std::vector<std::array<std::string, 2>> battle_list;
};

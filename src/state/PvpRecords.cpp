// Building a player's PVP standing from its ranking row.

#include "state/PvpRecords.h"

#include "wire/AccountRecords.h"
#include "state/TextSplit.h"

// Copies the ranking row field by field, then cuts its battle_list text into pairs. The "~"
// portrait is replaced during the copy, and today_reward_flag becomes true for exactly 1 and false
// for any other number.
PvpUserRankingInfo::PvpUserRankingInfo(const T_WEB_PVP_RANKING_LIST& row)
    : season_index(row.season_index), user_index(row.user_index), pvp_ranking(row.pvp_ranking),
      pvp_score(row.pvp_score), pvp_tier_id(row.pvp_tier_id), refresh_datetime(row.refresh_datetime),
      refresh_count(row.refresh_count), hero_name(row.hero_name),
      user_portrait(row.user_portrait == "~" ? "p_0001" : row.user_portrait),
      portrait_edge(row.portrait_edge), country(row.country), guild_name(row.guild_name),
      win_count(row.win_count), lose_count(row.lose_count), continue_count(row.continue_count),
      today_win_count(row.today_win_count), today_reward_flag(row.today_reward_flag == 1),
      guild_mark_front(row.guild_mark_front), guild_mark_front_color(row.guild_mark_front_color),
      guild_mark_line(row.guild_mark_line), guild_mark_line_color(row.guild_mark_line_color),
      guild_mark_back(row.guild_mark_back), guild_mark_back_color(row.guild_mark_back_color) {
    const auto pieces = state::Split(row.battle_list, '/', false);
    // All rows are created up front so that an unreadable piece still takes up its position;
    // appending only good pairs would shift later results to the wrong opponent. "1001=2/1002=0"
    // gives {"1001", "2"} and {"1002", "0"}.
    battle_list.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto parts = state::Split(pieces[i], '=', false);
        if (parts.size() != 2) continue;
        battle_list[i] = {std::string(parts[0]), std::string(parts[1])};
    }
}

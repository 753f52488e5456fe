/*
 * Covers the replies to playing: clearing stages, entering and finishing dungeons, zones, the
 * challenge tower, and their rankings. Element records such as open times, user progress, limits
 * and ranking rows are declared first, and the replies combine them as std::optional members. Many
 * replies repeat the same tables, so a caller can store tbl_user_dungeon_list or
 * tbl_user_challenge_tower in one way whichever request brought it. A table that is absent differs
 * from one with no rows, and each has to be tested before use.
 */
#pragma once
// The reply records of the requests of net/StageRequests.h, in the order the
// replies declare them; their field lists are in StageRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct T_WEB_SERVER_DUNGEON_OPEN {
    std::string dungeon_id;
    // Dates and times of day are four separate texts, and nothing here checks their form or that
    // the start lies before the end.
    std::string start_datetime;
    std::string end_datetime;
    std::string open_time;
    std::string close_time;
    // Seven members instead of an array, each with its own name in the field list, so code that
    // has a weekday number must map it to a member.
    int weekday_1 = 0;
    int weekday_2 = 0;
    int weekday_3 = 0;
    int weekday_4 = 0;
    int weekday_5 = 0;
    int weekday_6 = 0;
    int weekday_7 = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_DUNGEON_OPEN)

struct T_WEB_SERVER_USER_DUNGEON {
    std::string dungeon_id;
    int daily_enter_count = 0;
    int daily_reset_count = 0;
    // clear_data and clear_count are texts, although the daily counts above are ints; arithmetic
    // on them needs a conversion first.
    std::string clear_data;
    std::string clear_count;
    std::string reward_id;
};
VH_WIRE_DECLARE(T_WEB_SERVER_USER_DUNGEON)

/// Entry limits of one daily-dungeon level: an int of 0 and a text of "~" mean no rule;
/// the "h_" fields limit the hero, the "f_" fields the companions.
struct T_WEB_SERVER_DUNGEON_LIMIT {
    std::string dungeon_id;
    std::int32_t dungeon_level = 0;
    // The initial values of this struct set no rule at all, so a record in which h_potion alone
    // was changed limits nothing else.
    std::int32_t h_enterlimit = 0;
    std::int32_t h_potion = 0;
    std::int32_t h_revival = 0;
    std::int32_t h_skill = 0;
    std::int32_t h_relic = 0;
    // The initializer is needed: a std::string would otherwise start empty, which is not the "~"
    // mark, and a comparison with "~" would take it for a rule.
    std::string h_equip_kingdom = "~";
    std::int32_t h_equipgrade_01 = 0;
    std::int32_t h_equipgrade_02 = 0;
    std::int32_t h_equipgrade_03 = 0;
    std::int32_t h_equipgrade_04 = 0;
    std::int32_t f_enterlimit = 0;
    std::string f_kingdom = "~";
    std::string f_sex = "~";
    std::string f_race01 = "~";
    std::string f_race02 = "~";
    std::string f_type = "~";
    std::string f_attacktype01 = "~";
    std::string f_attacktype02 = "~";
    // Numbers again after the texts above, so the test for no rule is 0 here and not "~".
    std::int32_t f_grade_target01 = 0;
    std::int32_t f_grade_target02 = 0;
    std::int32_t f_grade_target03 = 0;
    std::int32_t f_grade_target04 = 0;
};
VH_WIRE_DECLARE(T_WEB_SERVER_DUNGEON_LIMIT)

struct T_WEB_DUNGEON_RANKING_RANKER {
    // A text, so it cannot order seasons by plain comparison: "10" sorts before "9".
    std::string season_index;
    // 64 bits here, but an int in T_WEB_CHALLENGE_TOWER_RANKING_LIST; keep the wider type when the
    // two are matched.
    std::int64_t user_index = 0;
    int user_ranking = 0;
    std::string dungeon_id;
    int dungeon_level = 0;
    // An int, while the clear time of a challenge tower row is a text, so the two rankings need
    // different formatting code.
    int play_time = 0;
    int clear_score = 0;
    std::string reg_datetime;
    int total_ranking = 0;
    int reward_flag = 0;
    std::string hero_name;
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;
    std::string guild_name;
};
VH_WIRE_DECLARE(T_WEB_DUNGEON_RANKING_RANKER)

struct T_WEB_USER_ZONE {
    std::string zone_id;
    int user_status = 0;
    std::string reward_id;
    int total_clear_count = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_ZONE)

struct T_WEB_USER_CHALLENGE_TOWER {
    std::string current_challenge_tower_id;
    std::string clear_challenge_tower_id;
    std::string reward_id;
    int free_enter_remain_count = 0;
    // A 64-bit number, unlike the start_datetime and end_datetime texts of
    // T_WEB_SERVER_DUNGEON_OPEN.
    std::int64_t free_enter_reset_datetime = 0;
    int before_rank = 0;
    int before_reward = 0;
};
VH_WIRE_DECLARE(T_WEB_USER_CHALLENGE_TOWER)

struct T_WEB_CHALLENGE_TOWER_RANKING_LIST {
    std::string season_index;
    int user_index = 0;
    int challenge_tower_ranking = 0;
    int challenge_tower_score = 0;
    std::string challenge_tower_id;
    // Convert it before comparing times: as texts, "120" sorts before "95".
    std::string challenge_tower_clear_second;
    std::string hero_name;
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;
    std::string guild_name;
    // The same six guild mark members, with the same names and types, are in T_WEB_PVP_RECORD.
    int guild_mark_front = 0;
    int guild_mark_front_color = 0;
    int guild_mark_line = 0;
    int guild_mark_line_color = 0;
    int guild_mark_back = 0;
    int guild_mark_back_color = 0;
};
VH_WIRE_DECLARE(T_WEB_CHALLENGE_TOWER_RANKING_LIST)

struct T_WEB_STAGE_NORMAL_STAGE_CLEAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_DECLARE(T_WEB_STAGE_NORMAL_STAGE_CLEAR)

struct T_WEB_STAGE_SET_STAGE_TIER {
    std::optional<T_WEB_USER> tbl_user;
    // The tier is a text and starts empty, whereas the numeric request fields of other replies
    // start at 0.
    std::string request_stage_tier;
};
VH_WIRE_DECLARE(T_WEB_STAGE_SET_STAGE_TIER)

struct T_WEB_STAGE_GET_DUNGEON_INFO_LIST {
    // Rows of both lists carry a dungeon_id, which is what links an opening to the user's
    // progress. Nothing here makes the lists equally long or equally ordered, so look rows up by
    // id and not by index.
    std::optional<std::vector<T_WEB_SERVER_DUNGEON_OPEN>> tbl_server_dungeon_open_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_DECLARE(T_WEB_STAGE_GET_DUNGEON_INFO_LIST)

struct T_WEB_STAGE_ENTER_DUNGEON {
    // Repeats both tables of the info reply, so entering a dungeon can refresh what was stored
    // from it.
    std::optional<std::vector<T_WEB_SERVER_DUNGEON_OPEN>> tbl_server_dungeon_open_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_STAGE_ENTER_DUNGEON)

struct T_WEB_STAGE_DUNGEON_CLEAR {
    // The one plain number of this reply; the five tables after it are optional and independent,
    // so a clear without new achievements, for instance, can leave that list unset.
    int clear_score = 0;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_USER_ACHIEVEMENT>> tbl_user_achievement_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
};
VH_WIRE_DECLARE(T_WEB_STAGE_DUNGEON_CLEAR)

struct T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT {
    // Limit rows have a dungeon_level next to the dungeon_id, while user rows have the id alone,
    // so one user row can belong to several limit rows.
    std::optional<std::vector<T_WEB_SERVER_DUNGEON_LIMIT>> tbl_server_dungeon_limit_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_DECLARE(T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT)

struct T_WEB_STAGE_DUNGEON_REVIVE {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_STAGE_DUNGEON_REVIVE)

struct T_WEB_STAGE_GET_DUNGEON_RANKING_LIST {
    // Two different row types: the rows of the second list are T_WEB_DUNGEON_RANKING_RANKER, so
    // code for one list does not fit the other.
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING_RANKER>> tbl_dungeon_ranking_ranker;
};
VH_WIRE_DECLARE(T_WEB_STAGE_GET_DUNGEON_RANKING_LIST)

struct T_WEB_STAGE_DUNGEON_MOPUP {
    // The special reward reply has the same two members but is a type of its own, so the two can
    // change separately.
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_DECLARE(T_WEB_STAGE_DUNGEON_MOPUP)

struct T_WEB_STAGE_GET_SPECIAL_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_DECLARE(T_WEB_STAGE_GET_SPECIAL_REWARD)

struct T_WEB_STAGE_GET_TOTAL_RANKING_LIST {
    // A 32-bit count of seconds, whereas the challenge tower reply has a 64-bit
    // season_end_timestamp; one cannot stand in for the other.
    int season_left_second = 0;
    int total_count = 0;
    // The challenge tower reply calls its page current_page_number, so shared paging code has to
    // read a different member for each.
    int page_number = 0;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING_RANKER>> tbl_dungeon_ranking_ranker;
};
VH_WIRE_DECLARE(T_WEB_STAGE_GET_TOTAL_RANKING_LIST)

struct T_WEB_ZONE_GET_USER_ZONE_LIST {
    std::optional<std::vector<T_WEB_USER_ZONE>> tbl_user_zone_list;
};
VH_WIRE_DECLARE(T_WEB_ZONE_GET_USER_ZONE_LIST)

struct T_WEB_ZONE_ENTER_ZONE {
    // The same single table as in the list reply, so both can go through one storing routine.
    std::optional<std::vector<T_WEB_USER_ZONE>> tbl_user_zone_list;
};
VH_WIRE_DECLARE(T_WEB_ZONE_ENTER_ZONE)

struct T_WEB_ZONE_CLEAR_ZONE {
    // Clearing a zone can change five tables at once; a caller that applies just the zones and
    // goods would keep outdated skills or relics.
    std::optional<std::vector<T_WEB_USER_ZONE>> tbl_user_zone_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
    std::optional<std::vector<T_WEB_USER_RELIC>> tbl_user_relic_list;
};
VH_WIRE_DECLARE(T_WEB_ZONE_CLEAR_ZONE)

struct T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER {
    int new_season_flag = 0;
    std::int64_t season_end_timestamp = 0;
    int total_challenge_player = 0;
    int current_page_number = 0;
    // A single record and not an array, so it is used directly once the optional has been tested.
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST>> tbl_challenge_tower_ranking_info;
    // Of the same type as tbl_challenge_tower_ranking_info; a mix-up of the two compiles without
    // complaint.
    std::optional<std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST>> tbl_challenge_tower_ranking_other_info;
};
VH_WIRE_DECLARE(T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER)

struct T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER {
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER)

struct T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER {
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    // Comes without the other_info list of the query reply, so that part of a ranking display
    // cannot be renewed from a clear.
    std::optional<std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST>> tbl_challenge_tower_ranking_info;
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
};
VH_WIRE_DECLARE(T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER)

struct T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER {
    // Has the same members as the enter reply: the user's tower record and the goods data, either
    // of which can be unset.
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_DECLARE(T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER)

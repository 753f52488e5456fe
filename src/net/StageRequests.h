#pragma once
// Areas VHStage, VHZone and VHChallengeTower: stage, dungeon, zone and tower requests.
//
// The clear reports carry what the client decided during the battle. What a report
// changes in the player state (the dungeon's obtained boxes, the relic counters the
// kills advanced, the join flag) is committed only when the server has taken the
// report: the reply's handler commits it. A report whose exchange fails leaves the
// player state as it was, and nothing is resent on its own.

#include "wire/AccountRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

class BoxData;
struct MonKilled;

// ---- records shared by the stage, zone and tower replies -------------------------------

struct T_WEB_SERVER_DUNGEON_OPEN {
    std::string dungeon_id;
    std::string start_datetime;
    std::string end_datetime;
    std::string open_time;
    std::string close_time;
    int weekday_1 = 0;
    int weekday_2 = 0;
    int weekday_3 = 0;
    int weekday_4 = 0;
    int weekday_5 = 0;
    int weekday_6 = 0;
    int weekday_7 = 0;
};
VH_WIRE_RECORD(T_WEB_SERVER_DUNGEON_OPEN, dungeon_id, start_datetime, end_datetime, open_time, close_time,
               weekday_1, weekday_2, weekday_3, weekday_4, weekday_5, weekday_6, weekday_7)

struct T_WEB_SERVER_USER_DUNGEON {
    std::string dungeon_id;
    int daily_enter_count = 0;
    int daily_reset_count = 0;
    std::string clear_data;
    std::string clear_count;
    std::string reward_id;
};
VH_WIRE_RECORD(T_WEB_SERVER_USER_DUNGEON, dungeon_id, daily_enter_count, daily_reset_count, clear_data,
               clear_count, reward_id)

/// Entry limits of one daily-dungeon level: an int of 0 and a text of "~" mean no rule;
/// the "h_" fields limit the hero, the "f_" fields the companions.
struct T_WEB_SERVER_DUNGEON_LIMIT {
    std::string dungeon_id;
    std::int32_t dungeon_level = 0;
    std::int32_t h_enterlimit = 0;
    std::int32_t h_potion = 0;
    std::int32_t h_revival = 0;
    std::int32_t h_skill = 0;
    std::int32_t h_relic = 0;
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
    std::int32_t f_grade_target01 = 0;
    std::int32_t f_grade_target02 = 0;
    std::int32_t f_grade_target03 = 0;
    std::int32_t f_grade_target04 = 0;
};
VH_WIRE_RECORD(T_WEB_SERVER_DUNGEON_LIMIT, dungeon_id, dungeon_level, h_enterlimit, h_potion, h_revival,
               h_skill, h_relic, h_equip_kingdom, h_equipgrade_01, h_equipgrade_02, h_equipgrade_03,
               h_equipgrade_04, f_enterlimit, f_kingdom, f_sex, f_race01, f_race02, f_type, f_attacktype01,
               f_attacktype02, f_grade_target01, f_grade_target02, f_grade_target03, f_grade_target04)

struct T_WEB_DUNGEON_RANKING_RANKER {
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
    std::string hero_name;
    std::string user_portrait;
    std::string portrait_edge;
    std::string country;
    std::string guild_name;
};
VH_WIRE_RECORD(T_WEB_DUNGEON_RANKING_RANKER, season_index, user_index, user_ranking, dungeon_id,
               dungeon_level, play_time, clear_score, reg_datetime, total_ranking, reward_flag, hero_name,
               user_portrait, portrait_edge, country, guild_name)

struct T_WEB_USER_ZONE {
    std::string zone_id;
    int user_status = 0;
    std::string reward_id;
    int total_clear_count = 0;
};
VH_WIRE_RECORD(T_WEB_USER_ZONE, zone_id, user_status, reward_id, total_clear_count)

struct T_WEB_USER_CHALLENGE_TOWER {
    std::string current_challenge_tower_id;
    std::string clear_challenge_tower_id;
    std::string reward_id;
    int free_enter_remain_count = 0;
    std::int64_t free_enter_reset_datetime = 0;
    int before_rank = 0;
    int before_reward = 0;
};
VH_WIRE_RECORD(T_WEB_USER_CHALLENGE_TOWER, current_challenge_tower_id, clear_challenge_tower_id, reward_id,
               free_enter_remain_count, free_enter_reset_datetime, before_rank, before_reward)

struct T_WEB_CHALLENGE_TOWER_RANKING_LIST {
    std::string season_index;
    int user_index = 0;
    int challenge_tower_ranking = 0;
    int challenge_tower_score = 0;
    std::string challenge_tower_id;
    std::string challenge_tower_clear_second;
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
VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_RANKING_LIST, season_index, user_index, challenge_tower_ranking,
               challenge_tower_score, challenge_tower_id, challenge_tower_clear_second, hero_name,
               user_portrait, portrait_edge, country, guild_name, guild_mark_front, guild_mark_front_color,
               guild_mark_line, guild_mark_line_color, guild_mark_back, guild_mark_back_color)

// ---- stage replies ---------------------------------------------------------------------------

struct T_WEB_STAGE_NORMAL_STAGE_CLEAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_RECORD(T_WEB_STAGE_NORMAL_STAGE_CLEAR, goods_data, tbl_server_event_add_goods_list)
using WebStageNormalStageClear = WebEnvelope<T_WEB_STAGE_NORMAL_STAGE_CLEAR>;

struct T_WEB_STAGE_SET_STAGE_TIER {
    std::optional<T_WEB_USER> tbl_user;
    std::string request_stage_tier;
};
VH_WIRE_RECORD(T_WEB_STAGE_SET_STAGE_TIER, tbl_user, request_stage_tier)
using WebStageSetStageTier = WebEnvelope<T_WEB_STAGE_SET_STAGE_TIER>;

struct T_WEB_STAGE_GET_DUNGEON_INFO_LIST {
    std::optional<std::vector<T_WEB_SERVER_DUNGEON_OPEN>> tbl_server_dungeon_open_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_RECORD(T_WEB_STAGE_GET_DUNGEON_INFO_LIST, tbl_server_dungeon_open_list, tbl_user_dungeon_list)
using WebStageGetDungeonInfoList = WebEnvelope<T_WEB_STAGE_GET_DUNGEON_INFO_LIST>;

struct T_WEB_STAGE_ENTER_DUNGEON {
    std::optional<std::vector<T_WEB_SERVER_DUNGEON_OPEN>> tbl_server_dungeon_open_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_STAGE_ENTER_DUNGEON, tbl_server_dungeon_open_list, tbl_user_dungeon_list, goods_data)
using WebStageEnterDungeon = WebEnvelope<T_WEB_STAGE_ENTER_DUNGEON>;

struct T_WEB_STAGE_DUNGEON_CLEAR {
    int clear_score = 0;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_USER_ACHIEVEMENT>> tbl_user_achievement_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
};
VH_WIRE_RECORD(T_WEB_STAGE_DUNGEON_CLEAR, clear_score, goods_data, tbl_user_achievement_list,
               tbl_user_dungeon_list, tbl_dungeon_ranking, tbl_user_hero_skill_list)
using WebStageDungeonClear = WebEnvelope<T_WEB_STAGE_DUNGEON_CLEAR>;

struct T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT {
    std::optional<std::vector<T_WEB_SERVER_DUNGEON_LIMIT>> tbl_server_dungeon_limit_list;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_RECORD(T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT, tbl_server_dungeon_limit_list, tbl_user_dungeon_list)
using WebStageGetDungeonInfoLimit = WebEnvelope<T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT>;

struct T_WEB_STAGE_DUNGEON_REVIVE {
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_STAGE_DUNGEON_REVIVE, goods_data)
using WebStageDungeonRevive = WebEnvelope<T_WEB_STAGE_DUNGEON_REVIVE>;

struct T_WEB_STAGE_GET_DUNGEON_RANKING_LIST {
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING_RANKER>> tbl_dungeon_ranking_ranker;
};
VH_WIRE_RECORD(T_WEB_STAGE_GET_DUNGEON_RANKING_LIST, tbl_dungeon_ranking, tbl_dungeon_ranking_ranker)
using WebStageGetDungeonRankingList = WebEnvelope<T_WEB_STAGE_GET_DUNGEON_RANKING_LIST>;

struct T_WEB_STAGE_DUNGEON_MOPUP {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_RECORD(T_WEB_STAGE_DUNGEON_MOPUP, goods_data, tbl_user_dungeon_list)
using WebStageDungeonMopup = WebEnvelope<T_WEB_STAGE_DUNGEON_MOPUP>;

struct T_WEB_STAGE_GET_SPECIAL_REWARD {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_USER_DUNGEON>> tbl_user_dungeon_list;
};
VH_WIRE_RECORD(T_WEB_STAGE_GET_SPECIAL_REWARD, goods_data, tbl_user_dungeon_list)
using WebStageGetSpecialReward = WebEnvelope<T_WEB_STAGE_GET_SPECIAL_REWARD>;

struct T_WEB_STAGE_GET_TOTAL_RANKING_LIST {
    int season_left_second = 0;
    int total_count = 0;
    int page_number = 0;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING>> tbl_dungeon_ranking;
    std::optional<std::vector<T_WEB_DUNGEON_RANKING_RANKER>> tbl_dungeon_ranking_ranker;
};
VH_WIRE_RECORD(T_WEB_STAGE_GET_TOTAL_RANKING_LIST, season_left_second, total_count, page_number,
               tbl_dungeon_ranking, tbl_dungeon_ranking_ranker)
using WebStageGetTotalRankingList = WebEnvelope<T_WEB_STAGE_GET_TOTAL_RANKING_LIST>;

// ---- zone replies ----------------------------------------------------------------------------

struct T_WEB_ZONE_GET_USER_ZONE_LIST {
    std::optional<std::vector<T_WEB_USER_ZONE>> tbl_user_zone_list;
};
VH_WIRE_RECORD(T_WEB_ZONE_GET_USER_ZONE_LIST, tbl_user_zone_list)
using WebZoneGetUserZoneList = WebEnvelope<T_WEB_ZONE_GET_USER_ZONE_LIST>;

struct T_WEB_ZONE_ENTER_ZONE {
    std::optional<std::vector<T_WEB_USER_ZONE>> tbl_user_zone_list;
};
VH_WIRE_RECORD(T_WEB_ZONE_ENTER_ZONE, tbl_user_zone_list)
using WebZoneEnterZone = WebEnvelope<T_WEB_ZONE_ENTER_ZONE>;

struct T_WEB_ZONE_CLEAR_ZONE {
    std::optional<std::vector<T_WEB_USER_ZONE>> tbl_user_zone_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
    std::optional<std::vector<T_WEB_USER_RELIC>> tbl_user_relic_list;
};
VH_WIRE_RECORD(T_WEB_ZONE_CLEAR_ZONE, tbl_user_zone_list, goods_data, tbl_server_event_add_goods_list,
               tbl_user_hero_skill_list, tbl_user_relic_list)
using WebZoneClearZone = WebEnvelope<T_WEB_ZONE_CLEAR_ZONE>;

// ---- tower replies ---------------------------------------------------------------------------

struct T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER {
    int new_season_flag = 0;
    std::int64_t season_end_timestamp = 0;
    int total_challenge_player = 0;
    int current_page_number = 0;
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST>> tbl_challenge_tower_ranking_info;
    std::optional<std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST>> tbl_challenge_tower_ranking_other_info;
};
VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER, new_season_flag, season_end_timestamp,
               total_challenge_player, current_page_number, tbl_user_challenge_tower,
               tbl_challenge_tower_ranking_info, tbl_challenge_tower_ranking_other_info)
using WebChallengeTowerGetUserChallengeTower = WebEnvelope<T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER>;

struct T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER {
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER, tbl_user_challenge_tower, goods_data)
using WebChallengeTowerEnterChallengeTower = WebEnvelope<T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER>;

struct T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER {
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_CHALLENGE_TOWER_RANKING_LIST>> tbl_challenge_tower_ranking_info;
    std::optional<std::vector<T_WEB_USER_HERO_SKILL>> tbl_user_hero_skill_list;
};
VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER, tbl_user_challenge_tower, goods_data,
               tbl_challenge_tower_ranking_info, tbl_user_hero_skill_list)
using WebChallengeTowerClearChallengeTower = WebEnvelope<T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER>;

struct T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER {
    std::optional<T_WEB_USER_CHALLENGE_TOWER> tbl_user_challenge_tower;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER, tbl_user_challenge_tower, goods_data)
using WebChallengeTowerRankRewardChallengeTower =
    WebEnvelope<T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHStageSlots {
    CallbackSlot<T_WEB_STAGE_NORMAL_STAGE_CLEAR> callback_stage_normal_stage_clear;
    CallbackSlot<T_WEB_STAGE_SET_STAGE_TIER> callback_stage_set_stage_tier;
    CallbackSlot<T_WEB_STAGE_GET_DUNGEON_INFO_LIST> callback_stage_get_dungoen_info_list;
    CallbackSlot<T_WEB_STAGE_ENTER_DUNGEON> callback_stage_enter_dungeon;
    CallbackSlot<T_WEB_STAGE_DUNGEON_CLEAR> callback_stage_dungeon_clear;
    CallbackSlot<T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT> callback_stage_get_dungoen_info_limit;
    CallbackSlot<T_WEB_STAGE_DUNGEON_REVIVE> callback_stage_dungeon_revive;
    CallbackSlot<T_WEB_STAGE_GET_DUNGEON_RANKING_LIST> callback_stage_get_dungeon_ranking_list;
    CallbackSlot<T_WEB_STAGE_DUNGEON_MOPUP> callback_stage_dungeon_mopup;
    CallbackSlot<T_WEB_STAGE_GET_SPECIAL_REWARD> callback_stage_get_special_reward;
    CallbackSlot<T_WEB_STAGE_GET_TOTAL_RANKING_LIST> callback_stage_get_total_ranking_list;
    /// The zone list of the account load (its link stores here).
    CallbackSlot<T_WEB_ZONE_GET_USER_ZONE_LIST> callback_zone_get_user_zone_list;
    CallbackSlot<T_WEB_ZONE_ENTER_ZONE> callback_zone_enter_zone;
    CallbackSlot<T_WEB_ZONE_CLEAR_ZONE> callback_zone_clear_zone;
    CallbackSlot<T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER>
        callback_challenge_tower_get_user_challenge_tower;
    CallbackSlot<T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER> callback_challenge_tower_enter_challenge_tower;
    CallbackSlot<T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER> callback_challenge_tower_clear_challenge_tower;
    CallbackSlot<T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER>
        callback_challenge_tower_rank_reward_challenge_tower;
};

// ---- request bodies --------------------------------------------------------------------------

struct VHStageNormalStageClearBody {
    int stage_index = 0;
    std::string stage_otp;
    int use_user_potion = 0;
    std::int64_t add_play_time = 0;
    std::int64_t add_kill_count = 0;
    std::int64_t add_user_exp = 0;
    std::int64_t add_user_gold = 0;
    int add_user_awstone = 0;
    int add_user_stone = 0;
    int add_user_soulstone1 = 0;
    std::string buff_time;
    float vehicle_gamespeed_time = 0;
    int ad_gamespeed_time = 0;
    std::int64_t boss_kill = 0;
    std::int64_t counter_count = 0;
    /// Present only when the report was given a kill list.
    std::optional<std::vector<T_WEB_USER_RELIC_STAGE_CLEAR>> update_relic_array;
};
/// The fifteen counters in order, then the relic array only when there is one.
template <class Body, class Visitor>
requires std::is_same_v<std::remove_const_t<Body>, VHStageNormalStageClearBody>
inline void VisitWireFields(Body& b, Visitor&& visit) {
    visit("stage_index", b.stage_index);
    visit("stage_otp", b.stage_otp);
    visit("use_user_potion", b.use_user_potion);
    visit("add_play_time", b.add_play_time);
    visit("add_kill_count", b.add_kill_count);
    visit("add_user_exp", b.add_user_exp);
    visit("add_user_gold", b.add_user_gold);
    visit("add_user_awstone", b.add_user_awstone);
    visit("add_user_stone", b.add_user_stone);
    visit("add_user_soulstone1", b.add_user_soulstone1);
    visit("buff_time", b.buff_time);
    visit("vehicle_gamespeed_time", b.vehicle_gamespeed_time);
    visit("ad_gamespeed_time", b.ad_gamespeed_time);
    visit("boss_kill", b.boss_kill);
    visit("counter_count", b.counter_count);
    if (b.update_relic_array) visit("update_relic_array", *b.update_relic_array);
}

struct VHStageSetStageTierBody {
    int current_stage_tier = 0;
};
VH_WIRE_RECORD(VHStageSetStageTierBody, current_stage_tier)

struct VHStageDungeonBody {
    std::string dungeon_id;
};
VH_WIRE_RECORD(VHStageDungeonBody, dungeon_id)

struct VHStageDungeonLevelBody {
    std::string dungeon_id;
    int dungeon_level = 0;
};
VH_WIRE_RECORD(VHStageDungeonLevelBody, dungeon_id, dungeon_level)

struct VHStageEnterDungeonBody {
    std::string dungeon_id;
    int dungeon_level = 0;
    int enhance_flag = 0;
    int is_free = 0;
};
VH_WIRE_RECORD(VHStageEnterDungeonBody, dungeon_id, dungeon_level, enhance_flag, is_free)

struct VHStageDungeonClearBody {
    std::string dungeon_id;
    int dungeon_level = 0;
    int clear_flag = 0;
    int ranking_flag = 1;
    int revive_count = 0;
    float add_play_time = 0;
    std::int64_t add_kill_count = 0;
    std::int64_t add_user_gold = 0;
    std::int64_t add_user_exp = 0;
    std::string buff_time;
    float vehicle_gamespeed_time = 0;
    int ad_gamespeed_time = 0;
    std::int64_t boss_kill = 0;
    std::int64_t counter_count = 0;
    std::vector<T_WEB_USER_BOX_STAGE_CLEAR> add_box_array;
};
VH_WIRE_RECORD(VHStageDungeonClearBody, dungeon_id, dungeon_level, clear_flag, ranking_flag, revive_count,
               add_play_time, add_kill_count, add_user_gold, add_user_exp, buff_time, vehicle_gamespeed_time,
               ad_gamespeed_time, boss_kill, counter_count, add_box_array)

struct VHStageDungeonMopupBody {
    std::string dungeon_id;
    int dungeon_level = 0;
    int clear_count = 0;
    int enhance_flag = 0;
};
VH_WIRE_RECORD(VHStageDungeonMopupBody, dungeon_id, dungeon_level, clear_count, enhance_flag)

struct VHStagePageBody {
    int page_number = 0;
};
VH_WIRE_RECORD(VHStagePageBody, page_number)

struct VHZoneEnterZoneBody {
    std::string zone_id;
};
VH_WIRE_RECORD(VHZoneEnterZoneBody, zone_id)

struct VHZoneClearZoneBody {
    std::string zone_id;
    wire::DecimalText<std::int64_t> add_gold;
    wire::DecimalText<std::int64_t> add_exp;
    wire::DecimalText<std::int64_t> add_oracle;
    int is_clear = 0;
    int ad_gamespeed_time = 0;
    std::string buff_time;
};
VH_WIRE_RECORD(VHZoneClearZoneBody, zone_id, add_gold, add_exp, add_oracle, is_clear, ad_gamespeed_time,
               buff_time)

struct VHChallengeTowerPageBody {
    wire::DecimalText<int> page_number;
};
VH_WIRE_RECORD(VHChallengeTowerPageBody, page_number)

struct VHChallengeTowerEnterBody {
    std::string challenge_tower_id;
    wire::DecimalText<int> free_enter;
};
VH_WIRE_RECORD(VHChallengeTowerEnterBody, challenge_tower_id, free_enter)

struct VHChallengeTowerClearBody {
    std::string challenge_tower_id;
    wire::DecimalText<std::int64_t> add_gold;
    wire::DecimalText<std::int64_t> add_exp;
    wire::DecimalText<int> is_clear;
    wire::DecimalText<std::int64_t> challenge_tower_score;
    std::string challenge_tower_clear_second;
};
VH_WIRE_RECORD(VHChallengeTowerClearBody, challenge_tower_id, add_gold, add_exp, is_clear,
               challenge_tower_score, challenge_tower_clear_second)

// ---- reply handlers of the clear reports (commit, then the stage counters, then the slot) ---

void VHStageNormalStageClearArrived(const T_WEB_STAGE_NORMAL_STAGE_CLEAR& record);
void VHStageDungeonClearArrived(const T_WEB_STAGE_DUNGEON_CLEAR& record);
void VHZoneClearZoneArrived(const T_WEB_ZONE_CLEAR_ZONE& record);
void VHChallengeTowerClearChallengeTowerArrived(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& record);

namespace VHRequests {
inline constexpr VHRequest<VHStageNormalStageClearBody, T_WEB_STAGE_NORMAL_STAGE_CLEAR, VHStageSlots>
    StageNormalStageClear{
        .path = "VHStage/NormalStageClear", .pid = 2201, .handler = &VHStageNormalStageClearArrived};
inline constexpr VHRequest<VHStageSetStageTierBody, T_WEB_STAGE_SET_STAGE_TIER, VHStageSlots>
    StageSetStageTier{
        .path = "VHStage/SetStageTier", .pid = 2202, .slot = &VHStageSlots::callback_stage_set_stage_tier};
inline constexpr VHRequest<NoBody, T_WEB_STAGE_GET_DUNGEON_INFO_LIST, VHStageSlots> StageGetDungeonInfoList{
    .path = "VHStage/GetDungeonInfoList",
    .pid = 2203,
    .slot = &VHStageSlots::callback_stage_get_dungoen_info_list};
inline constexpr VHRequest<VHStageEnterDungeonBody, T_WEB_STAGE_ENTER_DUNGEON, VHStageSlots>
    StageEnterDungeon{
        .path = "VHStage/EnterDungeon", .pid = 2204, .slot = &VHStageSlots::callback_stage_enter_dungeon};
inline constexpr VHRequest<VHStageDungeonClearBody, T_WEB_STAGE_DUNGEON_CLEAR, VHStageSlots>
    StageDungeonClear{.path = "VHStage/DungeonClear", .pid = 2205, .handler = &VHStageDungeonClearArrived};
inline constexpr VHRequest<VHStageDungeonBody, T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT, VHStageSlots>
    StageGetDungeonInfoLimit{.path = "VHStage/GetDungeonInfoLimit",
                             .pid = 2206,
                             .slot = &VHStageSlots::callback_stage_get_dungoen_info_limit};
inline constexpr VHRequest<VHStageDungeonLevelBody, T_WEB_STAGE_DUNGEON_REVIVE, VHStageSlots>
    StageDungeonRevive{
        .path = "VHStage/DungeonRevive", .pid = 2207, .slot = &VHStageSlots::callback_stage_dungeon_revive};
inline constexpr VHRequest<VHStageDungeonBody, T_WEB_STAGE_GET_DUNGEON_RANKING_LIST, VHStageSlots>
    StageGetDungeonRankingList{.path = "VHStage/GetDungeonRankingList",
                               .pid = 2208,
                               .slot = &VHStageSlots::callback_stage_get_dungeon_ranking_list};
inline constexpr VHRequest<VHStageDungeonMopupBody, T_WEB_STAGE_DUNGEON_MOPUP, VHStageSlots>
    StageDungeonMopup{
        .path = "VHStage/DungeonMopup", .pid = 2209, .slot = &VHStageSlots::callback_stage_dungeon_mopup};
inline constexpr VHRequest<VHStageDungeonLevelBody, T_WEB_STAGE_GET_SPECIAL_REWARD, VHStageSlots>
    StageGetSpecialReward{.path = "VHStage/GetSpecialReward",
                          .pid = 2210,
                          .slot = &VHStageSlots::callback_stage_get_special_reward};
inline constexpr VHRequest<VHStagePageBody, T_WEB_STAGE_GET_TOTAL_RANKING_LIST, VHStageSlots>
    StageGetTotalRankingList{.path = "VHStage/GetTotalRankingList",
                             .pid = 2211,
                             .slot = &VHStageSlots::callback_stage_get_total_ranking_list};
inline constexpr VHRequest<VHZoneEnterZoneBody, T_WEB_ZONE_ENTER_ZONE, VHStageSlots> ZoneEnterZone{
    .path = "VHZone/EnterZone", .pid = 3602, .slot = &VHStageSlots::callback_zone_enter_zone};
inline constexpr VHRequest<VHZoneClearZoneBody, T_WEB_ZONE_CLEAR_ZONE, VHStageSlots> ZoneClearZone{
    .path = "VHZone/ClearZone", .pid = 3603, .handler = &VHZoneClearZoneArrived};
inline constexpr VHRequest<VHChallengeTowerPageBody, T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER,
                           VHStageSlots>
    ChallengeTowerGetUserChallengeTower{.path = "VHChallengeTower/GetUserChallengeTower",
                                        .pid = 3701,
                                        .slot =
                                            &VHStageSlots::callback_challenge_tower_get_user_challenge_tower};
inline constexpr VHRequest<VHChallengeTowerEnterBody, T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER,
                           VHStageSlots>
    ChallengeTowerEnterChallengeTower{.path = "VHChallengeTower/EnterChallengeTower",
                                      .pid = 3702,
                                      .slot = &VHStageSlots::callback_challenge_tower_enter_challenge_tower};
inline constexpr VHRequest<VHChallengeTowerClearBody, T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER,
                           VHStageSlots>
    ChallengeTowerClearChallengeTower{.path = "VHChallengeTower/ClearChallengeTower",
                                      .pid = 3703,
                                      .handler = &VHChallengeTowerClearChallengeTowerArrived};
inline constexpr VHRequest<NoBody, T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER, VHStageSlots>
    ChallengeTowerRankRewardChallengeTower{
        .path = "VHChallengeTower/RankRewardChallengeTower",
        .pid = 3704,
        .slot = &VHStageSlots::callback_challenge_tower_rank_reward_challenge_tower};
/// Every request of the areas, for the dispatcher's reply table (the zone list is a link of
/// the account load and registered with it).
inline constexpr std::tuple Stage{StageNormalStageClear,
                                  StageSetStageTier,
                                  StageGetDungeonInfoList,
                                  StageEnterDungeon,
                                  StageDungeonClear,
                                  StageGetDungeonInfoLimit,
                                  StageDungeonRevive,
                                  StageGetDungeonRankingList,
                                  StageDungeonMopup,
                                  StageGetSpecialReward,
                                  StageGetTotalRankingList,
                                  ZoneEnterZone,
                                  ZoneClearZone,
                                  ChallengeTowerGetUserChallengeTower,
                                  ChallengeTowerEnterChallengeTower,
                                  ChallengeTowerClearChallengeTower,
                                  ChallengeTowerRankRewardChallengeTower};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it), with what the clear
/// reports wait to commit.
struct VHStageSenders {
    /// `monKilledList` null sends no relic array; a list (even empty) sends one.
    void VHStageNormalStageClear(int stage_index, const std::vector<MonKilled>* monKilledList);
    void VHStageSetStageTier(int current_stage_tier);
    void VHStageGetDungeonInfoList();
    void VHStageEnterDungeon(std::string dungeon_id, int dungeonLevel, int isFree);
    void VHStageDungeonClear(std::string dungeon_id, int dungeonLevel, int clear_flag, int revive_count);
    void VHStageGetDungeonInfoLimit(std::string dungeon_id);
    void VHStageDungeonRevive(std::string dungeon_id, int dungeonLevel);
    void VHStageGetDungeonRankingList(std::string dungeon_id);
    void VHStageDungeonMopup(std::string dungeon_id, int dungeon_level, int clear_count, int enhance_flag);
    void VHStageGetSpecialReward(std::string dungeon_id, int dungeon_level);
    void VHStageGetTotalRankingList(int page_number);
    void VHZoneEnterZone(std::string strZoneID);
    void VHZoneClearZone(std::string strZoneID, std::int64_t nAddGold, std::int64_t nAddEXP,
                         std::int64_t nAddOracle, int nClear);
    void VHChallengeTowerGetUserChallengeTower(int page_number);
    void VHChallengeTowerEnterChallengeTower(std::string challenge_tower_id, int free_enter);
    void VHChallengeTowerClearChallengeTower(std::string challenge_tower_id, std::int64_t add_gold,
                                             std::int64_t add_exp, int is_clear,
                                             std::int64_t challenge_tower_score,
                                             std::string challenge_tower_clear_second);
    void VHChallengeTowerRankRewardChallengeTower();

    /// One relic's progress as a normal-stage report sent it, and as it stood before.
    struct RelicProgress {
        std::string relic_id;
        std::int32_t levelBefore = 0;
        std::int32_t level = 0;
        std::int64_t countDelta = 0;
        std::int64_t remainDelta = 0;
    };
    /// What the last report of each kind changes once its reply arrives.
    struct PendingClears {
        std::vector<RelicProgress> relics;           ///< normal stage
        std::vector<std::shared_ptr<BoxData>> boxes; ///< dungeon: the boxes the report carried
        bool leaveDungeon = false;                   ///< dungeon: clear the join flag
        bool leaveZone = false;                      ///< zone clear: clear the join flag
        bool leaveTower = false;                     ///< tower clear: clear the (shared) zone flag
    };
    PendingClears m_pendingClears;
};

/*
 * Ties each stage, dungeon, zone and tower request to its body type, its reply record and what
 * runs when the reply arrives. A method of VHStageSenders fills a body and passes it, with the
 * matching VHRequests constant, to the send manager; the wire field lists name what goes out.
 * Plain requests point to a callback in VHStageSlots through .slot. The four clear reports name a
 * .handler instead, which first applies what the sender left in m_pendingClears and then invokes
 * the callback. An enter request drops the pending leaves, so a run is entered first and cleared
 * afterwards.
 */
#pragma once
// Areas VHStage, VHZone and VHChallengeTower: stage, dungeon, zone and tower requests.
//
// The clear reports carry what the client decided during the battle. What a report
// changes in the player state (the dungeon's obtained boxes, the relic counters the
// kills advanced, the join flag) is committed only when the server has taken the
// report: the reply's handler commits it. A report whose exchange fails leaves the
// player state as it was, and nothing is resent on its own.

#include "wire/StageRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// A forward declaration is enough, since the header only holds shared pointers to it; code that
// reads a box's fields needs the full type.
class BoxData;
// Used here only behind a pointer to a vector, so a caller that builds a kill list has to include
// the full definition.
struct MonKilled;

// ---- stage replies ---------------------------------------------------------------------------

using WebStageNormalStageClear = WebEnvelope<T_WEB_STAGE_NORMAL_STAGE_CLEAR>;
using WebStageSetStageTier = WebEnvelope<T_WEB_STAGE_SET_STAGE_TIER>;
using WebStageGetDungeonInfoList = WebEnvelope<T_WEB_STAGE_GET_DUNGEON_INFO_LIST>;
using WebStageEnterDungeon = WebEnvelope<T_WEB_STAGE_ENTER_DUNGEON>;
using WebStageDungeonClear = WebEnvelope<T_WEB_STAGE_DUNGEON_CLEAR>;
using WebStageGetDungeonInfoLimit = WebEnvelope<T_WEB_STAGE_GET_DUNGEON_INFO_LIMIT>;
using WebStageDungeonRevive = WebEnvelope<T_WEB_STAGE_DUNGEON_REVIVE>;
using WebStageGetDungeonRankingList = WebEnvelope<T_WEB_STAGE_GET_DUNGEON_RANKING_LIST>;
using WebStageDungeonMopup = WebEnvelope<T_WEB_STAGE_DUNGEON_MOPUP>;
using WebStageGetSpecialReward = WebEnvelope<T_WEB_STAGE_GET_SPECIAL_REWARD>;
using WebStageGetTotalRankingList = WebEnvelope<T_WEB_STAGE_GET_TOTAL_RANKING_LIST>;

// ---- zone replies ----------------------------------------------------------------------------

using WebZoneGetUserZoneList = WebEnvelope<T_WEB_ZONE_GET_USER_ZONE_LIST>;
using WebZoneEnterZone = WebEnvelope<T_WEB_ZONE_ENTER_ZONE>;
using WebZoneClearZone = WebEnvelope<T_WEB_ZONE_CLEAR_ZONE>;

// ---- tower replies ---------------------------------------------------------------------------

using WebChallengeTowerGetUserChallengeTower = WebEnvelope<T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER>;
using WebChallengeTowerEnterChallengeTower = WebEnvelope<T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER>;
using WebChallengeTowerClearChallengeTower = WebEnvelope<T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER>;
using WebChallengeTowerRankRewardChallengeTower =
    WebEnvelope<T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHStageSlots {
    // Invoked by VHStageNormalStageClearArrived rather than by the request constant. While it is
    // empty, that handler still commits the relics but leaves the stage counters as they are.
    CallbackSlot<T_WEB_STAGE_NORMAL_STAGE_CLEAR> callback_stage_normal_stage_clear;
    CallbackSlot<T_WEB_STAGE_SET_STAGE_TIER> callback_stage_set_stage_tier;
    CallbackSlot<T_WEB_STAGE_GET_DUNGEON_INFO_LIST> callback_stage_get_dungoen_info_list;
    CallbackSlot<T_WEB_STAGE_ENTER_DUNGEON> callback_stage_enter_dungeon;
    // Reached through VHStageDungeonClearArrived, so the callback already sees the player state
    // without the boxes the report carried.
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
    // Reached through VHZoneClearZoneArrived. By the time the callback runs, the experience, gold
    // and play time have been copied to the client fields and Init() has been called on the
    // counters.
    CallbackSlot<T_WEB_ZONE_CLEAR_ZONE> callback_zone_clear_zone;
    CallbackSlot<T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER>
        callback_challenge_tower_get_user_challenge_tower;
    CallbackSlot<T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER> callback_challenge_tower_enter_challenge_tower;
    // Invoked after the join flag has been handled; unlike the other clear callbacks, no reset of
    // the stage counters comes before it.
    CallbackSlot<T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER> callback_challenge_tower_clear_challenge_tower;
    CallbackSlot<T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER>
        callback_challenge_tower_rank_reward_challenge_tower;
};

// ---- request bodies --------------------------------------------------------------------------

struct VHStageNormalStageClearBody {
    int stage_index = 0;
    // Copied from the player state for each report, not passed in by the caller.
    std::string stage_otp;
    // The sender does not assign this, so the report carries 0; the same holds for the three stone
    // fields below.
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
    // This and counter_count come from gamePlayInfo, while the add_ values that the sender fills
    // come from the stage counters.
    std::int64_t boss_kill = 0;
    std::int64_t counter_count = 0;
    /// Present only when the report was given a kill list.
    std::optional<std::vector<T_WEB_USER_RELIC_STAGE_CLEAR>> update_relic_array;
};
/// The fifteen counters in order, then the relic array only when there is one.
template <class Body, class Visitor>
requires std::is_same_v<std::remove_const_t<Body>, VHStageNormalStageClearBody>
inline void VisitWireFields(Body& b, Visitor&& visit) {
    // Written by hand because the last field is conditional. A member added to the body also needs
    // a visit here, or it stays out of the request. The remove_const in the constraint lets the
    // one template serve const and non-const bodies.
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
    // Tests presence, not size: a missing array leaves the key out entirely, while an empty one is
    // still visited. A non-const body has its array visited only if it was created beforehand.
    if (b.update_relic_array) visit("update_relic_array", *b.update_relic_array);
}

struct VHStageSetStageTierBody {
    int current_stage_tier = 0;
};
VH_WIRE_FIELDS(VHStageSetStageTierBody, current_stage_tier)

struct VHStageDungeonBody {
    // Serves both the info limit and the ranking list requests, so a field added here changes the
    // two of them.
    std::string dungeon_id;
};
VH_WIRE_FIELDS(VHStageDungeonBody, dungeon_id)

struct VHStageDungeonLevelBody {
    // Shared by the revive and special reward requests. Both senders fill it by position, so the
    // id has to stay ahead of the level.
    std::string dungeon_id;
    int dungeon_level = 0;
};
VH_WIRE_FIELDS(VHStageDungeonLevelBody, dungeon_id, dungeon_level)

struct VHStageEnterDungeonBody {
    std::string dungeon_id;
    int dungeon_level = 0;
    // The enter sender passes a fixed 0 here. It fills the body by position as id, level, 0,
    // isFree, and swapping two of the int members would still compile while sending the values
    // under the wrong names.
    int enhance_flag = 0;
    int is_free = 0;
};
VH_WIRE_FIELDS(VHStageEnterDungeonBody, dungeon_id, dungeon_level, enhance_flag, is_free)

struct VHStageDungeonClearBody {
    std::string dungeon_id;
    int dungeon_level = 0;
    int clear_flag = 0;
    // Not assigned by the sender, so dungeon clears go out with this default of 1.
    int ranking_flag = 1;
    int revive_count = 0;
    // A float, unlike the 64-bit integer of the normal stage body, as it takes the dungeon seconds
    // kept in GX::gd.
    float add_play_time = 0;
    std::int64_t add_kill_count = 0;
    std::int64_t add_user_gold = 0;
    std::int64_t add_user_exp = 0;
    std::string buff_time;
    float vehicle_gamespeed_time = 0;
    int ad_gamespeed_time = 0;
    std::int64_t boss_kill = 0;
    std::int64_t counter_count = 0;
    // Not optional, in contrast to update_relic_array: a clear without boxes carries an empty
    // list.
    std::vector<T_WEB_USER_BOX_STAGE_CLEAR> add_box_array;
};
VH_WIRE_FIELDS(VHStageDungeonClearBody, dungeon_id, dungeon_level, clear_flag, ranking_flag, revive_count,
               add_play_time, add_kill_count, add_user_gold, add_user_exp, buff_time, vehicle_gamespeed_time,
               ad_gamespeed_time, boss_kill, counter_count, add_box_array)

struct VHStageDungeonMopupBody {
    std::string dungeon_id;
    int dungeon_level = 0;
    // Filled by position between two other ints, so the member order must follow the argument list
    // in VHStageDungeonMopup.
    int clear_count = 0;
    int enhance_flag = 0;
};
VH_WIRE_FIELDS(VHStageDungeonMopupBody, dungeon_id, dungeon_level, clear_count, enhance_flag)

struct VHStagePageBody {
    // A plain int, whereas the tower's page request wraps its number in DecimalText; the two
    // bodies are not interchangeable.
    int page_number = 0;
};
VH_WIRE_FIELDS(VHStagePageBody, page_number)

struct VHZoneEnterZoneBody {
    std::string zone_id;
};
VH_WIRE_FIELDS(VHZoneEnterZoneBody, zone_id)

struct VHZoneClearZoneBody {
    std::string zone_id;
    // The three amounts are wrapped in DecimalText while is_clear below is a plain int. The tower
    // clear body wraps its is_clear too, so the form has to be checked for each request.
    wire::DecimalText<std::int64_t> add_gold;
    wire::DecimalText<std::int64_t> add_exp;
    wire::DecimalText<std::int64_t> add_oracle;
    int is_clear = 0;
    // This and buff_time are read from the player state at sending; the other fields come from the
    // caller.
    int ad_gamespeed_time = 0;
    std::string buff_time;
};
VH_WIRE_FIELDS(VHZoneClearZoneBody, zone_id, add_gold, add_exp, add_oracle, is_clear, ad_gamespeed_time,
               buff_time)

struct VHChallengeTowerPageBody {
    wire::DecimalText<int> page_number;
};
VH_WIRE_FIELDS(VHChallengeTowerPageBody, page_number)

struct VHChallengeTowerEnterBody {
    std::string challenge_tower_id;
    wire::DecimalText<int> free_enter;
};
VH_WIRE_FIELDS(VHChallengeTowerEnterBody, challenge_tower_id, free_enter)

struct VHChallengeTowerClearBody {
    std::string challenge_tower_id;
    wire::DecimalText<std::int64_t> add_gold;
    wire::DecimalText<std::int64_t> add_exp;
    wire::DecimalText<int> is_clear;
    wire::DecimalText<std::int64_t> challenge_tower_score;
    // Already text when the caller passes it, and forwarded unchanged; the numeric fields above
    // are wrapped instead.
    std::string challenge_tower_clear_second;
};
VH_WIRE_FIELDS(VHChallengeTowerClearBody, challenge_tower_id, add_gold, add_exp, is_clear,
               challenge_tower_score, challenge_tower_clear_second)

// ---- reply handlers of the clear reports (commit, then the stage counters, then the slot) ---

void VHStageNormalStageClearArrived(const T_WEB_STAGE_NORMAL_STAGE_CLEAR& record);
// Makes two commits, first removing the reported boxes and then clearing the dungeon join flag,
// both before it looks at the callback.
void VHStageDungeonClearArrived(const T_WEB_STAGE_DUNGEON_CLEAR& record);
// Clears the zone join flag only if no zone, tower or dungeon was entered after the report, as
// each entry drops the pending leave.
void VHZoneClearZoneArrived(const T_WEB_ZONE_CLEAR_ZONE& record);
void VHChallengeTowerClearChallengeTowerArrived(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& record);

namespace VHRequests {
// Has to go through the handler: with .slot set to the callback instead, the relic progress that
// the sender took back out of the player state would not be committed.
inline constexpr VHRequest<VHStageNormalStageClearBody, T_WEB_STAGE_NORMAL_STAGE_CLEAR, VHStageSlots>
    StageNormalStageClear{
        .path = "VHStage/NormalStageClear", .pid = 2201, .handler = &VHStageNormalStageClearArrived};
inline constexpr VHRequest<VHStageSetStageTierBody, T_WEB_STAGE_SET_STAGE_TIER, VHStageSlots>
    StageSetStageTier{
        .path = "VHStage/SetStageTier", .pid = 2202, .slot = &VHStageSlots::callback_stage_set_stage_tier};
// NoBody requests are sent by passing the constant alone, without a second argument to Send.
inline constexpr VHRequest<NoBody, T_WEB_STAGE_GET_DUNGEON_INFO_LIST, VHStageSlots> StageGetDungeonInfoList{
    .path = "VHStage/GetDungeonInfoList",
    .pid = 2203,
    .slot = &VHStageSlots::callback_stage_get_dungoen_info_list};
// A plain slot is enough, because the sender has already set the join flag and nothing waits for
// this reply.
inline constexpr VHRequest<VHStageEnterDungeonBody, T_WEB_STAGE_ENTER_DUNGEON, VHStageSlots>
    StageEnterDungeon{
        .path = "VHStage/EnterDungeon", .pid = 2204, .slot = &VHStageSlots::callback_stage_enter_dungeon};
// The handler is what removes the reported boxes from the player state; until it runs they remain
// in the obtained list.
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
// Uses a handler for the sake of the join flag; the amounts in the report are not applied to the
// player state by it.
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
// Its handler clears the join flag shared with the zone, matching the flag set by the tower's
// enter sender.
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
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it), with what the clear
/// reports wait to commit.
struct VHStageSenders {
    /// `monKilledList` null sends no relic array; a list (even empty) sends one.
    void VHStageNormalStageClear(int stage_index, const std::vector<MonKilled>* monKilledList);
    void VHStageSetStageTier(int current_stage_tier);
    void VHStageGetDungeonInfoList();
    // Marks the dungeon as joined at once and cancels pending leaves of all three kinds, so call
    // it only when a new run really starts.
    void VHStageEnterDungeon(std::string dungeon_id, int dungeonLevel, int isFree);
    // Reads boxes, counters and play time from the global state at the time of the call, so these
    // must be final before it. The boxes stay in the player state until the reply.
    void VHStageDungeonClear(std::string dungeon_id, int dungeonLevel, int clear_flag, int revive_count);
    void VHStageGetDungeonInfoLimit(std::string dungeon_id);
    void VHStageDungeonRevive(std::string dungeon_id, int dungeonLevel);
    void VHStageGetDungeonRankingList(std::string dungeon_id);
    void VHStageDungeonMopup(std::string dungeon_id, int dungeon_level, int clear_count, int enhance_flag);
    void VHStageGetSpecialReward(std::string dungeon_id, int dungeon_level);
    void VHStageGetTotalRankingList(int page_number);
    void VHZoneEnterZone(std::string strZoneID);
    // Gold, experience and oracle are taken from the arguments, not from the stage counters, so
    // the caller has to supply the totals of the run.
    void VHZoneClearZone(std::string strZoneID, std::int64_t nAddGold, std::int64_t nAddEXP,
                         std::int64_t nAddOracle, int nClear);
    void VHChallengeTowerGetUserChallengeTower(int page_number);
    // Sets the zone join flag, so code that asks IsJoinedZone() cannot tell a tower run from a
    // zone run.
    void VHChallengeTowerEnterChallengeTower(std::string challenge_tower_id, int free_enter);
    void VHChallengeTowerClearChallengeTower(std::string challenge_tower_id, std::int64_t add_gold,
                                             std::int64_t add_exp, int is_clear,
                                             std::int64_t challenge_tower_score,
                                             std::string challenge_tower_clear_second);
    void VHChallengeTowerRankRewardChallengeTower();

    /// One relic's progress as a normal-stage report sent it, and as it stood before.
    struct RelicProgress {
        std::string relic_id;
        // Guards the commit: the new level is written only while the record still has this one.
        // With 3 before and 4 after, a relic that has meanwhile reached 5 stays at 5.
        std::int32_t levelBefore = 0;
        std::int32_t level = 0;
        // Signed on purpose, as is remainDelta: a count that fell during the check gives a
        // negative difference.
        std::int64_t countDelta = 0;
        std::int64_t remainDelta = 0;
    };
    /// What the last report of each kind changes once its reply arrives.
    struct PendingClears {
        // Replaced as a whole by each normal stage report, including one without a kill list,
        // which leaves it empty.
        std::vector<RelicProgress> relics;           ///< normal stage
        std::vector<std::shared_ptr<BoxData>> boxes; ///< dungeon: the boxes the report carried
        bool leaveDungeon = false;                   ///< dungeon: clear the join flag
        bool leaveZone = false;                      ///< zone clear: clear the join flag
        bool leaveTower = false;                     ///< tower clear: clear the (shared) zone flag
    };
    // Holds one set per kind, not a queue: a second report of the same kind overwrites what the
    // first was waiting to commit.
    PendingClears m_pendingClears;
};

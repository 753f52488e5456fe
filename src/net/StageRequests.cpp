// Sender bodies of the stage, zone and tower requests, and the reply handlers of
// the clear reports, which commit what the report changed once the server took it.
#include "net/StageRequests.h"

#include "net/VHSendRequest.h"
#include "net/RelicRequests.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "state/RelicManager.h"
#include "state/GX.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using GameType::E_GamePlayInfo;

// The downcast holds because the senders are the base part of a VHSendManager; on a standalone
// VHStageSenders it would be undefined behaviour.
VHSendManager& Sender(VHStageSenders& self) {
    return static_cast<VHSendManager&>(self);
}

std::int64_t PlayInfo(E_GamePlayInfo index) {
    return GX::pd->gamePlayInfo[static_cast<std::size_t>(index)];
}

/// The relics of the player state by value, to take back what a check changed.
using RelicSnapshot = std::map<std::string, RelicData, std::less<>>;

// Copies the RelicData values, not the shared pointers. A copied pointer would follow the changes
// made by the kill check, and the snapshot would then always equal the new state.
RelicSnapshot TakeRelics() {
    RelicSnapshot out;
    for (const auto& [rid, relic] : GX::pd->relicDic)
        if (relic) out.emplace(rid, *relic);
    return out;
}

/// Puts the relics back as they were: values into the same records, added ones removed.
void RestoreRelics(const RelicSnapshot& before) {
    auto& dic = GX::pd->relicDic;
    for (auto it = dic.begin(); it != dic.end();) {
        const auto old = before.find(it->first);
        if (old == before.end()) {
            // erase() already returns the following element, hence the continue: a further ++it
            // would skip one relic.
            it = dic.erase(it);
            continue;
        }
        // Assigning through the pointer keeps the record object itself, so other holders of the
        // same shared pointer see the restored values.
        if (it->second) *it->second = old->second;
        ++it;
    }
}

/// The relics that differ from the snapshot.
std::vector<VHStageSenders::RelicProgress> ChangedRelics(const RelicSnapshot& before) {
    std::vector<VHStageSenders::RelicProgress> out;
    for (const auto& [rid, relic] : GX::pd->relicDic) {
        if (!relic) continue;
        const auto old = before.find(rid);
        // A relic missing from the snapshot is measured against a default RelicData. CommitRelics
        // starts a record it creates from the same defaults, so levelBefore matches there and the
        // new level is taken.
        const RelicData was = old == before.end() ? RelicData{} : old->second;
        // Only a relic known before, with its level and both counts unchanged, is skipped. A new
        // relic is listed even when its values equal the defaults, so that the commit creates its
        // record.
        if (old != before.end() && was.level == relic->level && was.conditionCount == relic->conditionCount &&
            was.remainCount == relic->remainCount)
            continue;
        out.push_back({rid, was.level, relic->level, relic->conditionCount - was.conditionCount,
                       relic->remainCount - was.remainCount});
    }
    return out;
}

// Adds differences to the current records instead of writing totals, because the player state may
// have moved between the report and its reply. If a count was 95 before the check and 5 after it,
// countDelta is -90; should the count stand at 97 when the reply comes, it becomes 7. The list is
// emptied at the end, since applying the same differences twice would count them twice.
void CommitRelics(std::vector<VHStageSenders::RelicProgress>& relics) {
    auto& dic = GX::pd->relicDic;
    for (const auto& p : relics) {
        // operator[] inserts a null pointer for an unknown id, so the record has to be created
        // before its fields are touched.
        auto& relic = dic[p.relic_id];
        if (!relic) relic = std::make_shared<RelicData>();
        if (relic->level == p.levelBefore) relic->level = p.level; // a newer level stays
        relic->conditionCount += p.countDelta;
        relic->remainCount += p.remainDelta;
    }
    relics.clear();
}

/// Clears the join flag a clear report left pending, unless another run joined since.
void CommitLeave(bool& pending, bool joined, void (PersistData::*set)(bool)) {
    // `joined` is the flag as it stands when the reply arrives, so the setter runs only if there
    // is something to clear. The parameter type void(bool) is also what picks the setter from the
    // overloads that share the getter's name.
    if (pending && joined) (*GX::pd.*set)(false);
    pending = false;
}

// The reply handlers are free functions without a sender object, so they reach the pending changes
// through the singleton. The senders write to their own m_pendingClears; both sides meet only when
// the report was sent through VHSendManager::Instance().
VHStageSenders::PendingClears& Pending() {
    return VHSendManager::Instance().m_pendingClears;
}

VHRecvManager& Recv() {
    return VHRecvManager::Instance();
}

} // namespace

// ---- stage ------------------------------------------------------------------------------------

void VHStageSenders::VHStageNormalStageClear(int stage_index, const std::vector<MonKilled>* monKilledList) {
    auto& pd = *GX::pd;
    const PStageClear& counters = *pd.pStageClear;
    VHStageNormalStageClearBody body;
    body.stage_index = stage_index;
    body.stage_otp = pd.stage_otp;
    body.add_play_time = counters.playtime;
    body.add_kill_count = counters.killcount;
    body.add_user_exp = counters.addheroexp;
    body.add_user_gold = counters.gold;
    body.buff_time = pd.GetBuffTimeServer();
    body.vehicle_gamespeed_time = pd.vehicleGameSpeedTime;
    body.ad_gamespeed_time = pd.nAdsGamespeed_remain_time;
    body.boss_kill = PlayInfo(E_GamePlayInfo::BOSS_KILLED);
    body.counter_count = PlayInfo(E_GamePlayInfo::COUNTER_ATTACK);
    // Done even without a kill list: otherwise the reply to this report would commit relics left
    // from an earlier report that never got its reply.
    m_pendingClears.relics.clear();
    if (monKilledList) {
        auto& relicsSent = Sender(*this).m_listJsonRelic;
        relicsSent.clear();
        // The kill check advances the relics in the player state; the report carries the
        // advanced values, and the player state takes them only with the reply.
        const auto before = TakeRelics();
        // This total lives in gamePlayInfo, outside relicDic, so RestoreRelics does not reach it
        // and it is saved and put back separately.
        const auto totalBefore = PlayInfo(E_GamePlayInfo::RELIC_TOTAL_LEVEL);
        auto& relics = RelicManager::Instance();
        relics.CheckRelicTargetClassKill_Monster(*monKilledList, true);
        // Must run before RestoreRelics, because the level and counts are read from the player
        // state and have to be the advanced ones.
        for (const auto& rid : relics.dicChanged_local)
            relicsSent.push_back({rid, pd.GetRelicLevel(rid), SaturateToInt(pd.GetRelicCount(rid)),
                                  pd.GetRelicRemainCount(rid)});
        // The differences are taken while the advanced values are still in place; after the
        // restore there would be none, and the reply would commit nothing.
        m_pendingClears.relics = ChangedRelics(before);
        RestoreRelics(before);
        pd.gamePlayInfo[static_cast<std::size_t>(E_GamePlayInfo::RELIC_TOTAL_LEVEL)] = totalBefore;
        // The assignment makes the optional present even when no relic changed, so an empty kill
        // list still yields an array.
        body.update_relic_array = relicsSent;
    }
    // Sent last, when the pending relics are complete and the player state is restored, so the
    // reply handler finds both ready.
    Sender(*this).Send(VHRequests::StageNormalStageClear, body);
}

void VHStageSenders::VHStageSetStageTier(int current_stage_tier) {
    Sender(*this).Send(VHRequests::StageSetStageTier, {current_stage_tier});
}

void VHStageSenders::VHStageGetDungeonInfoList() {
    Sender(*this).Send(VHRequests::StageGetDungeonInfoList);
}

void VHStageSenders::VHStageEnterDungeon(std::string dungeon_id, int dungeonLevel, int isFree) {
    // The flag is set when the request goes out, not when its reply arrives.
    GX::pd->IsJoinedDungeon(true);
    // Starting a run cancels the leave of earlier ones. Without this, a late reply to the previous
    // clear report would clear the join flag of the run that begins here.
    m_pendingClears.leaveDungeon = m_pendingClears.leaveZone = m_pendingClears.leaveTower = false;
    Sender(*this).Send(VHRequests::StageEnterDungeon, {std::move(dungeon_id), dungeonLevel, 0, isFree});
}

void VHStageSenders::VHStageDungeonClear(std::string dungeon_id, int dungeonLevel, int clear_flag,
                                         int revive_count) {
    auto& pd = *GX::pd;
    const PStageClear& counters = *pd.pStageClear;
    auto& boxesSent = Sender(*this).m_listJsonBox;
    boxesSent.clear();
    m_pendingClears.boxes.clear();
    for (const auto& box : pd.obtainedStageBoxList) {
        // A null entry is neither reported nor remembered, so it also stays in the list when the
        // reply removes the boxes sent.
        if (!box) continue;
        boxesSent.push_back({static_cast<int>(box->BoxType), box->BoxLevel, 0, box->RewardId});
        // Keeps the pointer itself: the reply handler finds the box by identity, and the shared
        // ownership keeps it alive until then.
        m_pendingClears.boxes.push_back(box);
    }
    m_pendingClears.leaveDungeon = true;
    VHStageDungeonClearBody body;
    body.dungeon_id = std::move(dungeon_id);
    body.dungeon_level = dungeonLevel;
    body.clear_flag = clear_flag;
    body.revive_count = revive_count;
    // The dungeon time comes from GX::gd, not from the playtime counter that the normal stage
    // report uses.
    body.add_play_time = GX::gd->playDungeonSecTime;
    body.add_kill_count = counters.killcount;
    body.add_user_gold = counters.gold;
    body.add_user_exp = counters.addheroexp;
    body.buff_time = pd.GetBuffTimeServer();
    body.vehicle_gamespeed_time = pd.vehicleGameSpeedTime;
    body.ad_gamespeed_time = pd.nAdsGamespeed_remain_time;
    body.boss_kill = PlayInfo(E_GamePlayInfo::BOSS_KILLED);
    body.counter_count = PlayInfo(E_GamePlayInfo::COUNTER_ATTACK);
    body.add_box_array = boxesSent;
    Sender(*this).Send(VHRequests::StageDungeonClear, body);
}

void VHStageSenders::VHStageGetDungeonInfoLimit(std::string dungeon_id) {
    Sender(*this).Send(VHRequests::StageGetDungeonInfoLimit, {std::move(dungeon_id)});
}

void VHStageSenders::VHStageDungeonRevive(std::string dungeon_id, int dungeonLevel) {
    Sender(*this).Send(VHRequests::StageDungeonRevive, {std::move(dungeon_id), dungeonLevel});
}

void VHStageSenders::VHStageGetDungeonRankingList(std::string dungeon_id) {
    Sender(*this).Send(VHRequests::StageGetDungeonRankingList, {std::move(dungeon_id)});
}

void VHStageSenders::VHStageDungeonMopup(std::string dungeon_id, int dungeon_level, int clear_count,
                                         int enhance_flag) {
    Sender(*this).Send(VHRequests::StageDungeonMopup,
                       {std::move(dungeon_id), dungeon_level, clear_count, enhance_flag});
}

void VHStageSenders::VHStageGetSpecialReward(std::string dungeon_id, int dungeon_level) {
    Sender(*this).Send(VHRequests::StageGetSpecialReward, {std::move(dungeon_id), dungeon_level});
}

void VHStageSenders::VHStageGetTotalRankingList(int page_number) {
    Sender(*this).Send(VHRequests::StageGetTotalRankingList, {page_number});
}

// ---- zone -------------------------------------------------------------------------------------

void VHStageSenders::VHZoneEnterZone(std::string strZoneID) {
    GX::pd->IsJoinedZone(true);
    m_pendingClears.leaveDungeon = m_pendingClears.leaveZone = m_pendingClears.leaveTower = false;
    Sender(*this).Send(VHRequests::ZoneEnterZone, {std::move(strZoneID)});
}

void VHStageSenders::VHZoneClearZone(std::string strZoneID, std::int64_t nAddGold, std::int64_t nAddEXP,
                                     std::int64_t nAddOracle, int nClear) {
    auto& pd = *GX::pd;
    // Set whatever nClear is: a report of a failed run ends the run as well.
    m_pendingClears.leaveZone = true;
    Sender(*this).Send(VHRequests::ZoneClearZone, {std::move(strZoneID),
                                                   {nAddGold},
                                                   {nAddEXP},
                                                   {nAddOracle},
                                                   nClear,
                                                   pd.nAdsGamespeed_remain_time,
                                                   pd.GetBuffTimeServer()});
}

// ---- tower ------------------------------------------------------------------------------------

void VHStageSenders::VHChallengeTowerGetUserChallengeTower(int page_number) {
    Sender(*this).Send(VHRequests::ChallengeTowerGetUserChallengeTower, {{page_number}});
}

void VHStageSenders::VHChallengeTowerEnterChallengeTower(std::string challenge_tower_id, int free_enter) {
    // The tower has no join flag of its own and uses the zone's, so entering either one sets the
    // same flag.
    GX::pd->IsJoinedZone(true);
    m_pendingClears.leaveDungeon = m_pendingClears.leaveZone = m_pendingClears.leaveTower = false;
    Sender(*this).Send(VHRequests::ChallengeTowerEnterChallengeTower,
                       {std::move(challenge_tower_id), {free_enter}});
}

void VHStageSenders::VHChallengeTowerClearChallengeTower(std::string challenge_tower_id,
                                                         std::int64_t add_gold, std::int64_t add_exp,
                                                         int is_clear, std::int64_t challenge_tower_score,
                                                         std::string challenge_tower_clear_second) {
    // Kept apart from leaveZone although both clear the same flag, so that a zone reply does not
    // use up the leave of a tower report.
    m_pendingClears.leaveTower = true;
    Sender(*this).Send(VHRequests::ChallengeTowerClearChallengeTower,
                       {std::move(challenge_tower_id),
                        {add_gold},
                        {add_exp},
                        {is_clear},
                        {challenge_tower_score},
                        std::move(challenge_tower_clear_second)});
}

void VHStageSenders::VHChallengeTowerRankRewardChallengeTower() {
    Sender(*this).Send(VHRequests::ChallengeTowerRankRewardChallengeTower);
}

// ---- clear replies ----------------------------------------------------------------------------

void VHStageNormalStageClearArrived(const T_WEB_STAGE_NORMAL_STAGE_CLEAR& record) {
    // Committed before the slot is tested, so the relic progress is kept even when nobody listens
    // for the reply.
    CommitRelics(Pending().relics);
    const auto& slot = Recv().callback_stage_normal_stage_clear;
    if (!slot) return;
    PStageClear& counters = *GX::pd->pStageClear;
    // The copies have to precede Init(), while addheroexp and playtime still hold the values of
    // the stage just reported.
    counters.client_exp = counters.addheroexp;
    counters.achievement_daily_playtime = counters.playtime;
    counters.Init();
    slot.Invoke(record);
}

void VHStageDungeonClearArrived(const T_WEB_STAGE_DUNGEON_CLEAR& record) {
    auto& pending = Pending();
    auto& boxes = GX::pd->obtainedStageBoxList;
    // Boxes are matched by pointer, not by type or level. If the report carried A and B and C was
    // obtained before the reply, only C remains, even if it looks just like A.
    std::erase_if(boxes, [&](const auto& box) {
        return std::find(pending.boxes.begin(), pending.boxes.end(), box) != pending.boxes.end();
    });
    pending.boxes.clear();
    CommitLeave(pending.leaveDungeon, GX::pd->IsJoinedDungeon(), &PersistData::IsJoinedDungeon);
    const auto& slot = Recv().callback_stage_dungeon_clear;
    if (!slot) return;
    GX::pd->pStageClear->Init();
    slot.Invoke(record);
}

void VHZoneClearZoneArrived(const T_WEB_ZONE_CLEAR_ZONE& record) {
    CommitLeave(Pending().leaveZone, GX::pd->IsJoinedZone(), &PersistData::IsJoinedZone);
    const auto& slot = Recv().callback_zone_clear_zone;
    if (!slot) return;
    PStageClear& counters = *GX::pd->pStageClear;
    counters.client_exp = counters.addheroexp;
    // Zone clears also carry the gold over to client_gold, which the normal stage handler does not
    // do.
    counters.client_gold = counters.gold;
    counters.achievement_daily_playtime = counters.playtime;
    counters.Init();
    slot.Invoke(record);
}

void VHChallengeTowerClearChallengeTowerArrived(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& record) {
    // Reads and clears the zone flag, which the tower entry set; the stage counters are not
    // touched here.
    CommitLeave(Pending().leaveTower, GX::pd->IsJoinedZone(), &PersistData::IsJoinedZone);
    Recv().callback_challenge_tower_clear_challenge_tower.Invoke(record);
}

// Queries over achievements, the collection book, relics and alchemy slots, the
// relic progress setters and the play counters.

#include "data/GameData.h"
#include "data/CollectionTables.h"
#include "data/RelicTables.h"
#include "data/UnitTables.h"
#include "data/UnlockTables.h"
#include "wire/AccountRecords.h"
#include "platform/Log.h"
#include "state/AccountSync.h"
#include "state/RelicManager.h"
#include "state/MgrAchieve.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "state/MoneyTogether.h"

#include <algorithm>

namespace {
// Joins the player's own maps with the tables reached through GX::gd, so GX::gd has to be set
// before the table-based queries run. The lookups hand back a shared pointer to the held entry, or
// null for an unknown id, and the setters write through that pointer, so later queries see the
// change. List updates touch only entries already held, which is why
// SetUserAchievementList_at_first has to fill achieveDic first. Some achievement goals are
// computed from play time, collections, relics and counters instead of being read from achieveDic.
// Collection rewards are walked step by step from received_reward_count.
constexpr const char* kWrongInfo = "정보가 잘못되었습니다.";
// Steps are indexed 0 to 9, and a received_reward_count of 10 means that no step is left.
constexpr std::int32_t kCollectionSteps = 10;
// Places 0 to 4 index both equip_id in the table row and nCollected in the player's data.
constexpr std::int32_t kCollectionParts = 5;

// Counts the parts held, not the copies: {3, 0, 1, 0, 0} gives 2.
std::int32_t CountsAboveZero(const CollectEquiptData& data) {
    return static_cast<std::int32_t>(
        std::count_if(data.nCollected.begin(), data.nCollected.end(), [](std::int32_t n) { return n > 0; }));
}

// A place counts only if the row lists it and its id is not the "~" mark. The size test has to
// come first, because it guards the index.
bool IsPart(const CollectionDB& row, std::int32_t place) {
    return static_cast<std::size_t>(place) < row.equip_id.size() &&
           row.equip_id[static_cast<std::size_t>(place)] != "~";
}

// Copies needed for the zero-based step; a step outside the row's list gives 0.
std::int32_t StepTarget(const CollectionDB& row, std::int32_t step) {
    return static_cast<std::size_t>(step) < row.collection_count.size()
               ? row.collection_count[static_cast<std::size_t>(step)]
               : 0;
}
} // namespace

// ---- achievements ------------------------------------------------------------------------

void PersistData::SetUserAchieveToAchieveData(const T_WEB_USER_ACHIEVEMENT& row, AchieveData& data) {
    data.achiveId = row.achievement_id;
    data.achiveLv = row.achievement_level;
    data.achiveStatus = row.achievement_status;
    data.goal = row.achievement_goal;
}

// A null list still empties achieveDic, so nothing from an earlier fill survives.
void PersistData::SetUserAchievementList_at_first(const std::vector<T_WEB_USER_ACHIEVEMENT>* achievements) {
    achieveDic.clear();
    if (achievements != nullptr) {
        for (const auto& row : *achievements) {
            auto data = std::make_shared<AchieveData>();
            SetUserAchieveToAchieveData(row, *data);
            // If an id occurs twice, the last row replaces the earlier entry.
            achieveDic[row.achievement_id] = data;
        }
    }
    // Runs after the map is filled, and also when the list was null.
    MgrAchieve::Instance().InitServerAchieveDic();
    platform::Log::Message("SetUserAchievement done!!");
}

// Updates entries in place, so pointers handed out earlier see the new values. Ids that are not
// held are skipped, and a null list changes nothing.
void PersistData::SetUserAchievementListToAchieveData(
    const std::vector<T_WEB_USER_ACHIEVEMENT>* achievements) {
    if (achievements == nullptr) return;
    for (const auto& row : *achievements)
        if (auto held = GetAchieveData(row.achievement_id)) SetUserAchieveToAchieveData(row, *held);
}

std::shared_ptr<AchieveData> PersistData::GetAchieveData(std::string_view id) const {
    const auto it = achieveDic.find(id);
    return it == achieveDic.end() ? nullptr : it->second;
}

// An achievement that is not held counts as level 1, while its goal counts as 0.
std::int32_t PersistData::GetAchieveLevel(std::string_view id) const {
    const auto held = GetAchieveData(id);
    return held ? held->achiveLv : 1;
}

std::int64_t PersistData::GetAchieveGoal(std::string_view id) const {
    // The computed kinds are tested first, so for them a goal held in achieveDic is ignored.
    if (IsAlreadyStoredAchieve(id)) return GetAlreadyStoredAchieveGoal(id);
    const auto held = GetAchieveData(id);
    return held ? held->goal : 0;
}

// The decision rests on TargetClass in the table; an id without a row returns false and is then
// looked up in achieveDic.
bool PersistData::IsAlreadyStoredAchieve(std::string_view id) const {
    const AchieveDB* row = GX::gd->achieveDBList.Find(std::string(id));
    if (row == nullptr) return false;
    // Keep this list in step with the branches of GetAlreadyStoredAchieveGoal: a kind listed only
    // here would yield 0, and a branch missing here would not be reached through GetAchieveGoal.
    static constexpr std::string_view kComputed[] = {
        "playtime", "collection_equip", "collection_friend", "relic", "hero_level", "vip", "use_ticket"};
    return std::find(std::begin(kComputed), std::end(kComputed), row->TargetClass) != std::end(kComputed);
}

std::int64_t PersistData::GetAlreadyStoredAchieveGoal(std::string_view id) const {
    const AchieveDB* row = GX::gd->achieveDBList.Find(std::string(id));
    if (row == nullptr) return 0;
    const std::string& kind = row->TargetClass;
    // Target2 holds the grade as text; text that is not a number is read as grade 0.
    const auto grade = [&] { return state::ParseInt32(row->Target2).value_or(0); };
    if (kind == "playtime") return playTime;
    if (kind == "collection_equip") {
        if (row->Target1 == "Grade") return GetCollectionEquipCount(grade());
        // Target2 lists collection keys separated by '/'. One completed collection among them is
        // enough, and the result is 1 or 0, not the number completed.
        if (row->Target1 == "Set") {
            for (std::string_view key : state::Split(row->Target2, '/', false))
                if (IsCollectionCompleted(key)) return 1;
        }
        return 0;
    }
    if (kind == "collection_friend") return row->Target1 == "Grade" ? GetCollectionFriendCount(grade()) : 0;
    // A relic not yet obtained is held at a level below 0: it counts as none.
    if (kind == "relic") return row->Target1 == "LEVEL" ? std::max(GetRelicLevel(row->Target2), 0) : 0;
    if (kind == "hero_level") return GetHeroLevel();
    if (kind == "vip") return GX::gd->GetVipRank();
    if (kind == "use_ticket") return gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::TICKET)];
    return 0;
}

// Passes the goal to the sync hook if one is set. The held entry is not written here;
// SetAchieveGoal_local does that.
void PersistData::SetAchieveGoal(const std::string& id, std::int64_t goal) {
    if (const auto& send = state::Sync().setAchievement) send(id, static_cast<std::int32_t>(goal));
}

void PersistData::SetAchieveGoal_local(std::string_view id, std::int64_t goal) {
    if (auto held = GetAchieveData(id)) held->goal = goal;
}

// ---- collection book ---------------------------------------------------------------------

bool PersistData::IsCollectionCompleted(std::string_view key) const {
    const auto data = GetCollectEquipData(key);
    // Four different parts are enough: {1, 1, 1, 1, 0} completes the collection, while {4, 0, 0,
    // 0, 0} does not.
    return data && CountsAboveZero(*data) >= 4;
}

// Sums the held parts over collections of one grade: {1, 1, 0, 0, 0} and {2, 0, 0, 1, 1} of the
// same grade give 2 + 3 = 5. Keys without a table row are skipped.
std::int32_t PersistData::GetCollectionEquipCount(std::int32_t grade) const {
    std::int32_t count = 0;
    for (const auto& [key, data] : collectEquipDataList) {
        const CollectionDB* row = GX::gd->dicCollectionDB.Find(key);
        if (row != nullptr && data && row->common_grade == grade) count += CountsAboveZero(*data);
    }
    return count;
}

std::int32_t PersistData::GetCollectionFriendCount(std::int32_t grade) const {
    std::int32_t count = 0;
    for (const auto& [unitId, collected] : collectFriendDataList) {
        const FriendDB* row = GX::gd->GetUnitFriendDB(unitId);
        if (row != nullptr && row->unit_grade == grade) ++count;
    }
    return count;
}

// ---- relics ----------------------------------------------------------------------------------

std::shared_ptr<RelicData> PersistData::GetRelicData(std::string_view rid) const {
    // Looks up the id exactly as given; callers that may hold another form of the id pass it
    // through RelicManager::GetBaseRid first.
    const auto it = relicDic.find(rid);
    return it == relicDic.end() ? nullptr : it->second;
}

// Returns 0 for an unknown relic, but the level of a held one can be negative, so callers that add
// or show levels have to clamp it.
std::int32_t PersistData::GetRelicLevel(std::string_view rid) const {
    const auto relic = GetRelicData(RelicManager::GetBaseRid(rid));
    return relic ? relic->level : 0;
}

// Refreshes held relics only; rows with other ids create no entry.
void PersistData::SetUserRelicListToRelicData(const std::vector<T_WEB_USER_RELIC>* relics) {
    if (relics == nullptr) return;
    for (const auto& row : *relics)
        if (auto held = GetRelicData(row.relic_id)) SetUserRelicToRelicData(row, *held);
}

bool PersistData::IsAlreadyStoredRelic(std::string_view rid) const {
    const RelicDB* row = GX::gd->GetRelicDB(rid);
    return row != nullptr && row->target_class == "user_max_soul";
}

std::int64_t PersistData::GetAlreadyStoredValueRelic(std::string_view /*rid*/) const {
    return 0;
}

std::int64_t PersistData::GetRelicCount(std::string_view rid) const {
    // Tested before the lookup, so relics of this kind return 0 without logging, even if they are
    // not held.
    if (IsAlreadyStoredRelic(rid)) return 0;
    const auto relic = GetRelicData(RelicManager::GetBaseRid(rid));
    if (!relic) {
        platform::Log::Message(kWrongInfo);
        return 0;
    }
    return relic->conditionCount;
}

void PersistData::SetRelicCount(std::string_view rid, std::int64_t count) {
    if (auto relic = GetRelicData(rid)) relic->conditionCount = count;
}

std::int64_t PersistData::GetRelicRemainCount(std::string_view rid) const {
    const auto relic = GetRelicData(RelicManager::GetBaseRid(rid));
    if (!relic) {
        platform::Log::Message(kWrongInfo);
        return 0;
    }
    return relic->remainCount;
}

// Takes the exact id. An unknown relic returns early, so nothing is sent for it, and the new count
// is stored before the send.
void PersistData::SetRelicRemainCount(const std::string& rid, std::int64_t count) {
    auto relic = GetRelicData(rid);
    if (!relic) return;
    relic->remainCount = count;
    SendRelicState(rid, GetRelicLevel(rid), false);
}

// A count of -1 means "leave as it is", so 0 is a real value that overwrites. For example, (rid,
// 5, 0, -1) sets level 5, clears conditionCount and keeps remainCount.
void PersistData::SetRelicLevel(std::string_view rid, std::int32_t level, std::int64_t conditionCount,
                                std::int32_t remainCount) {
    if (auto relic = GetRelicData(rid)) {
        relic->level = level;
        if (conditionCount != -1) relic->conditionCount = conditionCount;
        if (remainCount != -1) relic->remainCount = remainCount;
    }
    // The total kept in gamePlayInfo is a copy, so it has to be recomputed after a level is
    // written.
    SetGamePlayInfoRelicTotalLevel();
}

void PersistData::AddRelicSlot(std::string_view rid) {
    if (auto relic = GetRelicData(rid)) relic->equiped = 1;
}

void PersistData::SubmitRelicSlot(std::string_view rid) {
    if (auto relic = GetRelicData(rid)) relic->equiped = 0;
}

bool PersistData::IsRelicEquiped(std::string_view rid) const {
    const auto relic = GetRelicData(rid);
    return relic && relic->equiped > 0;
}

// Levels below 1 are left out, so a relic not yet obtained does not lower the sum: levels 3, -1
// and 5 give 8.
std::int32_t PersistData::GetRelicTotalLevel() const {
    std::int32_t total = 0;
    for (const auto& [rid, relic] : relicDic)
        if (relic && relic->level >= 1) total += relic->level;
    return total;
}

void PersistData::SetGamePlayInfoRelicTotalLevel() {
    gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::RELIC_TOTAL_LEVEL)] =
        GetRelicTotalLevel();
}

void PersistData::AddGamePlayInfo_bossKilledCount() {
    ++gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::BOSS_KILLED)];
}

// ---- alchemy ---------------------------------------------------------------------------------

std::shared_ptr<AlchemyData> PersistData::GetAlchemyData(std::int32_t alchemyId, std::int32_t subId) const {
    // The key joins both ids with an underscore, such as "3_12" for alchemy 3 and sub id 12. Code
    // that stores a slot has to build it the same way.
    const auto it = dicAlchemy.find(std::to_string(alchemyId) + "_" + std::to_string(subId));
    return it == dicAlchemy.end() ? nullptr : it->second;
}

std::int32_t PersistData::GetAlchemySubId(std::int32_t alchemyId) const {
    // The first active slot of the alchemy in the order the slots were first stored.
    for (const auto& key : alchemyStoredOrder) {
        const auto it = dicAlchemy.find(key);
        // A key in the stored order may have no slot behind it; it is passed over.
        if (it == dicAlchemy.end() || !it->second) continue;
        const AlchemyData& slot = *it->second;
        if (slot.alchemy_id == alchemyId && slot.status == 1) return slot.alchemy_sub_id;
    }
    // 0 means that the alchemy has no active slot.
    return 0;
}

// ---- equipment collection steps ----------------------------------------------------------

bool PersistData::IsCollected_equip(std::string_view key, std::int32_t part, std::int32_t count) const {
    // The null check matters when count is 0: a collection without data also reports 0 collected,
    // which would otherwise pass.
    return GetCollectedCount_equip(key, part) >= count && GetCollectEquipData(key) != nullptr;
}

// True once a single used part has reached the target of the first step.
bool PersistData::IsCollectedOverOne(const CollectionDB& row) const {
    for (std::int32_t place = 0; place < kCollectionParts; ++place)
        if (IsPart(row, place) && IsCollected_equip(row.collection_id, place, StepTarget(row, 0)))
            return true;
    return false;
}

// Like IsCollectedOverOne, but only for places that hold equipId.
bool PersistData::IsCollectedGetOne(const CollectionDB& row, std::string_view equipId) const {
    for (std::int32_t place = 0; place < kCollectionParts; ++place)
        if (IsPart(row, place) && row.equip_id[static_cast<std::size_t>(place)] == equipId &&
            IsCollected_equip(row.collection_id, place, StepTarget(row, 0)))
            return true;
    return false;
}

// Missing data and a part outside 0 to 4 both give 0, so callers need no check of their own.
std::int32_t PersistData::GetCollectedCount_equip(std::string_view key, std::int32_t part) const {
    const auto data = GetCollectEquipData(key);
    if (!data || part < 0 || part >= kCollectionParts) return 0;
    return data->nCollected[static_cast<std::size_t>(part)];
}

std::int32_t PersistData::GetTargetCollectionCount_equip(std::string_view key) const {
    const auto data = GetCollectEquipData(key);
    const CollectionDB* row = GX::gd->dicCollectionDB.Find(std::string(key));
    if (!data || row == nullptr) return 0;
    // The number of rewards received is also the index of the next step: after 3 rewards the
    // target is collection_count[3], that of the fourth step.
    const std::int32_t received = data->received_reward_count;
    return received >= 0 && received < kCollectionSteps ? StepTarget(*row, received) : 0;
}

bool PersistData::IsDoneGetReward(std::string_view key) const {
    const auto data = GetCollectEquipData(key);
    return data && data->received_reward_count > kCollectionSteps - 1;
}

// The weakest used part decides: counts 5, 5 and 2 fail a target of 3. Places marked "~" are
// ignored.
bool PersistData::IsExistReward(const CollectionDB& row, std::int32_t target) const {
    for (std::int32_t place = 0; place < kCollectionParts; ++place)
        if (IsPart(row, place) && GetCollectedCount_equip(row.collection_id, place) < target) return false;
    return true;
}

bool PersistData::IsExistReward(const CollectionDB& row) const {
    // Has to come first: once all steps are received the target is 0, which any count would reach.
    if (IsDoneGetReward(row.collection_id)) return false;
    return IsExistReward(row, GetTargetCollectionCount_equip(row.collection_id));
}

// Returns the step reached, counted from the start and not from the last reward. With 2 received
// and the targets at indexes 2 and 3 met but not the one at 4, the result is 4. Once all rewards
// are received it is 0.
std::int32_t PersistData::GetReceiveRewardCount(const CollectionDB& row) const {
    if (IsDoneGetReward(row.collection_id)) return 0;
    const auto data = GetCollectEquipData(row.collection_id);
    std::int32_t step = data ? std::max(0, data->received_reward_count) : 0;
    for (; step < kCollectionSteps; ++step)
        if (!IsExistReward(row, StepTarget(row, step))) return step;
    // Every remaining step reached: the mark shows the last step.
    return kCollectionSteps;
}

// Calls visit with type and count for each reached step whose reward is not yet received, in step
// order. GetReceiveBoxCount and GetReceiveMoneyTogether share this walk, so both cover the same
// steps.
template <class Visit>
void PersistData::ForClaimableSteps(const CollectionDB& row, Visit visit) const {
    const auto data = GetCollectEquipData(row.collection_id);
    if (!data) return;
    for (std::int32_t step = std::max(0, data->received_reward_count); step < kCollectionSteps; ++step) {
        // The first unreached step ends the walk, so a later step cannot be claimed ahead of it.
        if (!IsExistReward(row, StepTarget(row, step))) break;
        const auto at = static_cast<std::size_t>(step);
        // A step without a reward is skipped but does not end the walk; the steps after it still
        // count.
        if (at >= row.reward_type.size() || at >= row.reward_count.size() || row.reward_type[at] == "~")
            continue;
        visit(row.reward_type[at], row.reward_count[at]);
    }
}

// Adds up reward counts, not steps: two claimable box steps of 2 and 3 give 5.
std::int32_t PersistData::GetReceiveBoxCount(const CollectionDB& row) const {
    std::int32_t boxes = 0;
    ForClaimableSteps(row, [&](const std::string& kind, std::int32_t count) {
        if (GameData::IsType_box(kind)) boxes += count;
    });
    return boxes;
}

// Gathers the rewards that GetReceiveBoxCount leaves out. The bundle is never null; it has nothing
// added to it if no such step is claimable.
std::shared_ptr<MoneyTogether> PersistData::GetReceiveMoneyTogether(const CollectionDB& row) const {
    auto bundle = std::make_shared<MoneyTogether>();
    ForClaimableSteps(row, [&](const std::string& kind, std::int32_t count) {
        if (!GameData::IsType_box(kind)) AddMoneyTogether(*bundle, kind, count);
    });
    return bundle;
}

std::int32_t PersistData::GetCollectedTotalCount_equip() const {
    std::int32_t total = 0;
    for (const auto& [key, data] : collectEquipDataList)
        if (data) total += CountsAboveZero(*data);
    return total;
}

// Counts the used places of the table, whether or not the player holds anything there.
std::int32_t PersistData::GetCollectionMaxCount_equip() const {
    std::int32_t total = 0;
    for (const auto& [key, row] : GX::gd->dicCollectionDB)
        for (std::int32_t place = 0; place < kCollectionParts; ++place)
            if (IsPart(row, place)) ++total;
    return total;
}

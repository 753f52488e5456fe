// The relic bookkeeping's life, lookups, progress steps, uploads and reply handlers.

#include "state/RelicManager.h"

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "platform/Log.h"
#include "state/AccountSync.h"
#include "state/GX.h"
#include "wire/RelicRecords.h"

// Static because it has to exist before the first instance and outlive a reset; creation and reset
// both take it.
std::mutex RelicManager::syncRoot;

// A function-local static is built on the first call, so the slot is usable whatever the order in
// which other statics are initialised.
std::unique_ptr<RelicManager>& RelicManager::Slot() {
    static std::unique_ptr<RelicManager> instance;
    return instance;
}

RelicManager& RelicManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        const std::lock_guard lock(syncRoot);
        if (!slot) slot = std::make_unique<RelicManager>();
    }
    return *slot;
}

// References taken earlier from `Instance` dangle after this, and the next instance has an empty
// base list until `SetRelicBaseRidList` runs again.
void RelicManager::ResetInstance() {
    const std::lock_guard lock(syncRoot);
    Slot().reset();
}

// ---- base list and lookups --------------------------------------------------------------------

void RelicManager::SetRelicBaseRidList() {
    relicBaseRidList.clear();
    const auto& table = GX::gd->relicDBList;
    // Ids of level rows such as "R_0102_002" are longer than six characters and drop out here.
    for (const auto& [rid, row] : table)
        if (rid.size() <= 6 && row.enable_flag == 1) relicBaseRidList.push_back(rid);
    relicBaseMaxLevelDic.clear();
    for (const auto& base : relicBaseRidList) {
        std::int32_t levels = 0;
        // Level rows contain their base id, so the keys "R_0102", "R_0102_002" and "R_0102_003"
        // give 3. The enable flag is not looked at here, so disabled level rows count too.
        for (const auto& [rid, row] : table)
            levels += rid.find(base) != std::string::npos ? 1 : 0;
        relicBaseMaxLevelDic[base] = levels;
    }
}

const RelicDB* RelicManager::GetRelicDB(std::string_view baseRid, std::int32_t level) const {
    if (baseRid.size() > 6) {
        platform::Log::Error("GetRelicDB baseRid: " + std::string(baseRid));
        return nullptr;
    }
    return GX::gd->GetRelicDB(table::RelicLevelId(baseRid, level));
}

// Only the base part of `rid` matters: "R_0102_003" gives the row of the player's own level, not
// that of level 3.
const RelicDB* RelicManager::GetCurrentLevelRelicDB(std::string_view rid) const {
    const std::string base = GetBaseRid(rid);
    return GetRelicDB(base, GX::pd->GetRelicLevel(base));
}

const RelicDB* RelicManager::GetNextLevelRelicDB(std::string_view rid) const {
    const std::string base = GetBaseRid(rid);
    return GetRelicDB(base, GX::pd->GetRelicLevel(base) + 1);
}

std::int32_t RelicManager::GetRelicMaxLevel(std::string_view baseRid) const {
    const auto it = relicBaseMaxLevelDic.find(baseRid);
    if (it == relicBaseMaxLevelDic.end()) {
        platform::Log::Error("해당 유물 최대레벨 정보가 없음");
        // With this fallback `IsNecessaryToCheck` takes a free relic without an entry as finished
        // once it is at level 1.
        return 1;
    }
    return it->second;
}

bool RelicManager::IsNecessaryToCheck(const RelicDB* row) const {
    if (!row || row->enable_flag == 0) return false;
    // Level -1 is a relic not obtained, 0 a paid one whose condition is met. A free relic at level
    // 2 of 3 is therefore still checked, while a paid one at 0 is not.
    const std::int32_t level = GX::pd->GetRelicLevel(row->relic_id);
    if (IsNoCostToActivate(row->active_cost_type)) return level < GetRelicMaxLevel(row->relic_id);
    return level < 0;
}

std::shared_ptr<RelicData> RelicManager::Record(std::string_view rid) const {
    return GX::pd->GetRelicData(GetBaseRid(rid));
}

// ---- account load -----------------------------------------------------------------------------

void RelicManager::InitRelicList() {
    PersistData& pd = GX::pd;
    // Has to be set before the checks, because their uploads go through `Send`, which holds a
    // portrait's earn only during the load. An id held by an earlier load is cleared so that it
    // cannot count as this load's.
    loadingAccount_ = true;
    portraitWornWithEarn_.clear();
    SetRelicBaseRidList();
    for (const auto& base : relicBaseRidList) {
        // Indexing inserts an empty pointer for an unknown id, which is filled below; a record
        // that already exists keeps its level.
        auto& record = pd.relicDic[base];
        if (record) continue;
        record = std::make_shared<RelicData>();
        record->level = -1;
    }
    SetRelicRemainCountAtEquipment_R09();
    pd.SetGamePlayInfoRelicTotalLevel();
    CheckRelicTargetClass_hero_level();
    CheckTargetClass_relic_level();
    CheckTargetClass_play_time();
    CheckTargetClass_vip();
    CheckRelicTargetClass_collection();
    CheckRelicTargetClass_avatar_collection();
    CheckRelicTargetClass_friend_unique_collection();
    CheckRelicTargetClass_vehicle();
    if (const auto& rows = state::Sync().pastRanking) CheckPortraitEdge_raid_ranking(rows());
    loadingAccount_ = false;
}

// ---- progress steps ---------------------------------------------------------------------------

void RelicManager::Send(const std::string& rid, std::int32_t level, state::RelicReply reply) {
    // Without an uploader nothing is sent or held, but changes already made to the local records
    // stay.
    const auto& send = state::Sync().setRelic;
    if (!send) return;
    const PersistData& pd = GX::pd;
    if (reply == state::RelicReply::RelicBookkeeping && WearsWithEarn(rid, level)) {
        // Held for the first-portrait wear, which sends it worn: two requests for the one
        // record would land on the server in either order.
        portraitWornWithEarn_ = rid;
        return;
    }
    // The worn state, count and remaining uses are read from the records at this moment, so a
    // caller must store them before sending. Only the level comes from the argument.
    send(rid, level, pd.IsRelicEquiped(rid) ? 1 : 0, pd.GetRelicCount(rid), pd.GetRelicRemainCount(rid), reply);
}

void RelicManager::SetRelicStatusByCondition(const RelicDB& row, bool bLocal) {
    const std::string& rid = row.relic_id;
    const std::int32_t level = IsNoCostToActivate(row.active_cost_type) ? 1 : 0;
    // A relic that already has the level (or more) keeps it: the check would otherwise
    // take an active relic back to level 1 and announce it again.
    if (GX::pd->GetRelicLevel(rid) >= level && Record(rid)) return;
    GX::pd->SetRelicLevel(rid, level, -1, -1);
    if (!bLocal) Send(rid, level, state::RelicReply::RelicBookkeeping);
}

void RelicManager::SetRelicStatusByCondition(const RelicDB& row, std::int32_t level, bool bNew) {
    Send(row.relic_id, level, bNew ? state::RelicReply::RelicBookkeeping : state::RelicReply::RelicLevelUpdate);
}

// The counter is never reset between levels, so targets are compared with the running total. Take
// a free relic at level 1 with count 8, and targets of 10, 20 and 30 for levels 2 to 4: adding 15
// gives 23, which raises it to 2 and then 3, and the count is stored against 30. The same total on
// a relic not yet obtained stops at level 1.
void RelicManager::SetRelicStatusByCounting(const RelicDB& row, std::int64_t addCount, bool bLocal) {
    PersistData& pd = GX::pd;
    const std::string& rid = row.relic_id;
    const std::int64_t total = pd.GetRelicCount(rid) + addCount;
    const bool free = IsNoCostToActivate(row.active_cost_type);
    // Used when no further level is reached; the count is stored first because `Send` reads it
    // back from the record.
    auto storeCount = [&] {
        pd.SetRelicCount(rid, total);
        if (!bLocal) Send(rid, pd.GetRelicLevel(rid), state::RelicReply::Ignored);
    };
    if (!free) {
        if (total < row.target_count) return storeCount();
    } else {
        std::int32_t level = pd.GetRelicLevel(rid);
        // Below level 1 the row passed in holds the target for obtaining the relic; from level 1
        // on, the target is that of the following level's row.
        const RelicDB* next = level >= 1 ? GetRelicDB(rid, level + 1) : &row;
        while (true) {
            if (!next) return; // at the highest level
            if (total < next->target_count) return storeCount();
            if (level < 1) break; // obtained now, raised no further in this call
            ++level;
            pd.SetRelicLevel(rid, level, total, -1);
            if (!bLocal) Send(rid, level, state::RelicReply::Ignored);
            next = GetRelicDB(rid, level + 1);
        }
    }
    // Reached only when the relic is obtained, so this is the one upload here whose reply
    // announces it; the level-ups above ignore theirs.
    const std::int32_t reached = free ? 1 : 0;
    pd.SetRelicLevel(rid, reached, total, -1);
    if (!bLocal) Send(rid, reached, state::RelicReply::RelicBookkeeping);
}

void RelicManager::SetRelicRemainCountAtEquipment_R09() {
    PersistData& pd = GX::pd;
    if (!IsRelicActivated("R_0901")) {
        pd.remainCountRelic09 = 0;
    } else if (pd.GetCount_goblin_hunter_ads_month() >= 1) {
        // One or more of the month's count gives the full power as remaining uses; otherwise the
        // number stored in the relic's record is taken.
        pd.remainCountRelic09 = GetRelicPower("R_0901");
    } else {
        pd.remainCountRelic09 = pd.GetRelicRemainCount("R_0901");
    }
}

void RelicManager::SetRelicRemainCountInStore_R09() {
    PersistData& pd = GX::pd;
    if (!IsRelicActivated("R_0901")) {
        pd.remainCountRelic09 = 0;
        return;
    }
    // Both copies are set, since the account load may read the record's number back into
    // `remainCountRelic09`.
    pd.remainCountRelic09 = GetRelicPower("R_0901");
    pd.SetRelicRemainCount("R_0901", pd.remainCountRelic09);
}

// ---- reply handlers ---------------------------------------------------------------------------

void RelicManager::CallbackRelicOptained(const T_WEB_RELIC_SET_RELIC& reply) {
    // A reply without a relic list is passed on as null, which also skips the announcement.
    UpdateRelicListAndAddRelicObtained(reply.tbl_user_relic_list ? &*reply.tbl_user_relic_list : nullptr);
}

void RelicManager::CallbackRelicOptained_levelUpdate(const T_WEB_RELIC_SET_RELIC& reply) {
    GX::pd->SetUserRelicListToRelicData(reply.tbl_user_relic_list ? &*reply.tbl_user_relic_list : nullptr);
}

void RelicManager::UpdateRelicListAndAddRelicObtained(const std::vector<T_WEB_USER_RELIC>* records) {
    // The records are refilled first, so they already hold the server's rows when the relics are
    // announced.
    GX::pd->SetUserRelicListToRelicData(records);
    if (records) GX::gd->AddRelicObtained(*records);
}

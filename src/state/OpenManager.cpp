/*
 * Tracks which game contents are still locked, queues those whose condition has just been met and
 * passes changes to the registered observers. CheckStatus must run before the player's progress
 * changes, since CheckStatus_open queues only contents it had listed as closed. AnnounceFirst then
 * takes the queue one entry at a time. Until that happens an index sits in both lists and still
 * counts as locked.
 */
#include "state/OpenManager.h"

#include "engine/Engine.h"

#include "data/GameData.h"
#include "data/UnlockTables.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/OpenObserver.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "wire/StageRecords.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<std::int32_t>& list, std::int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

} // namespace

OpenManager& OpenManager::Instance() {
    if (auto* engine = engine::Engine::CurrentOrNull()) return engine->Persistent<OpenManager>();
    static OpenManager detached;
    return detached;
}

// Clears the instance in place, so references to it stay valid. Observers are dropped as well and
// have to register again.
void OpenManager::ResetInstance() {
    OpenManager& manager = Instance();
    manager._isInit = false;
    manager.checkOpenCount = 0;
    manager.listCloseData.clear();
    manager.listOpenData.clear();
    manager.listOpenObserver.clear();
}

void OpenManager::Init() {
    if (_isInit) return;
    _isInit = true;
    platform::Log::Message("OpenManager Init");
}

bool OpenManager::IsConditionMet(const OpenContentsDB& row) {
    if (row.condition_type == "level") return GX::pd->GetHeroLevel() >= row.condition_value;
    if (row.condition_type == "clear_zone")
        return GX::pd->IsZoneClear(state::FormatStageId("ZN_", row.condition_value));
    // Any other condition type is never met, "~" included.
    return false;
}

void OpenManager::CheckStatus() {
    listCloseData.clear();
    // Openings not yet announced are dropped too. If their condition still holds they enter
    // neither list, and so become unlocked without an announcement.
    listOpenData.clear();
    for (const auto& [index, row] : GX::gd->dicOpenContentsDB) {
        // Without this test, rows of other condition types would be locked for good, because
        // IsConditionMet answers false for them.
        const bool lockable = row.condition_type == "level" || row.condition_type == "clear_zone";
        if (lockable && !IsConditionMet(row)) listCloseData.push_back(row.index);
    }
}

void OpenManager::CheckStatus_open() {
    ++checkOpenCount;
    for (const auto& [index, row] : GX::gd->dicOpenContentsDB)
        if (row.condition_type != "~" && IsConditionMet(row)) SetStatus_open(row.index);
}

void OpenManager::SetStatus_open(std::int32_t index) {
    // The first test skips contents that were open already, the second those already queued. If a
    // level 10 row is queued on reaching 10, a check at level 11 shows no second notice.
    if (!Holds(listCloseData, index) || Holds(listOpenData, index)) return;
    listOpenData.push_back(index);
    auto& gd = *GX::gd;
    gd.ShowPopUnLock();           // in the lobby
    gd.ShowOpenNoticeGame(index); // in a battle
}

// Handles one opening per call, oldest first; a false result means the queue is empty.
bool OpenManager::AnnounceFirst() {
    if (listOpenData.empty()) return false;
    const std::int32_t index = listOpenData.front();
    // Removed before the observers are told, so IsLocked already answers false while they update.
    std::erase(listCloseData, index);
    UpdateUI(index, 1);
    listOpenData.erase(listOpenData.begin());
    return true;
}

bool OpenManager::IsLocked(std::int32_t index) const {
    // An index in no list counts as unlocked, which is also the answer for all before CheckStatus
    // has run.
    return Holds(listCloseData, index);
}

void OpenManager::UpdateUI() {
    for (const auto& handle : listOpenObserver)
        if (OpenObserver* observer = handle.Get())
            observer->UpdateUI(IsLocked(observer->open_index) ? OpenObserver::LOCKED : OpenObserver::PLAIN);
}

void OpenManager::UpdateUI(int open_index, int status) {
    for (const auto& handle : listOpenObserver)
        if (OpenObserver* observer = handle.Get(); observer && observer->open_index == open_index)
            observer->UpdateUI(status);
}

void OpenManager::Register(OpenObserver& observer) {
    // Handles whose observer is gone are swept out here and in UnRegister; the update loops merely
    // skip them.
    std::erase_if(listOpenObserver, [](const engine::Handle<OpenObserver>& h) { return !h; });
    // Registering twice keeps one entry, so an observer gets each update once.
    for (const auto& handle : listOpenObserver)
        if (handle.Get() == &observer) return;
    listOpenObserver.emplace_back(&observer);
}

void OpenManager::UnRegister(OpenObserver& observer) {
    std::erase_if(listOpenObserver,
                  [&](const engine::Handle<OpenObserver>& h) { return !h || h.Get() == &observer; });
}

bool OpenManager::OpenGuideUI(int open_index) const {
    // Several observers may share an index; one live observer in the NEW state is enough.
    for (const auto& handle : listOpenObserver)
        if (const OpenObserver* observer = handle.Get();
            observer && observer->open_index == open_index && observer->status == OpenObserver::NEW)
            return true;
    return false;
}

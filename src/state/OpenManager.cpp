#include "state/OpenManager.h"

#include "data/GameData.h"
#include "wire/StageRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<std::int32_t>& list, std::int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

} // namespace

bool OpenManager::IsConditionMet(const OpenContentsDB& row) {
    if (row.condition_type == "level") return GX::pd->GetHeroLevel() >= row.condition_value;
    if (row.condition_type == "clear_zone")
        return GX::pd->IsZoneClear(state::FormatStageId("ZN_", row.condition_value));
    return false;
}

void OpenManager::CheckStatus() {
    listCloseData.clear();
    listOpenData.clear();
    for (const auto& [index, row] : GX::gd->dicOpenContentsDB) {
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
    if (!Holds(listCloseData, index) || Holds(listOpenData, index)) return;
    listOpenData.push_back(index);
    auto& gd = *GX::gd;
    gd.ShowPopUnLock();           // in the lobby
    gd.ShowOpenNoticeGame(index); // in a battle
}

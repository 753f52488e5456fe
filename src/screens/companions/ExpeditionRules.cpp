/*
 * Computes expedition prices, chances and eligibility without keeping state: the grade row or the
 * global table supplies the rates, and results are cut to whole numbers.
 */
#include "screens/companions/ExpeditionRules.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/FriendTables.h"
#include "data/tables/UnitTables.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <cstddef>

// Each division drops its remainder: rate 300 and rank sum 10 give 3000 / 4 = 750, then 7 percent.
// The 64-bit product avoids overflow before the clamp.
std::int32_t ExpeditionRules::BaseSuccessPercent(const FriendAdventureGradeDB& grade, std::int64_t rankSum) {
    const std::int64_t percent = static_cast<std::int64_t>(grade.rate_per_rank) * rankSum / 4 / 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(percent, 0, 100));
}

std::int64_t ExpeditionRules::ExtraRateCost(const FriendAdventureGradeDB& grade, std::int32_t count) {
    // With multiplier 0.5, 3 extra percent give a share of 1.5, so a cost value of 100 becomes
    // 150.
    const float share = static_cast<float>(count) * (grade.add_cost_multiply * 100.0f) / 100.0f;
    return static_cast<std::int64_t>(static_cast<float>(grade.add_cost_value) * share);
}

std::int64_t ExpeditionRules::InstantFinishCost(const FriendAdventureGradeDB& grade,
                                                std::int64_t secondsLeft) {
    const std::int64_t d = std::max<std::int64_t>(secondsLeft, 0);
    // 3725 seconds give 60 + 2 + 1 = 63 minutes. The added 1 means even zero seconds left costs
    // one minute.
    const std::int64_t minutes = d / 3600 * 60 + d % 3600 / 60 + 1;
    return static_cast<std::int64_t>(grade.complete_cost_value) * minutes;
}

std::int64_t ExpeditionRules::PaidRefreshCost(std::int32_t refreshCount) {
    const float cost =
        GX::gd->GetGlobalFloat(110) + GX::gd->GetGlobalFloat(111) * static_cast<float>(refreshCount);
    return static_cast<std::int64_t>(cost);
}

bool ExpeditionRules::Qualifies(const FriendData& unit, const FriendAdventureDB& row, std::int32_t index) {
    if (!GX::gd->isAdvetureData() || index < 0) return false;
    const auto i = static_cast<std::size_t>(index);
    // The three requirement lists are parallel, so the index must fit them all.
    if (i >= row.slot_grade.size() || i >= row.slot_rank.size() || i >= row.slot_type.size()) return false;
    const FriendDB* db = GX::gd->GetUnitFriendDB(unit.UnitId);
    if (!db || db->unit_grade != row.slot_grade[i] || unit.Rank < row.slot_rank[i] ||
        db->use_race != row.slot_type[i])
        return false;
    return !GX::gd->isInAdventureFriend(unit.unit_uid) && !unit.IsLock && !GX::pd->IsEquippedFriend(&unit);
}

std::string ExpeditionRules::RemainText(std::int64_t seconds) {
    // 3725 seconds read as 1, 2 and 5.
    return text::Format("남은시간 {0:n0}시간 {1:n0}분 {2:n0}초", seconds / 3600, seconds % 3600 / 60,
                        seconds % 3600 % 60);
}

bool ExpeditionRules::Holds(const FriendData* unit) {
    return unit && !unit->UnitId.empty();
}

#pragma once
// Relic table rows and relic records for tests (include only from tests that link
// the model): a relic is active when its enabled row and a record of level 1 or
// more are in place, and the effect queries read its powers from that row.

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <memory>
#include <string>

namespace testing_support {

/// Puts a relic row in place (replacing one of the same id): enabled, free unless a cost
/// type is given.
inline RelicDB& PutRelicRow(const std::string& rid, const std::string& targetClass = "~",
                            const std::string& targetType = "~", const std::string& targetValue = "~",
                            std::int64_t targetCount = 0, const std::string& costType = "~") {
    RelicDB row;
    row.relic_id = rid;
    row.target_class = targetClass;
    row.target_type = targetType;
    row.target_value = targetValue;
    row.target_value_ex = "~";
    row.target_count = targetCount;
    row.active_cost_type = costType;
    row.enable_flag = 1;
    auto& table = GX::gd->relicDBList;
    if (RelicDB* held = table.Find(rid)) {
        *held = row;
        return *held;
    }
    table.TryAdd(rid, row);
    return *table.Find(rid);
}

/// The player's record of a base relic (made when absent).
inline RelicData& PutRelicRecord(const std::string& rid, std::int32_t level, std::int64_t count = 0) {
    auto& record = GX::pd->relicDic[rid];
    if (!record) record = std::make_shared<RelicData>();
    record->level = level;
    record->conditionCount = count;
    return *record;
}

/// An active relic at level 1 whose row carries the given powers (the row is kept when
/// it exists, with the powers set).
inline void ActivateRelic(const std::string& rid, float power, float power2 = 0, float power3 = 0) {
    RelicDB* row = GX::gd->relicDBList.Find(rid);
    if (!row) row = &PutRelicRow(rid);
    row->enable_flag = 1;
    row->power_value = power;
    row->power_value_2 = power2;
    row->power_value_3 = power3;
    PutRelicRecord(rid, 1);
}

} // namespace testing_support

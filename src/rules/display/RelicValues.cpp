// Relic values of the collection and vehicle relics, and the list of relics marked new.

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "platform/Log.h"
#include "rules/display/DisplaySupport.h"
#include "rules/display/GameDataDisplay.h"
#include "state/GX.h"

#include <algorithm>

using display::kOptionAttack;
using display::kOptionDefense;
using display::kOptionMoveSpeed;

namespace {

/// The number of entries both parallel arrays have: a row with a short value list adds what it has.
template <class A, class B>
std::size_t Common(const A& a, const B& b) {
    return std::min(a.size(), b.size());
}

} // namespace

// A null row, a negative index or an index past the shorter of the two arrays gives 0, so a caller
// can walk a fixed number of slots without checking bounds first.
float GameDataDisplay::GetRelicCollectionOptionValue(const RelicCollectionDB* row, std::int32_t index) {
    if (!row || index < 0 || static_cast<std::size_t>(index) >= Common(row->option_index, row->option_value))
        return 0.0f;
    const auto i = static_cast<std::size_t>(index);
    const float value = row->option_value[i];
    // An option of -1 marks a slot without an option, and a value of zero or less counts as none;
    // both read as 0.
    return row->option_index[i] != -1 && value > 0.0f ? value : 0.0f;
}

// The bonus is linear in the count: a slot value of 1.5 with 4 collected gives 6. The count is
// used as passed, and an unknown relic id gives 0.
float GameDataDisplay::GetRelicCollectionOptionValue(std::string_view relicId, std::int32_t collectedCount,
                                                     std::int32_t index) const {
    const RelicCollectionDB* row = Data().GetRelicCollectionDB(relicId);
    if (!row) return 0.0f;
    return static_cast<float>(collectedCount) * GetRelicCollectionOptionValue(row, index);
}

// Walks the whole vehicle table on each call and asks the player state about the vehicles of the
// wanted type. Type -1 matches nothing, even when -1 is what the caller asks for.
std::int32_t GameDataDisplay::GetTotalCount_vehicle(std::int32_t vehicleType) const {
    const PersistData& pd = *GX::pd;
    std::int32_t count = 0;
    for (const auto& [id, vehicle] : Data().vehicleDBDic)
        if (vehicle.vehicle_type != -1 && vehicle.vehicle_type == vehicleType &&
            pd.IsOwnVehicle(vehicle.vehicle_id))
            ++count;
    return count;
}

// Slots that carry the same option add up: values 2 and 3 under the wanted option give 5. A null
// row gives 0.
float GameDataDisplay::GetRelicVehicleValue(const RelicVehicleDB* row, std::int32_t eStatOption) {
    if (!row) return 0.0f;
    float sum = 0.0f;
    for (std::size_t i = 0; i < Common(row->option_index, row->option_value); ++i) {
        const std::int32_t option = row->option_index[i];
        const float value = row->option_value[i];
        if (option != -1 && option == eStatOption && value > 0.0f) sum += value;
    }
    return sum;
}

float GameDataDisplay::GetRelicVehicleValue(std::string_view relicId, std::int32_t eStatOption,
                                            bool bJustOne) const {
    const RelicDB* relic = Data().GetRelicDB(relicId);
    if (!relic) {
        // The relic tables must hold every vehicle relic they name; without the row there is no type.
        platform::Log::Error("GetRelicVehicleValue: no relic row " + std::string(relicId));
        return 0.0f;
    }
    // The fraction of power_value is dropped; the result is the vehicle type that picks both the
    // value row and the vehicles to count.
    const auto type = static_cast<std::int32_t>(relic->power_value);
    const float one = GetRelicVehicleValue(Data().GetRelicVehicleDB(type, 1), eStatOption);
    if (bJustOne) return one;
    float sum = 0.0f;
    // One share per owned vehicle of the type: a value of 2.5 with 3 owned gives 7.5, and none
    // owned gives 0. With bJustOne the single value is returned above even when none is owned.
    for (std::int32_t i = GetTotalCount_vehicle(type); i > 0; --i)
        sum += one;
    return sum;
}

// The fraction is cut from the finished sum, not per vehicle: three vehicles at 1.5 give 4, not 3.
std::int32_t GameDataDisplay::GetRelicVehicleAttackPoint(std::string_view relicId, bool bJustOne) const {
    return static_cast<std::int32_t>(GetRelicVehicleValue(relicId, kOptionAttack, bJustOne));
}

std::int32_t GameDataDisplay::GetRelicVehicleDefensePoint(std::string_view relicId, bool bJustOne) const {
    return static_cast<std::int32_t>(GetRelicVehicleValue(relicId, kOptionDefense, bJustOne));
}

// The table holds this option in hundredths, so a summed 25 becomes 0.25.
float GameDataDisplay::GetRelicVehicleMoveSpeed(std::string_view relicId, bool bJustOne) const {
    return GetRelicVehicleValue(relicId, kOptionMoveSpeed, bJustOne) / 100.0f;
}

// The id is copied into the list without a duplicate check; it stays marked until ClearRelicNew
// empties the list.
void GameDataDisplay::AddRelicNew(std::string_view baseRid) {
    MutableData().relicNewList.emplace_back(baseRid);
}

bool GameDataDisplay::IsRelicNew(std::string_view baseRid) const {
    const auto& list = Data().relicNewList;
    return std::find(list.begin(), list.end(), baseRid) != list.end();
}

void GameDataDisplay::ClearRelicNew() {
    MutableData().relicNewList.clear();
}

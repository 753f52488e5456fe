// Lookups of the relic, vehicle and power-up tables.

#include "data/GameData.h"
#include "data/RelicTables.h"

// Expects the id of a relic level: level 12 of "R_1001" is found under "R_1001_012".
const RelicDB* GameData::GetRelicDB(std::string_view relic_id) const {
    return relicDBList.Find(relic_id);
}

const RelicCollectionDB* GameData::GetRelicCollectionDB(std::string_view relic_id) const {
    return dicRelicCollectionDB.Find(relic_id);
}

// Must build the same text as table::RelicVehicleDB::Key, with the type first: type 3, rank 2
// gives "3_2".
std::string GameData::GetRelicVehicleId(std::int32_t type, std::int32_t rank) {
    return table::JoinKey(type, rank);
}

const RelicVehicleDB* GameData::GetRelicVehicleDB(std::int32_t type, std::int32_t rank) const {
    return dicRelicVehicleDB.Find(GetRelicVehicleId(type, rank));
}

// An absent id gives null without a search.
const VehicleDB* GameData::GetVehicleDB(std::optional<std::string_view> vehicle_id) const {
    return vehicle_id ? vehicleDBDic.Find(*vehicle_id) : nullptr;
}

// Grade comes first; swapping the arguments would name a different row.
std::string GameData::GetOdinPowerDBKey(std::int32_t grade, std::int32_t rebirthLevel) {
    return table::JoinKey(grade, rebirthLevel);
}

const OdinPowerDB* GameData::GetOdinPowerDB(std::int32_t grade, std::int32_t rebirthLevel) const {
    return dicOdinPowerDB.Find(GetOdinPowerDBKey(grade, rebirthLevel));
}

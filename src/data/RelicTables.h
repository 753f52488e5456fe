#pragma once
// Relic, vehicle and Odin-power tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct RelicDB {
    VH_FIELDS(RelicDB)
};

struct RelicCollectionDB {
    VH_FIELDS(RelicCollectionDB)
};

struct RelicVehicleDB {
    VH_FIELDS(RelicVehicleDB)
};

struct VehicleDB {
    VH_FIELDS(VehicleDB)
};

struct OdinPowerDB {
    VH_FIELDS(OdinPowerDB)
};

namespace table {

struct RelicData : data::PendingTable<::RelicDB, data::TableKind::MapText> {};
struct RelicCollectionDB : data::PendingTable<::RelicCollectionDB, data::TableKind::MapText> {};
struct RelicVehicleDB : data::PendingTable<::RelicVehicleDB, data::TableKind::MapText> {};
struct VehicleData : data::PendingTable<::VehicleDB, data::TableKind::MapText> {};
struct OdinPowerData : data::PendingTable<::OdinPowerDB, data::TableKind::MapText> {};

} // namespace table

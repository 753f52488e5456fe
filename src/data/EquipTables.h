#pragma once
// Equipment tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct NewEquipEnhanceDB {
    VH_FIELDS(NewEquipEnhanceDB)
};

struct EquipSetDB {
    VH_FIELDS(EquipSetDB)
};

struct EquipDB {
    VH_FIELDS(EquipDB)
};

struct EquipReforgeCostDB {
    VH_FIELDS(EquipReforgeCostDB)
};

struct LockSlotDB {
    VH_FIELDS(LockSlotDB)
};

namespace table {

struct NewEquipEnhanceData : data::PendingTable<::NewEquipEnhanceDB, data::TableKind::MapText> {};
struct EquipSetData : data::PendingTable<::EquipSetDB, data::TableKind::MapText> {};
struct EquipDB : data::PendingTable<::EquipDB, data::TableKind::MapText> {};
struct EquipReforgeCostDB : data::PendingTable<::EquipReforgeCostDB, data::TableKind::MapText> {};
struct LockSlotDB : data::PendingTable<::LockSlotDB, data::TableKind::MapText> {};

} // namespace table

#pragma once
// Zone tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct NewGoldGoblinDB {
    VH_FIELDS(NewGoldGoblinDB)
};

struct OfflineDB {
    VH_FIELDS(OfflineDB)
};

struct ZoneDB {
    VH_FIELDS(ZoneDB)
};

struct ZoneRewardDB {
    VH_FIELDS(ZoneRewardDB)
};

namespace table {

struct NewGoldGoblinDB : data::PendingTable<::NewGoldGoblinDB, data::TableKind::MapInt> {};
struct OfflineData : data::PendingTable<::OfflineDB, data::TableKind::MapInt> {};
struct ZoneDB : data::PendingTable<::ZoneDB, data::TableKind::MapText> {};
struct ZoneRewardDB : data::PendingTable<::ZoneRewardDB, data::TableKind::MapText> {};

} // namespace table

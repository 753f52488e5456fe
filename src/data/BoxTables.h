#pragma once
// Box tables: random boxes, mystery boxes and box locks.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct RandomBoxDB {
    VH_FIELDS(RandomBoxDB)
};

struct MysteryBoxDB {
    VH_FIELDS(MysteryBoxDB)
};

struct BoxLockDB {
    VH_FIELDS(BoxLockDB)
};

namespace table {

struct RandomBoxDB : data::PendingTable<::RandomBoxDB, data::TableKind::MapText> {};
struct MysteryBoxDB : data::PendingTable<::MysteryBoxDB, data::TableKind::MapInt> {};
struct BoxLockData : data::PendingTable<::BoxLockDB, data::TableKind::List> {};

} // namespace table

#pragma once
// VIP rank table.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct VipRankDB {
    VH_FIELDS(VipRankDB)
};

namespace table {

struct VipRankData : data::PendingTable<::VipRankDB, data::TableKind::MapInt> {};

} // namespace table

#pragma once
// Jewel tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct JewelDB {
    VH_FIELDS(JewelDB)
};

struct JewelMakeDB {
    VH_FIELDS(JewelMakeDB)
};

struct JewelHoleDB {
    VH_FIELDS(JewelHoleDB)
};

namespace table {

struct JewelData : data::PendingTable<::JewelDB, data::TableKind::MapText> {};
struct JewelMakeData : data::PendingTable<::JewelMakeDB, data::TableKind::MapText> {};
struct JewelHoleData : data::PendingTable<::JewelHoleDB, data::TableKind::MapInt> {};

} // namespace table

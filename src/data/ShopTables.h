#pragma once
// Shop and package tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct NewShopDB {
    VH_FIELDS(NewShopDB)
};

struct PackageDB {
    VH_FIELDS(PackageDB)
};

struct PackageUIDB {
    VH_FIELDS(PackageUIDB)
};

namespace table {

struct NewShopData : data::PendingTable<::NewShopDB, data::TableKind::MapInt> {};
struct PackageData : data::PendingTable<::PackageDB, data::TableKind::MapText> {};
struct PackageUIData : data::PendingTable<::PackageUIDB, data::TableKind::List> {};

} // namespace table

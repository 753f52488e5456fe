#pragma once
// Collection and alchemy tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct AlchemyDB {
    VH_FIELDS(AlchemyDB)
};

struct CollectionDB {
    VH_FIELDS(CollectionDB)
};

namespace table {

struct AlchemyDB : data::PendingTable<::AlchemyDB, data::TableKind::MapText> {};
struct CollectionDB : data::PendingTable<::CollectionDB, data::TableKind::MapText> {};

} // namespace table

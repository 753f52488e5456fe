#pragma once
// Goods and money tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct MatInfoDB {
    VH_FIELDS(MatInfoDB)
};

struct ConvertNameDB {
    VH_FIELDS(ConvertNameDB)
};

namespace table {

struct MatInfoData : data::PendingTable<::MatInfoDB, data::TableKind::MapText> {};
struct ConvertNameDB : data::PendingTable<::ConvertNameDB, data::TableKind::MapText> {};

} // namespace table

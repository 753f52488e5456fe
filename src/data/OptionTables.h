#pragma once
// Option tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct OptionDB {
    VH_FIELDS(OptionDB)
};

struct OptionDescDB {
    VH_FIELDS(OptionDescDB)
};

namespace table {

struct OptionData : data::PendingTable<::OptionDB, data::TableKind::MapInt> {};
struct OptionDescDB : data::PendingTable<::OptionDescDB, data::TableKind::MapInt> {};

} // namespace table

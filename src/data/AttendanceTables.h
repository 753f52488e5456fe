#pragma once
// Attendance, message and nation tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct NationDB {
    VH_FIELDS(NationDB)
};

struct AccumulateDB {
    VH_FIELDS(AccumulateDB)
};

struct AttendanceDB {
    VH_FIELDS(AttendanceDB)
};

struct MessageDB {
    VH_FIELDS(MessageDB)
};

namespace table {

struct NationDB : data::PendingTable<::NationDB, data::TableKind::MapText> {};
struct AccumulateData : data::PendingTable<::AccumulateDB, data::TableKind::List> {};
struct AttendanceData : data::PendingTable<::AttendanceDB, data::TableKind::List> {};
struct MessageDB : data::PendingTable<::MessageDB, data::TableKind::MapInt> {};

} // namespace table

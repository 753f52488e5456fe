#pragma once
// Companion progression tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct FriendRankUpDB {
    VH_FIELDS(FriendRankUpDB)
};

struct FriendRebirthDB {
    VH_FIELDS(FriendRebirthDB)
};

struct FriendAdventureDB {
    VH_FIELDS(FriendAdventureDB)
};

struct FriendAdventureGradeDB {
    VH_FIELDS(FriendAdventureGradeDB)
};

struct FriendReforgeCostDB {
    VH_FIELDS(FriendReforgeCostDB)
};

namespace table {

struct FriendRankUpData : data::PendingTable<::FriendRankUpDB, data::TableKind::MapText> {};
struct FriendRebirthDB : data::PendingTable<::FriendRebirthDB, data::TableKind::MapText> {};
struct FriendAdventureDB : data::PendingTable<::FriendAdventureDB, data::TableKind::MapText> {};
struct FriendAdventureGradeDB : data::PendingTable<::FriendAdventureGradeDB, data::TableKind::List> {};
struct FriendReforgeCostDB : data::PendingTable<::FriendReforgeCostDB, data::TableKind::MapText> {};

} // namespace table

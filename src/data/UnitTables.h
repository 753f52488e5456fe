#pragma once
// Unit tables: companions, hero levels, monsters.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct FriendDB {
    VH_FIELDS(FriendDB)
};

struct HeroLevelDB {
    VH_FIELDS(HeroLevelDB)
};

struct MonDB {
    VH_FIELDS(MonDB)
};

namespace table {

struct UnitFriendData : data::PendingTable<::FriendDB, data::TableKind::MapText> {};
struct HeroLevelData : data::PendingTable<::HeroLevelDB, data::TableKind::MapInt> {};
struct UnitMonData : data::PendingTable<::MonDB, data::TableKind::MapText> {};

} // namespace table

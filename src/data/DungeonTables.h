#pragma once
// Dungeon and tower tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct ExtraDungeonDB {
    VH_FIELDS(ExtraDungeonDB)
};

struct StageEntryDB {
    VH_FIELDS(StageEntryDB)
};

struct ExtraDungeonCostDB {
    VH_FIELDS(ExtraDungeonCostDB)
};

struct ChallengeTowerReenterCostDB {
    VH_FIELDS(ChallengeTowerReenterCostDB)
};

struct ChallengeTowerReenterRewardDB {
    VH_FIELDS(ChallengeTowerReenterRewardDB)
};

namespace table {

struct ExtraDungeonData : data::PendingTable<::ExtraDungeonDB, data::TableKind::MapText> {};
struct ExtraDungeonEntryData : data::PendingTable<::StageEntryDB, data::TableKind::MapInt> {};
struct ExtraDungeonCostData : data::PendingTable<::ExtraDungeonCostDB, data::TableKind::List> {};
struct ChallengeTowerReenterCostDB
    : data::PendingTable<::ChallengeTowerReenterCostDB, data::TableKind::MapText> {};
struct ChallengeTowerReenterRewardDB
    : data::PendingTable<::ChallengeTowerReenterRewardDB, data::TableKind::MapText> {};

} // namespace table

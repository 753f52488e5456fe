#pragma once
// Reward tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct RewardDB {
    VH_FIELDS(RewardDB)
};

struct NewRewardDB {
    VH_FIELDS(NewRewardDB)
};

namespace table {

struct RewardData : data::PendingTable<::RewardDB, data::TableKind::MapText> {};
struct NewRewardDB : data::PendingTable<::NewRewardDB, data::TableKind::MapText> {};

} // namespace table

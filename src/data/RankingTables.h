#pragma once
// Ranking and PVP tier tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct RankingRewardDB {
    VH_FIELDS(RankingRewardDB)
};

struct ChallengeRankingRewardDB {
    VH_FIELDS(ChallengeRankingRewardDB)
};

struct PvpTierDB {
    VH_FIELDS(PvpTierDB)
};

namespace table {

struct RankingRewardDB : data::PendingTable<::RankingRewardDB, data::TableKind::MapInt> {};
struct ChallengeRankingReward : data::PendingTable<::ChallengeRankingRewardDB, data::TableKind::MapInt> {};
struct PvpTierDB : data::PendingTable<::PvpTierDB, data::TableKind::MapInt> {};

} // namespace table

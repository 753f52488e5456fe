/*
 * Holds the rows of the PVP tier table and of two rank-bracket tables, together with the
 * descriptors that key them by integer id. The two bracket records have the same members, but the
 * tower one maps them to differently named columns. The tier descriptor also has an OnDuplicate
 * hook that decides which row survives a repeated id. GameData's tier functions rely on how ids
 * and grades are numbered, so changes to the data affect them as well.
 */
#pragma once
// PVP tiers and the rank brackets of the dungeon and tower rankings.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// A PVP tier; a smaller id is a better tier.
struct PvpTierDB {
    std::int32_t tier_id = 0;
    // Several tiers can share a grade. GameData::GetPvpTierId adds a step to the grade's smallest
    // id, so the ids within a grade need to be consecutive for each step to find its tier.
    std::int32_t tier_grade = 0;
    std::string tier_name;
    std::string icon_id;
    std::int32_t min_score = 0;
    std::int32_t max_score = 0;
    std::int32_t init_score = 0;
    // List members are created at full length, so their places exist even in a default-built
    // record.
    std::vector<std::string> season_reward_type = std::vector<std::string>(4);
    std::vector<std::string> season_reward_value = std::vector<std::string>(4);
    std::vector<std::string> tier_reward_type = std::vector<std::string>(2);
    // Tier reward values are integers, whereas season_reward_value holds text; code written for
    // one list does not fit the other.
    std::vector<std::int32_t> tier_reward_value = std::vector<std::int32_t>(2);
    std::vector<std::int32_t> matching_tier_id = std::vector<std::int32_t>(4);

    VH_FIELDS(PvpTierDB, VH_FIELD(tier_id), VH_FIELD(tier_grade), VH_FIELD(tier_name), VH_FIELD(icon_id),
              VH_FIELD(min_score), VH_FIELD(max_score), VH_FIELD(init_score), VH_FIELD(season_reward_type),
              VH_FIELD(season_reward_value), VH_FIELD(tier_reward_type), VH_FIELD(tier_reward_value),
              VH_FIELD(matching_tier_id))
};

/// A rank bracket of the dungeon ranking, with its reward and frame decoration.
struct RankingRewardDB {
    // Key of the bracket, not a rank; GameData::GetRankingRewardDB does not search by rank.
    std::int32_t num_id = 0;
    std::int32_t rank_min = 0;
    std::int32_t rank_max = 0;
    std::vector<std::string> reward_category = std::vector<std::string>(4);
    std::vector<std::int32_t> reward_count = std::vector<std::int32_t>(4);
    std::string edge_name;

    VH_FIELDS(RankingRewardDB, VH_FIELD(num_id), VH_FIELD(rank_min), VH_FIELD(rank_max),
              VH_FIELD(reward_category), VH_FIELD(reward_count), VH_FIELD(edge_name))
};

/// A rank bracket of the challenge-tower ranking (file "ChallengeRankingReward").
struct ChallengeRankingRewardDB {
    std::int32_t num_id = 0;
    std::int32_t rank_min = 0;
    std::int32_t rank_max = 0;
    std::vector<std::string> reward_category = std::vector<std::string>(4);
    std::vector<std::int32_t> reward_count = std::vector<std::int32_t>(4);
    std::string edge_name;

    // The overrides keep the member names equal to those of RankingRewardDB while the columns
    // differ: num_id comes from "id", and the two reward lists come from numbered columns matching
    // their patterns.
    VH_FIELDS(ChallengeRankingRewardDB, VH_FIELD(num_id, data::Column("id")), VH_FIELD(rank_min),
              VH_FIELD(rank_max), VH_FIELD(reward_category, data::Columns("reward_type_{}")),
              VH_FIELD(reward_count, data::Columns("reward_value_{}")), VH_FIELD(edge_name))
};

using PvpTierDBSerializer = data::RecordSerializer<PvpTierDB>;
using RankingRewardDBSerializer = data::RecordSerializer<RankingRewardDB>;
using ChallengeRankingRewardDBSerializer = data::RecordSerializer<ChallengeRankingRewardDB>;

namespace table {

/// "PvpTierDB": a repeated tier id keeps the first row.
struct PvpTierDB {
    using Record = ::PvpTierDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "tier_id";
    // The parameter type is the global row record, because this descriptor has the same name and
    // hides it inside namespace table.
    static std::int32_t Key(const Record& r) { return r.tier_id; }
    // Receives both rows, but the choice made in the .cpp file depends on neither: the kept one
    // stays.
    static data::Duplicate OnDuplicate(std::int32_t key, const Record& kept, const Record& repeated);
};

// Shares its name with the row record, so Record needs the leading "::" to mean the row and not
// this descriptor.
struct RankingRewardDB {
    using Record = ::RankingRewardDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "num_id";
    static std::int32_t Key(const Record& r) { return r.num_id; }
};

struct ChallengeRankingReward {
    using Record = ::ChallengeRankingRewardDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    // This is the column name, not the member name num_id, and must match the data::Column
    // override in the record.
    static constexpr std::string_view kKeyColumn = "id";
    static std::int32_t Key(const Record& r) { return r.num_id; }
};

} // namespace table

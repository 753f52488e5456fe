#pragma once
// Dungeons and the challenge tower: dungeon levels, the stages they play, the
// prices of paid entries and the re-entry price and reward of tower floors.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// One dungeon at one difficulty level; keyed by the id followed by the level.
struct ExtraDungeonDB {
    std::string dungeon_id;
    std::int32_t dungeon_type = 0;
    std::string dungeon_name;
    std::int32_t dungeon_tier = 0;
    std::int32_t dungeon_level = 0;
    std::string dungeon_tier_color;
    std::string icon_name;
    std::string open_value;
    std::string use_reward;
    std::int32_t reward_count = 0;
    std::int32_t start_index = 0;
    std::string level_type;
    std::int32_t start_level = 0;
    std::int32_t use_friend = 0;
    std::string data_desc;
    std::string revive_cost_type;
    std::int32_t revive_cost_value = 0;
    std::int32_t dungeon_score = 0;
    std::int32_t special_count = 0;
    std::string special_reward;
    std::int32_t dungeon_point = 0;

    VH_FIELDS(ExtraDungeonDB, VH_FIELD(dungeon_id), VH_FIELD(dungeon_type), VH_FIELD(dungeon_name),
              VH_FIELD(dungeon_tier), VH_FIELD(dungeon_level), VH_FIELD(dungeon_tier_color),
              VH_FIELD(icon_name), VH_FIELD(open_value), VH_FIELD(use_reward), VH_FIELD(reward_count),
              VH_FIELD(start_index), VH_FIELD(level_type), VH_FIELD(start_level), VH_FIELD(use_friend),
              VH_FIELD(data_desc), VH_FIELD(revive_cost_type), VH_FIELD(revive_cost_value),
              VH_FIELD(dungeon_score), VH_FIELD(special_count), VH_FIELD(special_reward),
              VH_FIELD(dungeon_point))
};

/// The stage a dungeon level plays (file "ExtraDungeonEntryData", keyed by the
/// column "entry_index", which is not a field).
struct StageEntryDB {
    std::int32_t StageNo = 0;
    std::int32_t MapNo = 0;
    float ZoomFactor = 0;
    std::string Name;
    std::string StoryId;
    std::string BgmNormal;
    std::string BgmBoss;
    std::int32_t WaveEntryType = 0;
    std::int32_t MonEntryType = 0;
    std::string BossKingName;
    std::int32_t UseEntryPrefab = 0;
    float RareDropRate = 0;
    float AttWeight = 0;
    float DefWeight = 0;
    float HpWeight = 0;
    float BossKingAttWeight = 0;
    float BossKingDefWeight = 0;
    float BossKingHpWeight = 0;
    std::int32_t gold_rate = 0;
    std::int64_t exp_rate = 0;
    std::int32_t soul_rate = 0;
    float DropGoldWeight = 0;
    float DropExpWeight = 0;
    std::int32_t StageTimeLimit = 0;
    std::int32_t MonLevel = 0;

    VH_FIELDS(StageEntryDB, VH_FIELD(StageNo, data::Column("stage_no")),
              VH_FIELD(MapNo, data::Column("map_no")), VH_FIELD(ZoomFactor, data::Column("zoom_factor")),
              VH_FIELD(Name, data::Column("data_name")), VH_FIELD(StoryId, data::Column("story_id")),
              VH_FIELD(BgmNormal, data::Column("bgm_normal")), VH_FIELD(BgmBoss, data::Column("bgm_boss")),
              VH_FIELD(WaveEntryType, data::Column("wave_entry_type")),
              VH_FIELD(MonEntryType, data::Column("mon_entry_type")),
              VH_FIELD(BossKingName, data::Column("boss_king_name")),
              VH_FIELD(UseEntryPrefab, data::Column("use_entry_prefab")),
              VH_FIELD(RareDropRate, data::NoColumn()), VH_FIELD(AttWeight, data::Column("att_weight")),
              VH_FIELD(DefWeight, data::Column("def_weight")), VH_FIELD(HpWeight, data::Column("hp_weight")),
              VH_FIELD(BossKingAttWeight, data::Column("boss_king_att_weight")),
              VH_FIELD(BossKingDefWeight, data::Column("boss_king_def_weight")),
              VH_FIELD(BossKingHpWeight, data::Column("boss_king_hp_weight")),
              VH_FIELD(gold_rate, data::NoColumn()), VH_FIELD(exp_rate, data::NoColumn()),
              VH_FIELD(soul_rate, data::NoColumn()), VH_FIELD(DropGoldWeight, data::NoColumn()),
              VH_FIELD(DropExpWeight, data::NoColumn()),
              VH_FIELD(StageTimeLimit, data::Column("stage_time_limit")),
              VH_FIELD(MonLevel, data::Column("mon_level")))
};

/// Price of one paid dungeon entry of the day, with the running total of the
/// dungeon's prices up to this row.
struct ExtraDungeonCostDB {
    std::string DungeonId;
    std::int32_t ResetCount = 0;
    std::string CostType;
    std::int64_t CostValue = 0;
    /// Derived at conversion: CostValue summed over this and the earlier rows of
    /// the same dungeon, in table order.
    std::int64_t TotalCostValue = 0;

    VH_FIELDS(ExtraDungeonCostDB, VH_FIELD(DungeonId, data::Column("dungeon_id")),
              VH_FIELD(ResetCount, data::Column("reset_count")),
              VH_FIELD(CostType, data::Column("cost_type")), VH_FIELD(CostValue, data::Column("cost_value")),
              VH_FIELD(TotalCostValue, data::NoColumn()))
};

/// Re-entry price of a tower floor from a clear count on; keyed "tower_count".
struct ChallengeTowerReenterCostDB {
    std::string tower_id;
    std::int32_t count = 0;
    std::string cost_type;
    std::int64_t cost_value = 0;

    VH_FIELDS(ChallengeTowerReenterCostDB, VH_FIELD(tower_id), VH_FIELD(count), VH_FIELD(cost_type),
              VH_FIELD(cost_value))
};

/// Reward of a tower floor cleared before.
struct ChallengeTowerReenterRewardDB {
    std::string tower_id;
    std::vector<std::string> reward_type = std::vector<std::string>(1);
    std::vector<std::int64_t> reward_value = std::vector<std::int64_t>(1);

    VH_FIELDS(ChallengeTowerReenterRewardDB, VH_FIELD(tower_id),
              VH_FIELD(reward_type, data::Columns("reward_type")),
              VH_FIELD(reward_value, data::Columns("reward_value")))
};

using ExtraDungeonDBSerializer = data::RecordSerializer<ExtraDungeonDB>;
using StageEntryDBSerializer = data::RecordSerializer<StageEntryDB>;
using ExtraDungeonCostDBSerializer = data::RecordSerializer<ExtraDungeonCostDB>;
using ChallengeTowerReenterCostDBSerializer = data::RecordSerializer<ChallengeTowerReenterCostDB>;
using ChallengeTowerReenterRewardDBSerializer = data::RecordSerializer<ChallengeTowerReenterRewardDB>;

namespace table {

/// "ExtraDungeonData": keyed by the id followed by the level. A row whose key is
/// already loaded is skipped with a log line, the first row staying, also when
/// another id and level make the same key ("A" 12 and "A1" 2).
struct ExtraDungeonData {
    using Record = ::ExtraDungeonDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static void Add(data::OrderedMap<std::string, Record>& map, Record&& r, const data::Row& row);
};

/// "ExtraDungeonEntryData": keyed by the column "entry_index".
struct ExtraDungeonEntryData {
    using Record = ::StageEntryDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "entry_index";
    static std::int32_t Key(const Record&, const data::Row& row);
};

/// "ExtraDungeonCostData": every row in order, with the running total per dungeon.
struct ExtraDungeonCostData {
    using Record = ::ExtraDungeonCostDB;
    static constexpr data::TableKind kKind = data::TableKind::List;
    static void Add(std::vector<Record>& list, Record&& r, const data::Row& row);
};

/// "ChallengeTowerReenterCostDB": keyed "tower_id_count".
struct ChallengeTowerReenterCostDB {
    using Record = ::ChallengeTowerReenterCostDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static std::string Key(const Record& r) { return r.tower_id + "_" + std::to_string(r.count); }
};

struct ChallengeTowerReenterRewardDB {
    using Record = ::ChallengeTowerReenterRewardDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "tower_id";
    static std::string Key(const Record& r) { return r.tower_id; }
};

} // namespace table

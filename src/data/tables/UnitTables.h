/*
 * Defines how companion, hero level and monster rows are stored and keyed. Most members are filled
 * through VH_FIELDS, while the resistances, and a companion's rank rates, come from individually
 * named columns read in a Finish hook. Hero levels and monsters give the loader a Key, but
 * companions use their own Add, which drops deleted rows and treats a repeated id as a failure
 * instead of skipping it. GameData hands out const pointers to the stored records, or null when
 * the key is absent.
 */
#pragma once
// Records of the unit tables: companions, hero levels and monsters.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// One companion kind (key `unit_id`); rows with `delete_flag` 1 never reach the table.
struct FriendDB {
    int32_t delete_flag = 0;
    std::string unit_id;
    int32_t unit_grade = 0;
    int32_t unique_flag = 0;
    std::string kingdom;
    std::string use_sex;
    std::string use_race;
    std::string ground_type;
    std::string attack_type;
    std::string data_name;
    int32_t unit_type = 0; // not carried by the file
    int32_t max_count = 0;
    std::string type_desc;
    // The member's spelling differs from the column's, so VH_FIELDS gives the pattern
    // reward_category_{} explicitly; keep that pattern if the member is renamed.
    std::vector<std::string> reward_catecory = std::vector<std::string>(2);
    float attack_delay_min = 0;
    float attack_delay_max = 0;
    float attack_point_min = 0;
    float attack_point_max = 0;
    float health_point_min = 0;
    float health_point_max = 0;
    float defense_point_min = 0;
    float defense_point_max = 0;
    int32_t critical_point = 0;
    float critical_rate = 0;
    float avoid_rate = 0;
    float move_speed = 0;
    int32_t pierce_point = 0;
    // Filled by UnitFriendData::Finish from norank, crank, brank, arank, aarank and srank, in that
    // order.
    std::vector<int32_t> rank = std::vector<int32_t>(6);   // place r-1 = E_Rank r
    std::vector<int32_t> resist = std::vector<int32_t>(9); // by E_ResistType
    std::vector<std::string> skill_id = std::vector<std::string>(5);
    std::string desc;

    /// Stat multiplier in percent of a rank (`E_Rank` 1 to 6); 100 (no change) for a rank the
    /// row has no place for.
    [[nodiscard]] int32_t GetRankRate(int32_t unitRank) const {
        // Rank 1 reads rank[0] and rank 6 reads rank[5]; ranks 0 and 7 become places -1 and 6,
        // fall outside the vector and give 100. The fallback covers only missing places: a record
        // that never went through Finish has six zeros and answers 0 for ranks 1 to 6.
        return table::PlaceOr(rank, unitRank - 1, 100);
    }

    VH_FIELDS(FriendDB, VH_FIELD(delete_flag), VH_FIELD(unit_id), VH_FIELD(unit_grade), VH_FIELD(unique_flag),
              VH_FIELD(kingdom), VH_FIELD(use_sex), VH_FIELD(use_race), VH_FIELD(ground_type),
              VH_FIELD(attack_type), VH_FIELD(data_name), VH_FIELD(unit_type, data::NotInFile()),
              VH_FIELD(max_count), VH_FIELD(type_desc),
              VH_FIELD(reward_catecory, data::Columns("reward_category_{}")), VH_FIELD(attack_delay_min),
              VH_FIELD(attack_delay_max), VH_FIELD(attack_point_min), VH_FIELD(attack_point_max),
              VH_FIELD(health_point_min), VH_FIELD(health_point_max), VH_FIELD(defense_point_min),
              VH_FIELD(defense_point_max), VH_FIELD(critical_point), VH_FIELD(critical_rate),
              VH_FIELD(avoid_rate), VH_FIELD(move_speed), VH_FIELD(pierce_point),
              VH_FIELD(rank, data::NoColumn()), VH_FIELD(resist, data::NoColumn()), VH_FIELD(skill_id),
              VH_FIELD(desc, data::Column("data_desc")))
};

/// Base stats of the hero at one level (key `hero_level`).
struct HeroLevelDB {
    int32_t hero_level = 0;
    // 64-bit, unlike the other integers in this record; keep sums and comparisons in int64_t.
    int64_t hero_exp = 0;
    int32_t attack_point = 0;
    float attack_speed = 0;
    float critical_rate = 0;
    int32_t critical_point = 0;
    int32_t health_point = 0;
    int32_t defense_point = 0;
    float avoid_rate = 0;
    float attack_rate = 0;
    float health_rate = 0;
    float defense_rate = 0;
    int32_t pierce_point = 0;
    float acc_rate = 0;
    int32_t mana_point = 0;
    float mana_regen = 0;
    VH_FIELDS(HeroLevelDB, VH_FIELD(hero_level), VH_FIELD(hero_exp), VH_FIELD(attack_point),
              VH_FIELD(attack_speed), VH_FIELD(critical_rate), VH_FIELD(critical_point),
              VH_FIELD(health_point), VH_FIELD(defense_point), VH_FIELD(avoid_rate), VH_FIELD(attack_rate),
              VH_FIELD(health_rate), VH_FIELD(defense_rate), VH_FIELD(pierce_point), VH_FIELD(acc_rate),
              VH_FIELD(mana_point), VH_FIELD(mana_regen))
};

/// One monster kind (key `unit_id`).
struct MonDB {
    std::string unit_id;
    std::string data_name;
    int32_t mon_type = 0;
    // A number here but text in FriendDB, so the two attack_type members cannot be compared
    // directly.
    int32_t attack_type = 0;
    int32_t health_point = 0;
    int32_t attack_point = 0;
    int32_t defense_point = 0;
    float avoid_rate = 0;
    float attack_delay = 0;
    float move_speed = 0;
    int32_t pierce_point = 0;
    int32_t max_weaken_point = 0;
    float weaken_time = 0;
    int32_t gold_weight = 0;
    int32_t exp_weight = 0;
    int32_t physical_reduction = 0;
    int32_t fire_reduction = 0;
    int32_t ice_reduction = 0;
    int32_t poison_reduction = 0;
    int32_t electric_reduction = 0;
    // Same nine places as FriendDB::resist, filled by UnitMonData::Finish. The five *_reduction
    // members above are separate values with columns of their own.
    std::vector<int32_t> resist = std::vector<int32_t>(9);
    VH_FIELDS(MonDB, VH_FIELD(unit_id), VH_FIELD(data_name), VH_FIELD(mon_type), VH_FIELD(attack_type),
              VH_FIELD(health_point), VH_FIELD(attack_point), VH_FIELD(defense_point), VH_FIELD(avoid_rate),
              VH_FIELD(attack_delay), VH_FIELD(move_speed), VH_FIELD(pierce_point),
              VH_FIELD(max_weaken_point), VH_FIELD(weaken_time), VH_FIELD(gold_weight), VH_FIELD(exp_weight),
              VH_FIELD(physical_reduction), VH_FIELD(fire_reduction), VH_FIELD(ice_reduction),
              VH_FIELD(poison_reduction), VH_FIELD(electric_reduction), VH_FIELD(resist, data::NoColumn()))
};

using FriendDBSerializer = data::RecordSerializer<FriendDB>;
using HeroLevelDBSerializer = data::RecordSerializer<HeroLevelDB>;
using MonDBSerializer = data::RecordSerializer<MonDB>;

namespace table {

/// "UnitFriendData": companions by `unit_id`; a row with `delete_flag` 1 is parsed, then left out.
struct UnitFriendData {
    using Record = FriendDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    // Add uses this name when it reports a repeated id, so the failure points at the key column.
    static constexpr std::string_view kKeyColumn = "unit_id";
    static void Finish(Record& r, const data::Row& row);
    // Takes the place of Key and OnDuplicate for this table, deriving the key from unit_id itself.
    // The delete_flag test comes before the insertion, so a deleted row may share its unit_id with
    // a live one without causing a failure. Only the exact value 1 drops a row; any other value
    // keeps it. Two kept rows with one id end in row.Fail.
    static void Add(data::OrderedMap<std::string, Record>& map, Record&& r, const data::Row& row);
};

/// "HeroLevelData": hero levels by `hero_level`.
struct HeroLevelData {
    using Record = HeroLevelDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "hero_level";
    // Matches MapInt: GetHeroLevelDB looks up the exact level and returns null for one without a
    // row, with no fallback to a nearby level.
    static std::int32_t Key(const Record& r) { return r.hero_level; }
};

/// "UnitMonData": monsters by `unit_id`; a repeated id keeps the first row (debug logger).
struct UnitMonData {
    using Record = MonDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "unit_id";
    static std::string Key(const Record& r) { return r.unit_id; }
    // Needed because the field list marks resist as having no column; without it, monsters would
    // keep nine zero resistances.
    static void Finish(Record& r, const data::Row& row) { LoadNamedColumns(row, kResistColumns, r.resist); }
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        // Keeps the monster already stored and logs the id, a milder policy than the failure a
        // repeated companion id causes.
        return KeepFirstAndLog(DuplicateLog::Debug, "같은아이디:", key);
    }
};

} // namespace table

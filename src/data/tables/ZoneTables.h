/*
 * Holds the row layouts for zones, zone rewards, gold goblins and offline time, together with the
 * traits that load them. Each record lists its members through VH_FIELDS, and a struct in
 * namespace table names that record, its map kind and its key. Zones and rewards are keyed by the
 * text zone_id, goblins and offline ranges by an integer. Two traits share their record's name, so
 * they reach the record with a leading "::"; without it the name would mean the trait itself.
 */
#pragma once
// Zone stages of the main progression and the challenge-tower floors: the zone
// rows, their rewards, the gold goblins and the offline time by stage range.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// One zone ("ZN_###") or tower floor ("ZT_###").
struct ZoneDB {
    // The key of the zone table; ZoneRewardDB carries the same column, so one id finds both the
    // zone and its reward row.
    std::string zone_id;
    std::string chapter;
    std::string zone_name;
    float attweight = 0;
    float defweight = 0;
    float hpweight = 0;
    float attdelayweight = 0;
    float elite_attweight = 0;
    float elite_defweight = 0;
    float elite_hpweight = 0;
    float elite_attdelayweight = 0;
    float boss_attweight = 0;
    float boss_defweight = 0;
    float boss_hpweight = 0;
    float boss_attdelayweight = 0;
    std::int32_t dungeon_point = 0;
    // The three wave lists are not read by the field list: they are marked NoColumn and filled by
    // table::ZoneDB::Finish, which splits the text "A/B" into the ids A and B.
    data::TextList normal_wave;
    data::TextList elite_wave;
    // The default 0 would not pass Finish, which wants at least 1 here and in boss_wave_count, so
    // a usable row has to supply both.
    std::int32_t elite_wave_count = 0;
    data::TextList boss_wave;
    std::int32_t boss_wave_count = 0;
    float boss_clear_time = 0;
    std::string map_name;
    std::string bgm_normal;
    std::string bgm_boss;
    std::string desc;
    std::int32_t zone_score = 0;
    std::int32_t zone_type = 0;
    std::string unlock_type;
    std::string unlock_value;

    // A new member needs an entry here to be read from its column. The wave lists stay listed with
    // NoColumn because their text must be split rather than stored as it is.
    VH_FIELDS(ZoneDB, VH_FIELD(zone_id), VH_FIELD(chapter), VH_FIELD(zone_name), VH_FIELD(attweight),
              VH_FIELD(defweight), VH_FIELD(hpweight), VH_FIELD(attdelayweight), VH_FIELD(elite_attweight),
              VH_FIELD(elite_defweight), VH_FIELD(elite_hpweight), VH_FIELD(elite_attdelayweight),
              VH_FIELD(boss_attweight), VH_FIELD(boss_defweight), VH_FIELD(boss_hpweight),
              VH_FIELD(boss_attdelayweight), VH_FIELD(dungeon_point), VH_FIELD(normal_wave, data::NoColumn()),
              VH_FIELD(elite_wave, data::NoColumn()), VH_FIELD(elite_wave_count),
              VH_FIELD(boss_wave, data::NoColumn()), VH_FIELD(boss_wave_count), VH_FIELD(boss_clear_time),
              VH_FIELD(map_name), VH_FIELD(bgm_normal), VH_FIELD(bgm_boss), VH_FIELD(desc),
              VH_FIELD(zone_score), VH_FIELD(zone_type), VH_FIELD(unlock_type), VH_FIELD(unlock_value))
};

/// Experience, gold and shown drops of one zone or floor.
struct ZoneRewardDB {
    // The length both reward lists are created with, whatever reward_count says.
    static constexpr int kRewardPlaces = 15;

    std::string zone_id;
    std::int64_t mon_exp = 0;
    std::int64_t mon_gold = 0;
    std::int64_t boss_exp = 0;
    std::int64_t boss_gold = 0;
    std::int32_t boss_honorcoin = 0;
    std::int32_t boss_immortal_coin = 0;
    std::int32_t reward_count = 0;
    // The type and the maximum are separate lists of equal length.
    std::vector<std::string> reward_type = std::vector<std::string>(kRewardPlaces);
    std::vector<std::int32_t> reward_max = std::vector<std::int32_t>(kRewardPlaces);

    VH_FIELDS(ZoneRewardDB, VH_FIELD(zone_id), VH_FIELD(mon_exp), VH_FIELD(mon_gold), VH_FIELD(boss_exp),
              VH_FIELD(boss_gold), VH_FIELD(boss_honorcoin), VH_FIELD(boss_immortal_coin),
              VH_FIELD(reward_count), VH_FIELD(reward_type), VH_FIELD(reward_max))
};

/// A gold goblin: spawn weight, count, speed, touch points and tap drops.
struct NewGoldGoblinDB {
    // The four mat lists are created with this length, so a default row has every place, with
    // empty types and zero numbers.
    static constexpr int kMatPlaces = 4;

    std::int32_t goblin_index = 0;
    std::string res_id;
    std::int32_t gen_rate = 0;
    std::int32_t gen_num_min = 0;
    std::int32_t gen_num_max = 0;
    float gen_gap = 0;
    float move_speed_min = 0;
    float move_speed_max = 0;
    std::int32_t hp_min = 0;
    std::int32_t hp_max = 0;
    std::int32_t touch_count = 0;
    std::vector<std::string> mat_type = std::vector<std::string>(kMatPlaces);
    std::vector<std::int32_t> mat_rate = std::vector<std::int32_t>(kMatPlaces);
    std::vector<std::int32_t> mat_min = std::vector<std::int32_t>(kMatPlaces);
    std::vector<std::int32_t> mat_max = std::vector<std::int32_t>(kMatPlaces);

    // The mat columns number their places with two digits: "{:02}" writes a place 1 as "01",
    // giving mat_type_01.
    VH_FIELDS(NewGoldGoblinDB, VH_FIELD(goblin_index), VH_FIELD(res_id), VH_FIELD(gen_rate),
              VH_FIELD(gen_num_min), VH_FIELD(gen_num_max), VH_FIELD(gen_gap), VH_FIELD(move_speed_min),
              VH_FIELD(move_speed_max), VH_FIELD(hp_min), VH_FIELD(hp_max), VH_FIELD(touch_count),
              VH_FIELD(mat_type, data::Columns("mat_type_{:02}")),
              VH_FIELD(mat_rate, data::Columns("mat_rate_{:02}")),
              VH_FIELD(mat_min, data::Columns("mat_min_{:02}")),
              VH_FIELD(mat_max, data::Columns("mat_max_{:02}")))
};

/// Offline time granted for a range of stages.
struct OfflineDB {
    std::int32_t idx = 0;
    // The range of stages is held in this row itself, while the table is keyed by idx; a stage
    // number is therefore not a key into it.
    std::int32_t min_stage = 0;
    std::int32_t max_stage = 0;
    std::int32_t offline_time = 0;

    VH_FIELDS(OfflineDB, VH_FIELD(idx), VH_FIELD(min_stage), VH_FIELD(max_stage), VH_FIELD(offline_time))
};

using ZoneDBSerializer = data::RecordSerializer<ZoneDB>;
using ZoneRewardDBSerializer = data::RecordSerializer<ZoneRewardDB>;
using NewGoldGoblinDBSerializer = data::RecordSerializer<NewGoldGoblinDB>;
using OfflineDBSerializer = data::RecordSerializer<OfflineDB>;

namespace table {

/// "ZoneDB": the wave columns hold "/"-separated ids; a zone must have waves of
/// every kind and positive wave counts, since the battle draws from the lists
/// and takes the cleared-wave count modulo the counts. A repeated id keeps the
/// first row.
struct ZoneDB {
    using Record = ::ZoneDB;
    // A text map: Key returns a std::string of its own, copied from the record.
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "zone_id";
    static std::string Key(const Record& r) { return r.zone_id; }
    // Runs on a record whose plain columns are filled; it adds the wave lists and reports through
    // row.Fail each list that is empty and each count below 1.
    static void Finish(Record& r, const data::Row& row);
    // Logs the repeat and answers KeepFirst without looking at either record, so differing
    // contents do not change the outcome.
    static data::Duplicate OnDuplicate(const std::string& key, const Record& kept, const Record& repeated);
};

/// "ZoneRewardDB": a repeated id keeps the first row.
struct ZoneRewardDB {
    using Record = ::ZoneRewardDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "zone_id";
    static std::string Key(const Record& r) { return r.zone_id; }
    // Unlike the zone version, this one adds the repeated id to the log line.
    static data::Duplicate OnDuplicate(const std::string& key, const Record& kept, const Record& repeated);
};

// Keyed by goblin_index, with no Finish or OnDuplicate of its own.
struct NewGoldGoblinDB {
    using Record = ::NewGoldGoblinDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "goblin_index";
    static std::int32_t Key(const Record& r) { return r.goblin_index; }
};

// Keyed by idx, the row's own number; the trait's name differs from that of its record, OfflineDB.
struct OfflineData {
    using Record = ::OfflineDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "idx";
    static std::int32_t Key(const Record& r) { return r.idx; }
};

} // namespace table

/*
 * Pairs plain row records with descriptors in namespace table that state which record a table
 * builds, how it is stored and, for the keyed tables, how its key is formed. Four tables are maps
 * with text keys; the expedition grades are a list addressed by position. Where a descriptor
 * shares its record's name, the record is written with a leading ::, since the bare name would
 * mean the descriptor itself. Composite keys depend on the order of their parts, and that order
 * differs between tables, so a lookup has to join them exactly as Key does.
 */
#pragma once
// Records of the companion progression tables: rank-up, rebirth, reforge and expeditions.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// Cost of raising a companion of one grade to one rank (key "grade_rank").
struct FriendRankUpDB {
    // Forms the map key together with friend_rank. The key is a separate text, so changing either
    // field later would not move the row.
    int32_t friend_grade = 0;
    int32_t friend_rank = 0;
    std::string cost_type_1;
    int32_t cost_value_1 = 0;
    std::string need_unit_type;
    int32_t need_unit_cost = 0;
    std::string cost_type_2;
    int32_t cost_value_2 = 0;
    VH_FIELDS(FriendRankUpDB, VH_FIELD(friend_grade), VH_FIELD(friend_rank), VH_FIELD(cost_type_1),
              VH_FIELD(cost_value_1), VH_FIELD(need_unit_type), VH_FIELD(need_unit_cost),
              VH_FIELD(cost_type_2), VH_FIELD(cost_value_2))
};

/// One rebirth step of a companion grade (key "level_grade").
struct FriendRebirthDB {
    // First part of the key here, ahead of the grade, unlike the rank-up and reforge tables.
    int32_t rebirth_level = 0;
    int32_t unit_grade = 0;
    int32_t unit_rank = 0;
    int32_t add_stat_rate = 0;
    std::string base_cost_type;
    int32_t base_cost_count = 0;
    // This list and the seven after it start with four places each, so indexes 0 to 3 exist even
    // before a row is read.
    std::vector<std::string> item_type = std::vector<std::string>(4);
    std::vector<std::string> cost_type = std::vector<std::string>(4);
    // The parentheses matter: (4) makes four zeros, while {4} would make a single element holding
    // 4.
    std::vector<int32_t> cost_count = std::vector<int32_t>(4);
    std::vector<int32_t> need_same_id = std::vector<int32_t>(4);
    std::vector<int32_t> need_same_grade = std::vector<int32_t>(4);
    std::vector<int32_t> need_rank = std::vector<int32_t>(4);
    std::vector<int32_t> need_enhance_level = std::vector<int32_t>(4);
    std::vector<int32_t> need_rebirth_level = std::vector<int32_t>(4);
    VH_FIELDS(FriendRebirthDB, VH_FIELD(rebirth_level), VH_FIELD(unit_grade), VH_FIELD(unit_rank),
              VH_FIELD(add_stat_rate), VH_FIELD(base_cost_type), VH_FIELD(base_cost_count),
              VH_FIELD(item_type), VH_FIELD(cost_type), VH_FIELD(cost_count), VH_FIELD(need_same_id),
              VH_FIELD(need_same_grade), VH_FIELD(need_rank), VH_FIELD(need_enhance_level),
              VH_FIELD(need_rebirth_level))
};

/// Cost of the n-th reforge of a companion of one grade (key "grade_count").
struct FriendReforgeCostDB {
    int32_t common_grade = 0;
    int32_t reforge_count = 0;
    std::vector<std::string> cost_type = std::vector<std::string>(2);
    // 64-bit, unlike the costs in the other records here; copying a value above 2,147,483,647 into
    // an int32_t would not preserve it.
    std::vector<int64_t> cost_value = std::vector<int64_t>(2);
    VH_FIELDS(FriendReforgeCostDB, VH_FIELD(common_grade), VH_FIELD(reforge_count), VH_FIELD(cost_type),
              VH_FIELD(cost_value))
};

/// One expedition (key `adventure_id`).
struct FriendAdventureDB {
    std::string adventure_id;
    std::string adventure_name;
    std::string icon;
    int32_t active_state = 0;
    int32_t adventure_grade = 0;
    int32_t rarity_value = 0;
    int32_t adventure_time = 0;
    std::string success_reward_id;
    std::string fail_reward_id;
    // The three slot lists have the same starting size of four, with zeros or empty texts as the
    // initial values.
    std::vector<int32_t> slot_grade = std::vector<int32_t>(4);
    std::vector<std::string> slot_type = std::vector<std::string>(4);
    std::vector<int32_t> slot_rank = std::vector<int32_t>(4);
    VH_FIELDS(FriendAdventureDB, VH_FIELD(adventure_id), VH_FIELD(adventure_name), VH_FIELD(icon),
              VH_FIELD(active_state), VH_FIELD(adventure_grade), VH_FIELD(rarity_value),
              VH_FIELD(adventure_time), VH_FIELD(success_reward_id), VH_FIELD(fail_reward_id),
              VH_FIELD(slot_grade), VH_FIELD(slot_type), VH_FIELD(slot_rank))
};

/// Success chance and prices of one expedition grade; the list holds grade g at index g - 1.
struct FriendAdventureGradeDB {
    // Held in the row as well as implied by its position: grade 3 is expected at index 2, so grade
    // 0 has no place in the list.
    int32_t adventure_grade = 0;
    int32_t rate_per_rank = 0;
    std::string add_cost_type;
    int32_t add_cost_value = 0;
    float add_cost_multiply = 0;
    std::string complete_cost_type;
    int32_t complete_cost_value = 0;
    VH_FIELDS(FriendAdventureGradeDB, VH_FIELD(adventure_grade), VH_FIELD(rate_per_rank),
              VH_FIELD(add_cost_type), VH_FIELD(add_cost_value), VH_FIELD(add_cost_multiply),
              VH_FIELD(complete_cost_type), VH_FIELD(complete_cost_value))
};

using FriendRankUpDBSerializer = data::RecordSerializer<FriendRankUpDB>;
using FriendRebirthDBSerializer = data::RecordSerializer<FriendRebirthDB>;
using FriendReforgeCostDBSerializer = data::RecordSerializer<FriendReforgeCostDB>;
using FriendAdventureDBSerializer = data::RecordSerializer<FriendAdventureDB>;
using FriendAdventureGradeDBSerializer = data::RecordSerializer<FriendAdventureGradeDB>;

namespace table {

/// "FriendRankUpData": key grade "_" rank.
struct FriendRankUpData {
    using Record = FriendRankUpDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    // Grade 4 at rank 2 gives "4_2". The separator keeps pairs apart that would otherwise run
    // together, such as 1 and 12 against 11 and 2.
    static std::string Key(const Record& r) { return JoinKey(r.friend_grade, r.friend_rank); }
};

/// "FriendRebirthDB": key rebirth level "_" grade; a repeated key keeps the first row (engine debug log).
struct FriendRebirthDB {
    using Record = ::FriendRebirthDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    // Level 2 of grade 5 gives "2_5"; reading it as grade 2, level 5 would pick a different step.
    static std::string Key(const Record& r) { return JoinKey(r.rebirth_level, r.unit_grade); }
    // The two records are left unnamed because their contents are not compared: a later row with
    // the same level and grade is dropped even if its costs differ.
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        return KeepFirstAndLog(DuplicateLog::Engine, "exist equiprebirth_key:", key);
    }
};

/// "FriendReforgeCostDB": key grade "_" reforge count.
struct FriendReforgeCostDB {
    using Record = ::FriendReforgeCostDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    // The count is the second part, so the third reforge of grade 5 is "5_3".
    static std::string Key(const Record& r) { return JoinKey(r.common_grade, r.reforge_count); }
};

/// "FriendAdventureDB": expeditions by `adventure_id`.
struct FriendAdventureDB {
    using Record = ::FriendAdventureDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    // Names the column that also fills the member returned by Key, so a renamed column has to be
    // changed in both places.
    static constexpr std::string_view kKeyColumn = "adventure_id";
    static std::string Key(const Record& r) { return r.adventure_id; }
};

/// "FriendAdventureGradeDB": every grade row in order.
struct FriendAdventureGradeDB {
    using Record = ::FriendAdventureGradeDB;
    // A list has no key, so lookup relies on row order alone. If the row for grade 2 were left
    // out, grade 3 would move to index 1 and be read as grade 2.
    static constexpr data::TableKind kKind = data::TableKind::List;
};

} // namespace table

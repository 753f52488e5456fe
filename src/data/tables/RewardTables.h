/*
 * Defines two kinds of reward row, both keyed by a text reward_id but kept under separate
 * descriptors. A box row spreads its contents over category, unit and item lists, while a bundle
 * row has a single list of goods. Lists that belong together have the same length and are read by
 * the same position. Only the box descriptor brings its own rule for repeated ids.
 */
#pragma once
// Reward boxes (possible contents by category, unit and goods) and reward
// bundles named by other tables.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// A reward box (file "RewardData"): sprite, grade and possible contents.
struct RewardDB {
    // Shared by the category and unit lists, so changing it resizes all four together.
    static constexpr int kUnitPlaces = 8;
    // Shared by the item ids, their rates and both count limits, which must stay equally long for
    // a position to be valid in each.
    static constexpr int kItemPlaces = 10;

    std::string box_icon;
    std::int32_t box_grade = 0;
    std::string reward_id;
    // The list is created at full length, so its size says nothing about how many places are in
    // use; an unfilled place holds an empty string.
    std::vector<std::string> reward_category = std::vector<std::string>(kUnitPlaces);
    std::vector<std::int32_t> category_rate = std::vector<std::int32_t>(kUnitPlaces);
    std::vector<std::string> unit_id = std::vector<std::string>(kUnitPlaces);
    std::vector<std::int32_t> unit_rate = std::vector<std::int32_t>(kUnitPlaces);
    std::vector<std::string> item_id = std::vector<std::string>(kItemPlaces);
    std::vector<std::int32_t> item_rate = std::vector<std::int32_t>(kItemPlaces);
    // Lower end of the amount for the item at the same position; count_max holds the upper end.
    std::vector<std::int32_t> count_min = std::vector<std::int32_t>(kItemPlaces);
    std::vector<std::int32_t> count_max = std::vector<std::int32_t>(kItemPlaces);
    std::int32_t jewel_hole = 0;
    std::int32_t equip_enhance = 0;
    std::int32_t rank_n = 0;
    std::int32_t rank_c = 0;
    std::int32_t rank_b = 0;
    std::int32_t rank_a = 0;
    std::int32_t rank_aa = 0;
    std::int32_t rank_s = 0;

    VH_FIELDS(RewardDB, VH_FIELD(box_icon), VH_FIELD(box_grade), VH_FIELD(reward_id),
              VH_FIELD(reward_category), VH_FIELD(category_rate), VH_FIELD(unit_id), VH_FIELD(unit_rate),
              VH_FIELD(item_id), VH_FIELD(item_rate), VH_FIELD(count_min), VH_FIELD(count_max),
              VH_FIELD(jewel_hole), VH_FIELD(equip_enhance), VH_FIELD(rank_n), VH_FIELD(rank_c),
              VH_FIELD(rank_b), VH_FIELD(rank_a), VH_FIELD(rank_aa), VH_FIELD(rank_s))
};

/// A reward bundle: up to five goods strings with rates and amount ranges.
struct NewRewardDB {
    // Length of the four bundle lists. Position 2, for example, takes its goods, rate and amount
    // range from index 2 of each.
    static constexpr int kPlaces = 5;

    std::string reward_id;
    std::vector<std::string> reward = std::vector<std::string>(kPlaces);
    // Rates are floats here but integers in RewardDB, so the two are not interchangeable.
    std::vector<float> rate = std::vector<float>(kPlaces);
    std::vector<std::int32_t> min_value = std::vector<std::int32_t>(kPlaces);
    std::vector<std::int32_t> max_value = std::vector<std::int32_t>(kPlaces);
    std::string box_icon;

    VH_FIELDS(NewRewardDB, VH_FIELD(reward_id), VH_FIELD(reward), VH_FIELD(rate), VH_FIELD(min_value),
              VH_FIELD(max_value), VH_FIELD(box_icon))
};

using RewardDBSerializer = data::RecordSerializer<RewardDB>;
using NewRewardDBSerializer = data::RecordSerializer<NewRewardDB>;

namespace table {

/// "RewardData": a repeated id keeps the first row (reported to the debug logger only).
struct RewardData {
    using Record = ::RewardDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "reward_id";
    // Returns a copy of the id as the map key; GameData's box lookups search by this text.
    static std::string Key(const Record& r) { return r.reward_id; }
    // Called with the row already held and the repeated one; the result says which to keep.
    static data::Duplicate OnDuplicate(const std::string& key, const Record& kept, const Record& repeated);
};

// Has the same name as the row record, so the "::" in Record is needed to reach the row type.
struct NewRewardDB {
    using Record = ::NewRewardDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "reward_id";
    static std::string Key(const Record& r) { return r.reward_id; }
};

} // namespace table

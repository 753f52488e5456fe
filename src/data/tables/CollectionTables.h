/*
 * Describes one equipment set of the collection book, the serialiser for it and the table entry
 * that loads it into a map keyed by text. Its list fields start at full length, so a new record
 * already holds five empty parts and ten zeroed steps.
 */
#pragma once
// The collection book of equipment sets and its ten reward steps.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// One equipment set of the collection book.
struct CollectionDB {
    static constexpr int kParts = 5;
    static constexpr int kSteps = 10;

    std::string collection_id;
    std::string equip_setid;
    std::int32_t common_grade = 0;
    std::string data_name;
    std::string data_uniq_desc;
    std::string data_desc;
    std::string icon_id;
    std::vector<std::string> equip_id = std::vector<std::string>(kParts);
    std::int32_t alchemy_active = 0;
    // This list and the two reward lists share one index: entry i of each belongs to the same
    // step.
    std::vector<std::int32_t> collection_count = std::vector<std::int32_t>(kSteps);
    std::vector<std::string> reward_type = std::vector<std::string>(kSteps);
    std::vector<std::int32_t> reward_count = std::vector<std::int32_t>(kSteps);

    VH_FIELDS(CollectionDB, VH_FIELD(collection_id), VH_FIELD(equip_setid), VH_FIELD(common_grade),
              VH_FIELD(data_name), VH_FIELD(data_uniq_desc), VH_FIELD(data_desc), VH_FIELD(icon_id),
              VH_FIELD(equip_id), VH_FIELD(alchemy_active), VH_FIELD(collection_count), VH_FIELD(reward_type),
              VH_FIELD(reward_count))
};

using CollectionDBSerializer = data::RecordSerializer<CollectionDB>;

namespace table {

// Has the record's name, so the record needs the leading "::" inside this namespace.
struct CollectionDB {
    using Record = ::CollectionDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "collection_id";
    static std::string Key(const Record& r) { return r.collection_id; }
};

} // namespace table

#pragma once
// Achievements, organised in chains of steps linked by ActivateID, and the
// titles a player can equip.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// One step of an achievement chain (file "AchievementData"); the id is a
/// six-character chain base, "_" and a four-digit step number.
struct AchieveDB {
    std::int32_t TabType = 0;
    std::string ID;
    std::string Name;
    std::int32_t Activate = 0;
    std::string ActivateID;
    std::string TargetClass;
    std::string Target1;
    std::string Target2;
    std::int64_t TargetCount = 0;
    std::string GetDesc;
    std::string Item1;
    std::int64_t Count1 = 0;
    std::string period_flag;

    VH_FIELDS(AchieveDB, VH_FIELD(TabType, data::Column("tab_type")),
              VH_FIELD(ID, data::Column("achievement_id")), VH_FIELD(Name, data::Column("achievement_name")),
              VH_FIELD(Activate, data::Column("activate_flag")),
              VH_FIELD(ActivateID, data::Column("activate_id")),
              VH_FIELD(TargetClass, data::Column("target_class")),
              VH_FIELD(Target1, data::Column("target_01")), VH_FIELD(Target2, data::Column("target_02")),
              VH_FIELD(TargetCount, data::Column("target_count")),
              VH_FIELD(GetDesc, data::Column("data_desc")), VH_FIELD(Item1, data::Column("item_type")),
              VH_FIELD(Count1, data::Column("item_count")), VH_FIELD(period_flag))
};

/// An equippable title with its conditions and stat options (file "TitleData").
struct TitleDB {
    static constexpr int kStatePlaces = 5;

    std::int32_t title_id = 0;
    std::string type;
    std::int32_t grade = 0;
    std::string name;
    std::string title_res;
    std::string active_code;
    std::int32_t active_value = 0;
    std::string kingdom;
    std::string active_desc;
    std::string use_code;
    std::int32_t use_value = 0;
    std::string use_desc;
    std::vector<std::int32_t> state_type = std::vector<std::int32_t>(kStatePlaces);
    std::vector<std::int32_t> state_value = std::vector<std::int32_t>(kStatePlaces);

    VH_FIELDS(TitleDB, VH_FIELD(title_id), VH_FIELD(type), VH_FIELD(grade), VH_FIELD(name),
              VH_FIELD(title_res), VH_FIELD(active_code), VH_FIELD(active_value), VH_FIELD(kingdom),
              VH_FIELD(active_desc), VH_FIELD(use_code), VH_FIELD(use_value), VH_FIELD(use_desc),
              VH_FIELD(state_type, data::Columns("state_type{}")),
              VH_FIELD(state_value, data::Columns("state_value{}")))
};

using AchieveDBSerializer = data::RecordSerializer<AchieveDB>;
using TitleDBSerializer = data::RecordSerializer<TitleDB>;

/// Follows ActivateID from `firstId` while `next` accepts the step reached and
/// the next id has a row; returns the last step reached (null when `firstId`
/// has no row). The walk takes at most as many steps as the table has rows, so
/// even a chain that loops cannot hold it.
template <class Pred>
const AchieveDB* WalkAchieveChain(const data::OrderedMap<std::string, AchieveDB>& table,
                                  std::string_view firstId, Pred&& next) {
    const AchieveDB* step = table.Find(firstId);
    for (std::size_t taken = 0; step != nullptr && taken < table.size(); ++taken) {
        if (!next(*step)) break;
        const AchieveDB* following = table.Find(step->ActivateID);
        if (following == nullptr) break;
        step = following;
    }
    return step;
}

namespace table {

/// "AchievementData": a step may not name itself, nor close a longer loop of
/// ActivateID links; a repeated id stops the conversion.
struct AchievementData {
    using Record = ::AchieveDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static void Finish(Record& r, const data::Row& row);
    static void Add(data::OrderedMap<std::string, Record>& map, Record&& r, const data::Row& row);
};

struct TitleData {
    using Record = ::TitleDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "title_id";
    static std::int32_t Key(const Record& r) { return r.title_id; }
};

} // namespace table

/*
 * Defines the layout of skill data and the rules by which its rows become keyed tables. Columns
 * fill the members listed in VH_FIELDS, a Finish hook adds those the list leaves out, Key supplies
 * the map key, and OnDuplicate decides what happens to a repeated key. The descriptors in
 * namespace table share their names with the records, so Record must be written with a leading ::,
 * since the bare name would mean the descriptor itself. GameData's getters find skills, effects,
 * class resistances and hero skills by these same keys.
 */
#pragma once
// Records of the skill tables: skills, skill effects, hero class resistances and hero skills.

#include "data/Table.h"
#include "data/tables/TableKeys.h"

#include <cstdint>
#include <string>
#include <vector>

/// One skill of a companion, a vehicle or the hero's fifth slot (key `skill_id`).
struct NewSkillDB {
    std::string skill_id;
    std::string skill_name;
    std::string icon_id;
    std::string attribute;
    std::string skill_type;
    int32_t unlock_level = 0;
    int32_t cooltime = 0;
    // An unused place in the data holds the text "0", not an empty string, whereas a freshly
    // constructed record holds five empty strings. Test for "0" before looking an effect up:
    // GetSkillEffectDB logs an error for an id that has no row.
    std::vector<std::string> add_effectList = std::vector<std::string>(5); // "0" empty place
    std::string desc;
    int32_t attack_rate = 0;
    int32_t max_hit_count = 0;
    int32_t shot_count = 0;
    int32_t summon_count = 0;
    int32_t max_unit_num = 0;
    int32_t disappear_time = 0;
    int32_t limit_count = 0;
    // add_effectList needs an explicit pattern because its columns are named add_effect plus a
    // place number, with no underscore in between.
    VH_FIELDS(NewSkillDB, VH_FIELD(skill_id), VH_FIELD(skill_name), VH_FIELD(icon_id), VH_FIELD(attribute),
              VH_FIELD(skill_type), VH_FIELD(unlock_level), VH_FIELD(cooltime),
              VH_FIELD(add_effectList, data::Columns("add_effect{}")),
              VH_FIELD(desc), VH_FIELD(attack_rate), VH_FIELD(max_hit_count),
              VH_FIELD(shot_count), VH_FIELD(summon_count), VH_FIELD(max_unit_num), VH_FIELD(disappear_time),
              VH_FIELD(limit_count))
};

/// One skill effect (key `skilleffect_id`).
struct SkillEffectDB {
    std::string skilleffect_id;
    std::string skilleffect_name;
    std::string apply_type;
    std::string check;
    std::string check_value_str;
    // Numeric counterpart of check_value_str; the two are separate columns, and neither is derived
    // from the other here.
    float check_value = 0;
    std::string target_1;
    std::string target_2;
    std::string target_skill;
    int32_t shot_index = 0;
    std::string buff_type;
    std::string buff_icon;
    float incidence_rate = 0;
    std::string skill_code;
    std::string option_type_1;
    float option_value_1 = 0;
    std::string option_type_2;
    float option_value_2 = 0;
    float duration = 0;
    int32_t cooldown = 0;
    int32_t stack = 0;
    std::string add_effect;
    std::string desc;
    std::string skilleffect_option_desc;
    VH_FIELDS(SkillEffectDB, VH_FIELD(skilleffect_id), VH_FIELD(skilleffect_name), VH_FIELD(apply_type),
              VH_FIELD(check), VH_FIELD(check_value_str), VH_FIELD(check_value), VH_FIELD(target_1),
              VH_FIELD(target_2), VH_FIELD(target_skill), VH_FIELD(shot_index), VH_FIELD(buff_type),
              VH_FIELD(buff_icon), VH_FIELD(incidence_rate), VH_FIELD(skill_code), VH_FIELD(option_type_1),
              VH_FIELD(option_value_1), VH_FIELD(option_type_2), VH_FIELD(option_value_2), VH_FIELD(duration),
              VH_FIELD(cooldown), VH_FIELD(stack), VH_FIELD(add_effect), VH_FIELD(desc),
              VH_FIELD(skilleffect_option_desc))
};

/// Base resistances of one hero class (key `hero_skill`, the weapon's pair type).
struct PassiveDB {
    int32_t hero_skill = 0;
    // Places follow kResistColumns, so resist[0] is knock_down_resist, resist[2] is stun_resist
    // and resist[8] is electric_shock_resist. Reordering that array changes the meaning of each
    // index used by readers.
    std::vector<int32_t> resist = std::vector<int32_t>(9);
    // resist is marked as having no column because its nine columns have individual names rather
    // than a numbered pattern. table::PassiveDB::Finish reads them by name; without that step the
    // values would stay 0.
    VH_FIELDS(PassiveDB, VH_FIELD(hero_skill), VH_FIELD(resist, data::NoColumn()))
};

/// One hero skill of the skill screen (key `skill_id`).
struct HeroSkillDB {
    std::string skill_id;
    std::string skill_name;
    int32_t equip_type = 0;
    std::string skill_type;
    int32_t unlock_level = 0;
    std::string open_type;
    std::string open_value_1;
    int32_t open_value_2 = 0;
    std::string cost_type;
    int32_t cost_value = 0;
    std::string instant_cost_type;
    int32_t instant_cost_value = 0;
    std::string icon_id;
    std::string desc;
    VH_FIELDS(HeroSkillDB, VH_FIELD(skill_id), VH_FIELD(skill_name), VH_FIELD(equip_type),
              VH_FIELD(skill_type), VH_FIELD(unlock_level), VH_FIELD(open_type), VH_FIELD(open_value_1),
              VH_FIELD(open_value_2), VH_FIELD(cost_type), VH_FIELD(cost_value), VH_FIELD(instant_cost_type),
              VH_FIELD(instant_cost_value), VH_FIELD(icon_id), VH_FIELD(desc))
};

/// Skill record of the file codec that no table carries.
struct SkillDB {
    std::string SkillId;
    std::string SkillNameDesc;
    std::string SkillType;
    std::string UnlockCondition;
    int32_t UnlockLevel = 0;
    std::string BuffType;
    std::string Target1;
    std::string Target2;
    // PowerBase and SkillPower both have two places, the first holding text and the second floats.
    std::vector<std::string> PowerBase = std::vector<std::string>(2);
    std::vector<float> SkillPower = std::vector<float>(2);
    int32_t IncidenceRate = 0;
    int32_t Duration = 0;
    int32_t Cooldown = 0;
    std::string IconName;
    std::string SkillDesc;
    std::string SkillDescWithRelic;
    std::string EffectId;
    VH_FIELDS(SkillDB, VH_FIELD(SkillId), VH_FIELD(SkillNameDesc), VH_FIELD(SkillType),
              VH_FIELD(UnlockCondition), VH_FIELD(UnlockLevel), VH_FIELD(BuffType), VH_FIELD(Target1),
              VH_FIELD(Target2), VH_FIELD(PowerBase), VH_FIELD(SkillPower), VH_FIELD(IncidenceRate),
              VH_FIELD(Duration), VH_FIELD(Cooldown), VH_FIELD(IconName), VH_FIELD(SkillDesc),
              VH_FIELD(SkillDescWithRelic), VH_FIELD(EffectId))
};

/// Artifact record of the file codec that no table carries.
struct ArtifactDB {
    int32_t nArtifactId = 0;
    std::string Name;
    std::string IconName;
    int32_t Rate = 0;
    int32_t Sec = 0;
    float Param1 = 0;
    int32_t Param2 = 0;
    std::string Desc;
    VH_FIELDS(ArtifactDB, VH_FIELD(nArtifactId), VH_FIELD(Name), VH_FIELD(IconName), VH_FIELD(Rate),
              VH_FIELD(Sec), VH_FIELD(Param1), VH_FIELD(Param2), VH_FIELD(Desc))
};

using NewSkillDBSerializer = data::RecordSerializer<NewSkillDB>;
using SkillEffectDBSerializer = data::RecordSerializer<SkillEffectDB>;
using PassiveDBSerializer = data::RecordSerializer<PassiveDB>;
using HeroSkillDBSerializer = data::RecordSerializer<HeroSkillDB>;
using SkillDBSerializer = data::RecordSerializer<SkillDB>;
using ArtifactDBSerializer = data::RecordSerializer<ArtifactDB>;

namespace table {

/// "NewSkillDB": skills by `skill_id`; a repeated id keeps the first row (debug logger).
struct NewSkillDB {
    using Record = ::NewSkillDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    // Must name the column behind the member that Key returns, or the key column and the real map
    // key would disagree.
    static constexpr std::string_view kKeyColumn = "skill_id";
    static std::string Key(const Record& r) { return r.skill_id; }
    // The two records are left unnamed because the decision does not depend on their contents: the
    // row stored earlier wins even if the later one differs.
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        // The key is appended directly to the prefix, so a repeated id "a1" gives the line
        // "SetNewSkillDB() - exist id:a1". The returned KeepFirst is what carries the decision
        // back to the loader.
        return KeepFirstAndLog(DuplicateLog::DebugR, "SetNewSkillDB() - exist id:", key);
    }
};

/// "SkillEffectDB": skill effects by `skilleffect_id`; a repeated id keeps the first row (debug logger).
struct SkillEffectDB {
    using Record = ::SkillEffectDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "skilleffect_id";
    static std::string Key(const Record& r) { return r.skilleffect_id; }
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&) {
        // Same policy as for skills; only the prefix tells the two tables apart in the log.
        return KeepFirstAndLog(DuplicateLog::DebugR, "SetSkillEffectDB() - exist id:", key);
    }
};

/// "PassiveDB": hero class resistances by `hero_skill`.
struct PassiveDB {
    using Record = ::PassiveDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "hero_skill";
    // An integer key, to match MapInt; GetPassiveDB passes the hero class number straight to Find.
    static std::int32_t Key(const Record& r) { return r.hero_skill; }
    // Reads the nine resistance columns from the same row that filled hero_skill. LoadNamedColumns
    // sizes the vector from the column list, so adding a column there also lengthens resist.
    static void Finish(Record& r, const data::Row& row) { LoadNamedColumns(row, kResistColumns, r.resist); }
};

/// "HeroSkillDB": hero skills by `skill_id`.
struct HeroSkillDB {
    using Record = ::HeroSkillDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "skill_id";
    // No OnDuplicate is declared here, unlike the skill and effect tables, so a repeated hero
    // skill id is left to the loader's default handling and gets no line from KeepFirstAndLog.
    static std::string Key(const Record& r) { return r.skill_id; }
};

} // namespace table

#pragma once
// The conventions every skill-effect applier shares: the value argument, the
// composed uid, the copy of a row into a timed stat record and template loading
// by name.

#include "data/GameData.h"
#include "data/SkillTables.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/template/FieldDecl.h"
#include "skills/CTimeStatData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skill_effect {

inline constexpr std::string_view kNone = "~";

/// The value argument when above 0, else the row's first value.
[[nodiscard]] inline float Value(float value, const SkillEffectDB& db) {
    return value > 0.0f ? value : db.option_value_1;
}

/// `check` + "_" + `skill_code` for a row with a check, else `skill_code`.
[[nodiscard]] inline std::string ComposedUid(const SkillEffectDB& db) {
    return db.check != kNone ? db.check + "_" + db.skill_code : db.skill_code;
}

/// The row copy: every column a timed stat record carries, under the given uid.
/// `target_skill` is not part of it.
[[nodiscard]] inline std::shared_ptr<CTimeStatData> RowCopy(const SkillEffectDB& db, std::string uid) {
    auto data = std::make_shared<CTimeStatData>();
    data->stat_uid = std::move(uid);
    data->buff_icon = db.buff_icon;
    data->incidenceRate = db.incidence_rate;
    data->check = db.check;
    data->check_value_str = db.check_value_str;
    data->check_value = db.check_value;
    data->target = db.target_1;
    data->option_type_1 = db.option_type_1;
    data->option_type_2 = db.option_type_2;
    data->option_value_1 = db.option_value_1;
    data->option_value_2 = db.option_value_2;
    data->durationTime = db.duration;
    data->cooldown = static_cast<float>(db.cooldown);
    data->maxStack = db.stack;
    return data;
}

/// The template at a resource path, or null when it does not load (a name the
/// resources refuse, such as "~", is no template either).
[[nodiscard]] inline engine::GameObject* LoadTemplate(const std::string& path) {
    try {
        return engine::TemplateRef(path).Get();
    } catch (const engine::ResourcePathError&) {
        return nullptr;
    }
}

/// The entry of a code table (a list of entries whose code is their `first`, or
/// their `code`) for a code, or null.
template <class Table>
[[nodiscard]] auto FindCode(const Table& table, std::string_view code) -> const typename Table::value_type* {
    for (const auto& entry : table) {
        if constexpr (requires { entry.code; }) {
            if (entry.code == code) return &entry;
        } else if (entry.first == code) {
            return &entry;
        }
    }
    return nullptr;
}

/// Calls fn with each effect row of a skill; "0" (no effect) entries and ids without a
/// row are skipped.
template <class Fn>
void ForEachEffectRow(const GameData& gd, const NewSkillDB& skill, Fn&& fn) {
    for (const std::string& id : skill.add_effectList)
        if (id != "0")
            if (const SkillEffectDB* db = gd.GetSkillEffectDB(id)) fn(*db);
}

/// Calls fn with each row of the equip-set list; ids without a row are skipped.
template <class Fn>
void ForEachEquipSetRow(const GameData& gd, Fn&& fn) {
    for (const std::string& id : gd.listSkillEffectId_equip_set)
        if (const SkillEffectDB* db = gd.GetSkillEffectDB(id)) fn(*db);
}

/// The skill codes "hit_option" rows may carry, in table order.
[[nodiscard]] std::vector<std::string_view> HitOptionCodes();
/// The `option_type_1` values of "add_shot_ability" rows, in table order.
[[nodiscard]] std::vector<std::string_view> ShotAbilityTypes();

} // namespace skill_effect

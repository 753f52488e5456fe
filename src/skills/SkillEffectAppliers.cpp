// The companion stat, unit and use-option appliers of skill-effect rows, and the
// reset of the per-stage skill-effect state. The hero stat options of set rows are
// the stat rules' (rules/stats/SetStatOptions.cpp).

#include "battle/BaseUnit.h"
#include "data/GameData.h"
#include "data/SkillTables.h"
#include "rules/RuleTypes.h"
#include "data/CSkillGameSpeedData.h"
#include "skills/HitOptionDamage.h"
#include "skills/SkillEffectRow.h"
#include "skills/SkillHeroLinks.h"
#include "skills/SuicideAttackData.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using skill_effect::ComposedUid;
using skill_effect::RowCopy;
using skill_effect::Value;

/// `stat` grown by r times itself, 64-bit: the stat as a float times r, cut toward zero.
std::int64_t Grown(std::int64_t stat, float r) {
    // Only the growth goes through float, so a large base keeps its exact value. A stat of 1001
    // with r at 0.1 grows by 100.1, cut to 100, and becomes 1101.
    return stat + static_cast<std::int64_t>(static_cast<float>(stat) * r);
}

using UnitStatChange = void (*)(StatManager&, float);

/// Each unit stat code grows one live stat by r times itself (a write sets the base).
constexpr std::array<std::pair<std::string_view, UnitStatChange>, 9> kUnitStatChanges = {{
    {"attack_up", [](StatManager& s, float r) { s.AttackPoint(Grown(s.AttackPoint(), r)); }},
    {"defense_up", [](StatManager& s, float r) { s.DefensePoint(Grown(s.DefensePoint(), r)); }},
    {"health_up",
     [](StatManager& s, float r) {
         // The growth is worked out once from current health, before either write changes it, and
         // the same amount goes to the maximum. At 500 of 1000 with r at 0.1 the unit ends at 550
         // of 1050.
         const std::int64_t add = Grown(s.HealthPoint(), r) - s.HealthPoint();
         s.HealthPoint(s.HealthPoint() + add);
         s.MaxHealthPoint(s.MaxHealthPoint() + add);
     }},
    {"critical_up",
     [](StatManager& s, float r) { s.CriticalPoint(s.CriticalPoint() + s.CriticalPoint() * r); }},
    {"critical_rate_up",
     [](StatManager& s, float r) { s.CriticalRate(s.CriticalRate() + s.CriticalRate() * r); }},
    {"avoid_rate_up", [](StatManager& s, float r) { s.AvoidRate(s.AvoidRate() + s.AvoidRate() * r); }},
    {"attack_speed_up",
     [](StatManager& s, float r) { s.AttackSpeed(s.AttackSpeed() + s.AttackSpeed() * r); }},
    {"move_speed_up", [](StatManager& s, float r) { s.MoveSpeed(s.MoveSpeed() + s.MoveSpeed() * r); }},
    {"pierce_up",
     [](StatManager& s, float r) {
         // Pierce is a whole number, so the growth is cut first: 15 with r at 0.1 gains 1.
         s.PiercePoint(s.PiercePoint() + static_cast<std::int32_t>(static_cast<float>(s.PiercePoint()) * r));
     }},
}};

bool IsGoodsCode(std::string_view code) {
    return code == "gold_amount" || code == "exp_amount" || code == "soul_amount";
}

} // namespace

void GameData::SetStatOption_FriendSkillEffect(const SkillEffectDB* db, BaseUnit* unit, float value) {
    if (!db || !unit) return;
    // A skill code missing from the table is ignored. The value is a percentage, so 15 reaches the
    // table's function as 0.15.
    if (const auto* entry = skill_effect::FindCode(kUnitStatChanges, db->skill_code))
        entry->second(unit->statData, Value(value, *db) / 100.0f);
}

void GameData::SetStatOption_SkillEffect(const SkillEffectDB*, float) {}

// Sorts one row by apply_type and then by skill code. Some codes act at once, some fill state
// shared by the stage, and the rest are kept as record copies on the unit. The order of the
// branches matters, since the first match returns.
void GameData::SetUnitOption_SkillEffect(const SkillEffectDB* db, BaseUnit* unit, float value) {
    if (!db) return;
    const float v = Value(value, *db);
    // Handled before the null test on the unit, because these rows are filed on the game data and
    // need no unit.
    if (db->apply_type == "summon_hit_option") {
        summon_skill_effectList.push_back(RowCopy(*db, db->skill_code));
        return;
    }
    if (!unit) return;
    if (db->apply_type == "enemy_hit_option") {
        // The flag is for heroes only, but the row is added to the list of any unit.
        if (db->skill_code == "block" && unit->unitType == E_UnitType::HERO) unit->isBlock = true;
        unit->hited_skill_effectList.push_back(RowCopy(*db, db->skill_code));
        return;
    }
    if (db->apply_type != "unit_option") return;

    const std::string& code = db->skill_code;
    std::string uid = code;
    if (code == "rush") {
        UnitOptionRush(db, unit);
        return;
    }
    if (code == "suicide") {
        UnitOptionSuicide(db, unit);
        return;
    }
    // Only a cooldown aimed at the hero shortens the skill times at once. With another target the
    // same code goes on to the composed key further down.
    if (code == "cooldown" && db->target_1 == "hero") {
        skill_links::ShortenAllSkillCoolTimes(unit, v);
        return;
    }
    if (IsGoodsCode(code)) {
        // Each row is cut to a whole number before it is summed, so two rows of 2.7 add up to 4.
        const auto add = static_cast<std::int32_t>(v);
        if (std::int32_t* sum = goods_skill_effectList.Find(code))
            *sum += add;
        else
            goods_skill_effectList.TryAdd(code, add);
        return;
    }
    if (code == "game_speed") {
        // One object is shared by all rows of this code: each row overwrites every field set here,
        // so the last one applied wins.
        if (!gameSpeedSkillData) gameSpeedSkillData = std::make_shared<CSkillGameSpeedData>();
        gameSpeedSkillData->incidence_rate = static_cast<std::int32_t>(db->incidence_rate);
        gameSpeedSkillData->option_value = v;
        gameSpeedSkillData->duration = db->duration;
        gameSpeedSkillData->stage = db->check_value;
        return;
    }
    if (code == "giant_time_up") {
        skill_links::LengthenGiantTime(unit, v);
        return;
    }
    // These codes are filed under a key built from the row instead of the bare code, so only rows
    // that share the composed key stack below.
    if (code == "cooldown" || code == "poisoning_rate_up" || code == "recovery" || code == "defense_rate_up")
        uid = ComposedUid(*db);

    // The generic branch: the row copy, filed by its check or stacked on the unit.
    if (db->check == "kill_mon") {
        use_kill_mon_effectList.push_back(RowCopy(*db, uid));
        return;
    }
    // The first row for a key is stored as a copy; later ones are merged into that copy, so the
    // table row itself stays unchanged.
    const auto held = unit->skill_effectList.find(uid);
    if (held == unit->skill_effectList.end()) {
        unit->skill_effectList.emplace(uid, RowCopy(*db, uid));
        return;
    }
    CTimeStatData& record = *held->second;
    // A repeated jump adds up the chance but takes the newest value. Other codes add up both
    // values and keep the first row's chance: two rows of 10 give 20. A repeated
    // summon_time_unlimit changes nothing.
    if (code == "jump") {
        record.incidenceRate += db->incidence_rate;
        record.option_value_1 = db->option_value_1;
    } else if (code != "summon_time_unlimit") {
        record.option_value_1 += db->option_value_1;
        record.option_value_2 += db->option_value_2;
    }
}

void GameData::UnitOptionRush(const SkillEffectDB* db, BaseUnit* unit) {
    if (db) UnitOptionRush(db, unit, db->add_effect);
}

void GameData::UnitOptionRush(const SkillEffectDB* db, BaseUnit* unit, std::string_view templateName) {
    if (!db || !unit) return;
    unit->hasRush = true;
    // Speed and range keep the best value seen so far, while the cool-down is taken from the
    // latest row.
    unit->rushSpeed = std::max(unit->rushSpeed, db->option_value_1);
    unit->rushRange = std::max(unit->rushRange, db->option_value_2);
    unit->rushCoolTime = static_cast<float>(db->cooldown);
    // A unit that has its rush effect keeps it, so later rows change the numbers but not the
    // visual.
    if (unit->cRushEffect) return;
    if (engine::GameObject* templ =
            skill_effect::LoadTemplate("Prefabs/S3/Rush/" + std::string(templateName)))
        unit->AttachRush(templ);
}

void GameData::UnitOptionSuicide(const SkillEffectDB* db, BaseUnit* unit) {
    if (db) UnitOptionSuicide(db, unit, db->add_effect);
}

void GameData::UnitOptionSuicide(const SkillEffectDB* db, BaseUnit* unit, std::string_view templateName) {
    if (!db || !unit) return;
    unit->hasSuicide = true;
    const std::string path = "Prefabs/S3/SuicideShot/" + std::string(templateName);
    engine::GameObject* shot = skill_effect::LoadTemplate(path);
    // A template that fails to load gives an empty reference, and the attack is still set up
    // without a shot.
    const engine::TemplateRef shotRef = shot ? engine::TemplateRef(path) : engine::TemplateRef();
    // The row holds a percentage of health, so 30 becomes 0.3.
    const float hp = db->option_value_2 / 100.0f;
    if (!unit->suicideData) {
        unit->AttachSuicide(
            std::make_shared<SuicideAttackData>(db->option_value_1, hp, db->duration, shotRef));
        return;
    }
    SuicideAttackData& held = *unit->suicideData;
    // On a repeat the higher attack rate and the shorter duration win, while the health threshold
    // and the shot come from the latest row.
    held.attackRate = std::max(held.attackRate, db->option_value_1);
    held.suicideHp = hp;
    held.duration = std::min(held.duration, db->duration);
    held.suicideShot = shotRef;
    if (shot)
        if (auto* damage = shot->GetComponent<HitOptionDamage>()) damage->attackRate = db->option_value_1;
}

void GameData::SetUseOption_SkillEffect(const SkillEffectDB* db) {
    if (!db || db->apply_type != "use_option") return;
    std::vector<std::shared_ptr<CTimeStatData>>* list = nullptr;
    if (db->check == "potion")
        list = &use_potion_effectList;
    else if (db->check == "guard")
        list = &use_guard_effectList;
    else if (db->check == "dash")
        list = &use_dash_hit_effectList;
    else if (db->check == "active_skill")
        list = &use_skill_effectList;
    // A row whose check names none of the four triggers is dropped without effect.
    if (!list) return;
    // The changes below are made on a copy, so the table row keeps its target and cool-down.
    std::shared_ptr<CTimeStatData> record = RowCopy(*db, db->skill_code);
    // A use option keeps its skill and has no target or cool-down.
    record->target.clear();
    record->cooldown = 0.0f;
    record->target_skill = db->target_skill;
    list->push_back(std::move(record));
}

// Empties what is gathered on the game data only; the effect lists and flags on the units are not
// touched.
void GameData::ClearSkillEffectList() {
    use_potion_effectList.clear();
    use_guard_effectList.clear();
    use_skill_effectList.clear();
    use_kill_mon_effectList.clear();
    summon_skill_effectList.clear();
    use_dash_hit_effectList.clear();
    goods_skill_effectList.Clear();
    // The object is created if needed and then reset in place, so it exists after this call and
    // whoever shares it sees the reset values.
    if (!gameSpeedSkillData) gameSpeedSkillData = std::make_shared<CSkillGameSpeedData>();
    gameSpeedSkillData->Init();
}

// Applies the rows of the equipped sets to one unit. The lists and goods sums grow with each call,
// so a second call without ClearSkillEffectList in between counts the same rows twice.
void GameData::SetSkillEffect_unit_option(BaseUnit* bUnit) {
    skill_effect::ForEachEquipSetRow(*this, [this, bUnit](const SkillEffectDB& db) {
        // Unit and enemy-hit rows are taken only when they name no target skill. Use options are
        // taken with any, since their record carries target_skill along.
        if ((db.apply_type == "unit_option" || db.apply_type == "enemy_hit_option") &&
            db.target_skill == skill_effect::kNone)
            SetUnitOption_SkillEffect(&db, bUnit, -1.0f);
        else if (db.apply_type == "use_option")
            SetUseOption_SkillEffect(&db);
    });
}

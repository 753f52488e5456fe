/*
 * Turns one skill-effect row of a companion into a timer skill on its friendTimerSkillList or into
 * a change of a shot record. SetShotOption_FriendSkillEffect tests buff_type first, then
 * skill_code, then add_effect, and the first match decides; buff, debuff and heal rows go on to
 * SetShotOption_BuffShot. The shot record passes from row to row: each call returns the one to
 * hand to the next. An attack skill shares that record, so a later row can still alter a shot that
 * is already registered.
 */
#include "skills/FriendSkillFactory.h"

#include "battle/FriendUnit.h"
#include "battle/ShotBase.h"
#include "data/GameData.h"
#include "data/SkillTables.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/CShotData.h"
#include "skills/FriendSkillBuffShot.h"
#include "skills/FriendTimerSKill.h"
#include "skills/SkillEffectHooks.h"
#include "state/GX.h"

#include <string>

namespace {

/// The activity time of a skill whose cool time 0 means "never".
float ActiveTimeOrNever(float coolTime) {
    // IsReady asks for currTime > activeTime, which infinity never allows. Left at 0, the skill
    // would be ready as soon as any time had passed.
    return coolTime == 0.0f ? FriendTimerSKill::kNever : coolTime;
}

// The match is exact, so an empty or unknown word gives the fallback, which differs between
// callers.
E_SupportHitType SupportType(const std::string& target, E_SupportHitType fallback) {
    if (target == "self") return E_SupportHitType::SELF;
    if (target == "hero") return E_SupportHitType::HERO;
    if (target == "friend") return E_SupportHitType::FRIENDS;
    if (target == "all") return E_SupportHitType::ALL;
    return fallback;
}

// A row with another kind of check yields NONE, which IsFriendAttackType treats as letting every
// companion through.
E_UnitAttackType CheckedAttackType(const SkillEffectDB& db) {
    return db.check == "attack_type" ? GameData::GetUnitAttackTypeEnum(db.check_value_str)
                                     : E_UnitAttackType::NONE;
}

// The folder is a string_view, which has to become a string before the name can be appended.
std::string SkillShotPath(const std::string& name) {
    std::string path(kFriendSkillShotFolder);
    path += name;
    return path;
}

// Null means the template is not available; the callers test for it instead of handling
// exceptions.
engine::GameObject* LoadSkillShot(engine::Engine& engine, const std::string& name) {
    try {
        return engine::TemplateLibrary::Of(engine).Load(SkillShotPath(name));
    } catch (const std::exception&) {
        return nullptr; // a name that makes no safe path loads nothing
    }
}

/// One option of a buff row on the percentages (or the heal rate); an unknown type changes nothing.
void ApplyBuffOption(FriendSkillBuffShot& skill, BuffStatPercentage& p, const std::string& type, float x,
                     float duration) {
    // Table values are percents and the stat fields are fractions: 25 becomes 0.25.
    const float rate = x / 100.0f;
    // Fields are assigned, not added to, so when both options of a row name the same type the
    // second wins. healRate is the exception that stays a percent. total_rate leaves maximum
    // health, attack, pierce and regeneration alone. health_regen_rate spreads its amount over the
    // duration: 30 over 10 seconds gives 0.03.
    if (type == "max_health_rate")
        p.MaxHealthPoint = rate;
    else if (type == "attack_rate")
        p.AttackPoint = rate;
    else if (type == "defense_rate")
        p.DefensePoint = rate;
    else if (type == "attack_speed_rate")
        p.AttackSpeed = rate;
    else if (type == "move_speed_rate")
        p.MoveSpeed = rate;
    else if (type == "critical_rate")
        p.CriticalRate = rate;
    else if (type == "critical_point")
        p.CriticalPoint = rate;
    else if (type == "avoid_rate")
        p.AvoidRate = rate;
    else if (type == "pierce_rate")
        p.PiercePoint = rate;
    else if (type == "health_rate" || type == "mana_rate")
        skill.healRate = x;
    else if (type == "total_rate")
        p.DefensePoint = p.AttackSpeed = p.MoveSpeed = p.CriticalRate = p.CriticalPoint = p.AvoidRate = rate;
    else if (type == "health_regen_rate")
        p.HealthRegen = rate / duration;
}

// Puts the skill on the list first and lets the caller fill it in through the returned reference.
// The list holds shared pointers, so the reference stays good when the list grows, for as long as
// the entry remains.
template <class Skill>
Skill& AddSkill(FriendUnit& unit, const SkillEffectDB& db) {
    auto skill = std::make_shared<Skill>();
    skill->skillName = db.skilleffect_name;
    // Taken before the move below, which leaves the local pointer empty.
    Skill& made = *skill;
    unit.friendTimerSkillList.push_back(std::move(skill));
    return made;
}

} // namespace

std::shared_ptr<CShotData> SetShotOption_FriendSkillEffect(const SkillEffectDB& db, FriendUnit* unit,
                                                           std::shared_ptr<CShotData> skillShotData,
                                                           float coolTime, float value) {
    const float v = value <= 0.0f ? db.option_value_1 : value;
    const std::string& buff = db.buff_type;
    if (buff == "buff" || buff == "debuff" || buff == "heal" || buff == "heal_mana") {
        // Passes on the raw value, not v, because the buff path applies the same fallback to the
        // row's value itself.
        SetShotOption_BuffShot(db, unit, coolTime, value);
        return skillShotData;
    }
    // The buff path needs no such test before it, since its cast turns a null unit into null and
    // returns.
    if (!unit) return skillShotData;
    const std::string& code = db.skill_code;
    if (code == "cooldown") {
        auto& skill = AddSkill<FriendResetCoolDownSkill>(*unit, db);
        skill.targetType = SupportType(db.target_2, E_SupportHitType::SELF);
        // A value of 20 becomes 0.2, which advances each affected skill by a fifth of its own
        // activeTime.
        skill.coolDownRate = v / 100.0f;
        skill.activeTime = ActiveTimeOrNever(coolTime);
        return skillShotData;
    }
    if (code == "shield") {
        auto& skill = AddSkill<FriendShieldSkill>(*unit, db);
        // Shield and revival take the cool time as it is; 0 does not mean "never" for them.
        skill.activeTime = coolTime;
        skill.duration = db.duration;
        // Stays a whole percent, with the fraction dropped: 35.7 becomes 35.
        skill.shieldRate = static_cast<std::int32_t>(v);
        skill.targetType = SupportType(db.target_2, E_SupportHitType::ALL);
        skill.attackType = CheckedAttackType(db);
        return skillShotData;
    }
    if (code == "revival") {
        auto& skill = AddSkill<FriendRevivalSkill>(*unit, db);
        skill.activeTime = coolTime;
        skill.targetAttackType = CheckedAttackType(db);
        skill.revivalHp = v / 100.0f;
        return skillShotData;
    }
    if (db.add_effect == "~") {
        // Here "~" stands for no shot template, so the row changes an existing record: the one
        // passed along, or else the companion's own attack.
        CShotData* target = skillShotData ? skillShotData.get() : unit->s3_shot_attack.get();
        SkillEffectHooks::Current().SetShotOption_SkillEffect("friend", &db, target, v);
        // Returns the record passed in, not target. If it was empty it stays empty, and a
        // following "~" row falls back to the companion's attack again.
        return skillShotData;
    }
    auto shotData = skillShotData ? skillShotData : std::make_shared<CShotData>();
    engine::GameObject* templ = LoadSkillShot(unit->GetEngine(), db.add_effect);
    ShotBase* shot = templ ? templ->GetComponent<ShotBase>() : nullptr;
    // Without a template no skill is added, yet the record, possibly just created, still goes to
    // the next row.
    if (!templ) return shotData;
    shotData->shot_base = shot;
    shotData->clip_name = std::string(ClipAttackName(unit->template_shot2_clipname));
    shotData->shot_range = shot ? shot->shotRange : 0.0f;
    // An advanced option reaches the fired shot only through a record marked as changed.
    if (code == "ego") {
        // What adv_value1 holds depends on adv_option: the row's value for this option, the
        // duration for the defense wall.
        shotData->adv_option = E_AdvanceOption::E_DUPLICATE_EGO;
        shotData->adv_value1 = v;
        shotData->adv_value2 = db.duration;
        shotData->hasEffect = true;
    } else if (code == "defense_wall") {
        shotData->adv_option = E_AdvanceOption::E_DEFENSE_WALL;
        shotData->adv_value1 = db.duration;
        shotData->hasEffect = true;
    }
    auto& skill = AddSkill<FriendSkillAttackShot>(*unit, db);
    // The skill and the caller now share one record, not two copies.
    skill.shotData = shotData;
    skill.activeTime = ActiveTimeOrNever(coolTime);
    return shotData;
}

void SetShotOption_BuffShot(const SkillEffectDB& db, BaseUnit* baseUnit, float coolTime, float _ex_value) {
    auto* unit = dynamic_cast<FriendUnit*>(baseUnit);
    // Both the class and the unitType must say companion; any other unit is left unchanged.
    if (!unit || unit->unitType != E_UnitType::FRIEND) return;
    E_ShotType shotType = E_ShotType::BUFF_STAT;
    E_SupportHitType support = E_SupportHitType::SELF;
    const std::string& buff = db.buff_type;
    if (buff == "buff") {
        support = SupportType(db.target_2, E_SupportHitType::SELF);
    } else if (buff == "debuff") {
        shotType = E_ShotType::DEBUFF_STAT;
        // A debuff ignores target_2 and always uses ALL, just as heal_mana always uses HERO.
        support = E_SupportHitType::ALL;
    } else if (buff == "heal") {
        shotType = E_ShotType::RECOVERY_INSTANT;
        support = SupportType(db.target_2, E_SupportHitType::SELF);
    } else if (buff == "heal_mana") {
        shotType = E_ShotType::RECOVERY_MANA_INSTANT;
        support = E_SupportHitType::HERO;
    } else {
        return;
    }
    auto& skill = AddSkill<FriendSkillBuffShot>(*unit, db);
    skill.shotType = shotType;
    skill.supportType = support;
    if (db.check == "attack_type")
        skill.targetAttackType = GameData::GetUnitAttackTypeEnum(db.check_value_str);
    // The load only tests that the template exists; the skill stores the path. When the load fails
    // the skill is still added, with an empty shotPrefab.
    if (LoadSkillShot(unit->GetEngine(), db.add_effect)) skill.shotPrefab = SkillShotPath(db.add_effect);
    skill.buff_uid = db.skill_code;
    skill.buff_icon = db.buff_icon;
    skill.maxStackLimit = db.stack;
    skill.activeTime = ActiveTimeOrNever(coolTime);
    BuffStatPercentage* percent = skill.buffStatPercent.get();
    percent->time = db.duration;
    // The caller's value replaces only the first option. With 40 passed in and row values of 20
    // and 10, the options get 40 and 10.
    const float x = _ex_value <= 0.0f ? db.option_value_1 : _ex_value;
    if (!db.option_type_1.empty()) ApplyBuffOption(skill, *percent, db.option_type_1, x, db.duration);
    if (!db.option_type_2.empty() && db.option_type_2 != "~")
        ApplyBuffOption(skill, *percent, db.option_type_2, db.option_value_2, db.duration);
}

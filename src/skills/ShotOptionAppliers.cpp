// The shot-option and hit-option appliers of skill-effect rows, the equipment
// walkers built on them, the fifth skill's lookups and the hero skill templates.

#include "data/GameData.h"
#include "data/SkillTables.h"
#include "rules/RuleTypes.h"
#include "skills/CShotData.h"
#include "skills/SkillEffectRow.h"
#include "skills/SkillHeroLinks.h"

#include <array>
#include <utility>

namespace {

using skill_effect::FindCode;
using skill_effect::kNone;

/// A row passes when no skill is named, "~" is named, or the row aims at that skill.
bool PassesSkillGuard(std::optional<std::string_view> skillId, const SkillEffectDB& db) {
    return !skillId || *skillId == kNone || *skillId == db.target_skill;
}

// Drops the fraction towards zero, so 1.9 gives 1 and -1.9 gives -1. The value must fit in 32
// bits.
std::int32_t Trunc(float v) {
    return static_cast<std::int32_t>(v);
}

using ShotChange = void (*)(CShotData&, float);

/// The shot numbers "add_shot_ability" changes, by `option_type_1`.
constexpr std::array<std::pair<std::string_view, ShotChange>, 10> kShotAbilities = {{
    {"attack_rate", [](CShotData& s, float v) { s.attack_rate += v; }},
    {"hit_range", [](CShotData& s, float v) { s.hit_range += v; }},
    {"shot_count", [](CShotData& s, float v) { s.shot_count += Trunc(v); }},
    {"shot_range", [](CShotData& s, float v) { s.shot_range += v; }},
    {"max_hit_count", [](CShotData& s, float v) { s.max_hit_count += Trunc(v); }},
    {"max_unit_num", [](CShotData& s, float v) { s.max_unit_num += Trunc(v); }},
    {"summon_count", [](CShotData& s, float v) { s.summon_count += Trunc(v); }},
    {"hit_type", [](CShotData& s, float v) { s.hit_type = static_cast<E_ChangeHitType>(Trunc(v)); }},
    {"pad_time", [](CShotData& s, float v) { s.time += v; }},
    {"disappear_time",
     [](CShotData& s, float v) {
         // A negative value sets the unlimited flag and is still added to time, so time alone does
         // not tell that the shot has no limit. Nothing here clears the flag again.
         if (v < 0.0f) s.isUnlimitTime = true;
         s.time += v;
     }},
}};

/// One on-hit option kind of a hit-option code: the kind, whether the uid carries
/// the row's check, and the signs of the two values.
struct HitOptionKind {
    std::string_view code;
    E_HitOption kind;
    // True names the row's copy by ComposedUid, false by the plain skill_code.
    bool checkedUid;
    // Each sign multiplies the row value of the same number; -1 lets a row hold a positive figure
    // for something that lowers a stat.
    float sign1, sign2;
};

// The size must match the number of entries. A larger size would still compile and add entries
// with an empty code, which HitOptionCodes would then list.
constexpr std::array<HitOptionKind, 25> kHitOptions = {{
    {"burning", E_HitOption::BURN, false, 1, 1},
    {"poisoning", E_HitOption::POISONING, false, 1, 1},
    {"freezing", E_HitOption::FREEZING, false, 1, 1},
    {"electric_shock", E_HitOption::ELECTRIC_SHOCK, false, 1, 1},
    {"knock_down", E_HitOption::KNOCKDOWN, false, 1, 1},
    {"knock_back", E_HitOption::KNOCKBACK, false, 1, 1},
    {"bleeding", E_HitOption::BLEEDING, false, 1, 1},
    {"recovery", E_HitOption::RECOVERY_MANA, true, 1, 1},
    {"blood_sucking", E_HitOption::BLOODSUCKING, false, 1, 1},
    {"chain_lightning", E_HitOption::CHAIN_LIGHTNING, false, 1, 1},
    {"chain_fire", E_HitOption::CHAIN_FIRE, false, 1, 1},
    {"chain_poisonning", E_HitOption::CHAIN_POISONING, false, 1, 1},
    {"chain_freezing", E_HitOption::CHAIN_FREEZING, false, 1, 1},
    {"hp_dot", E_HitOption::HP_DOT, false, 1, 1},
    {"stun", E_HitOption::STUN, true, 1, 1},
    {"slow", E_HitOption::SLOW, false, -1, -1},
    {"boom", E_HitOption::BOOM, false, 1, 1},
    {"critical_hit", E_HitOption::CRITICAL_HIT, false, 1, 1},
    {"add_attack_rate", E_HitOption::ADD_ATTACK_RATE, false, 1, 1},
    {"critical_point_add", E_HitOption::CRITICAL_POINT_ADD, false, 1, 1},
    {"defense_down", E_HitOption::DEFENSE_DOWN, false, -1, 1},
    {"attack_speed_up", E_HitOption::ATTACK_SPEED_UP, false, 1, 1},
    {"attack_rate_up", E_HitOption::ATTACK_RATE_UP, false, 1, 1},
    {"critical_rate_up", E_HitOption::CRITICAL_RATE_UP, false, 1, 1},
    {"get_gold", E_HitOption::GET_GOLD, false, 1, 1},
}};

} // namespace

// The views point at string literals in the table, so they stay valid after the vector is gone.
// The order is that of the table.
std::vector<std::string_view> skill_effect::HitOptionCodes() {
    std::vector<std::string_view> codes;
    for (const HitOptionKind& kind : kHitOptions)
        codes.push_back(kind.code);
    return codes;
}

std::vector<std::string_view> skill_effect::ShotAbilityTypes() {
    std::vector<std::string_view> types;
    for (const auto& [type, change] : kShotAbilities)
        types.push_back(type);
    return types;
}

// Applies one "shot_option" row to a shot, either as a number change through kShotAbilities or as
// the black hole option. Null input, another apply_type or a row for another skill leaves the shot
// untouched.
void GameData::SetShotOption_SkillEffect(std::optional<std::string_view> skill_Id, const SkillEffectDB* db,
                                         CShotData* cShot, float value) {
    if (!db || !cShot || !PassesSkillGuard(skill_Id, *db) || db->apply_type != "shot_option") return;
    const float v = skill_effect::Value(value, *db);
    // Set before the code is looked at, so a row that passed the guard marks the shot even when
    // its skill_code or option_type_1 matches nothing below.
    cShot->hasEffect = true;
    if (db->skill_code == "add_shot_ability") {
        // Stricter than the guard above: a missing skill or "~" passes there but not here. Rows
        // aimed at "all" still get through, because the equipment walker passes "all" as the
        // skill.
        if (!skill_Id || *skill_Id != db->target_skill) return;
        if (const auto* change = FindCode(kShotAbilities, db->option_type_1)) change->second(*cShot, v);
    } else if (db->skill_code == "black_hole") {
        // The black hole takes both values straight from the row; v plays no part in it.
        cShot->adv_option = E_AdvanceOption::E_BLACK_HOLE;
        cShot->adv_value1 = db->option_value_1;
        cShot->adv_value2 = db->option_value_2;
    }
}

// Turns one "hit_option" row into an entry of the shot's attrList. Each call appends, so applying
// the same row twice leaves two entries.
void GameData::SetHitOption_SkillEffect(std::optional<std::string_view> skill_Id, const SkillEffectDB* db,
                                        CShotData* cShot) {
    if (!db || !cShot || !PassesSkillGuard(skill_Id, *db) || db->apply_type != "hit_option") return;
    cShot->hasEffect = true;
    const HitOptionKind* kind = FindCode(kHitOptions, db->skill_code);
    if (!kind) return;
    // A "recovery" row counts only for mana; with any other option_type_1 no entry is added,
    // though hasEffect is already set.
    if (kind->kind == E_HitOption::RECOVERY_MANA && db->option_type_1 != "mana") return;
    auto attr = std::make_shared<CHitOptionAttrData>();
    attr->hitOptionType = kind->kind;
    attr->statData =
        skill_effect::RowCopy(*db, kind->checkedUid ? skill_effect::ComposedUid(*db) : db->skill_code);
    // A "slow" row with 30 and 2 is stored as -30 and -2, and a "defense_down" row with 20 and 5
    // as -20 and 5. The signs go into the copy, while the row itself is only read.
    attr->statData->option_value_1 = kind->sign1 * db->option_value_1;
    attr->statData->option_value_2 = kind->sign2 * db->option_value_2;
    cShot->attrList.push_back(std::move(attr));
}

// Picks the shots that one row reaches and passes each to the hit-option or shot-option applier. A
// row aimed at no skill ("~") is dropped here, since the guard in those appliers compares it only
// with the id they are given.
void GameData::SetSkillEffect_equip_exOption(const SkillEffectDB* sEDB, std::string_view skillId,
                                             const std::vector<std::shared_ptr<CShotData>>& shotList,
                                             float value) {
    if (!sEDB || sEDB->target_skill == kNone) return;
    const bool all = sEDB->target_skill == "all";
    if (!all && sEDB->target_skill != skillId) return;
    // Passing "all" on makes the id equal the row's target_skill, which both the guard and the
    // exact test for "add_shot_ability" need.
    const std::string_view id = all ? std::string_view("all") : skillId;
    const auto apply = [&](const std::shared_ptr<CShotData>& shot) {
        // Every apply_type other than "hit_option" goes to the shot applier, which itself refuses
        // all but "shot_option".
        if (sEDB->apply_type == "hit_option")
            SetHitOption_SkillEffect(id, sEDB, shot.get());
        else
            SetShotOption_SkillEffect(id, sEDB, shot.get(), value);
    };
    // 9 means every shot, and 1 to 8 name a single shot counted from 1. In a list of three, index
    // 2 changes shotList[1], while 0 or 5 changes nothing.
    const std::int32_t index = sEDB->shot_index;
    if (index == 9) {
        for (const auto& shot : shotList)
            apply(shot);
    } else if (index >= 1 && index <= 8 && static_cast<std::size_t>(index) <= shotList.size()) {
        // A position past the skill's shots is a data fault; it changes nothing.
        apply(shotList[static_cast<std::size_t>(index - 1)]);
    }
}

void GameData::SetSkillEffect_equip_exOption(std::string_view skillId,
                                             const std::vector<std::shared_ptr<CShotData>>& shotList,
                                             GameManager* gm, std::int32_t skillIndex) {
    skill_effect::ForEachEquipSetRow(*this, [&](const SkillEffectDB& db) {
        // A cooldown row shortens the skill's cool time instead of changing shots, but only with a
        // real skillIndex and a row naming this very skill. With skillIndex -1, or a row for
        // "all", it takes the ordinary path below.
        if (skillIndex != -1 && db.skill_code == "cooldown" && skillId == db.target_skill)
            skill_links::ShortenSkillCoolTime(gm, skillIndex, db.option_value_1);
        else
            SetSkillEffect_equip_exOption(&db, skillId, shotList, -1.0f);
    });
}

const SkillEffectDB* GameData::GetSkillEffectDB_fifth_skill(std::string_view new_skill_db_id,
                                                            bool active) const {
    const NewSkillDB* skill = GetNewSkillDB(new_skill_db_id);
    // The first added effect belongs to the active form and the second to the other. A skill with
    // a single entry therefore gives null when active is false.
    const std::size_t entry = active ? 0 : 1;
    if (!skill || skill->add_effectList.size() <= entry) return nullptr;
    return GetSkillEffectDB(skill->add_effectList[entry]);
}

// The stat is compared with exactly 1, so a total of 2 or 0.5 reads as not activated.
bool GameData::IsFifthSkillActivated_weapon() const {
    return array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::SKILL_ACTIVE)] == 1.0f;
}

// Uses the same exact comparison, on the KNOCK_IMMUNE slot.
bool GameData::IsFifthSkillActivated_armor() const {
    return array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::KNOCK_IMMUNE)] == 1.0f;
}

std::string_view GameData::HeroSkillFolder(std::int32_t heroClass, std::int32_t skillType) {
    static constexpr std::array<std::string_view, 4> kClasses = {"All", "Warrior", "Ranger", "Magician"};
    static constexpr std::array<std::string_view, 4> kKinds = {"Attack", "Active", "Special", "Buff"};
    // Built once on the first call and kept until the program ends, so the returned views stay
    // valid. Class 2 with type 1 gives "Prefabs/S3/Skill/Ranger/Attack".
    static const std::array<std::array<std::string, 4>, 4> folders = [] {
        std::array<std::array<std::string, 4>, 4> f;
        for (std::size_t c = 0; c < 4; ++c)
            for (std::size_t k = 0; k < 4; ++k)
                f[c][k] = "Prefabs/S3/Skill/" + std::string(kClasses[c]) + "/" + std::string(kKinds[k]);
        return f;
    }();
    // Must come before the range check, which would refuse type 5. The types count from 1, hence
    // the minus one in the lookup, while the classes count from 0.
    if (heroClass == 0 && skillType == 5) return "Prefabs/S3/Skill/Vehicle";
    if (heroClass < 0 || heroClass > 3 || skillType < 1 || skillType > 4) return {};
    return folders[static_cast<std::size_t>(heroClass)][static_cast<std::size_t>(skillType - 1)];
}

engine::GameObject* GameData::GetHeroSkillPrefab(std::string_view skillID, std::int32_t heroClass,
                                                 std::int32_t skillType) const {
    const std::string_view folder = HeroSkillFolder(heroClass, skillType);
    // An empty folder means that the class and type pair is out of range; stopping here avoids
    // loading from a malformed path.
    if (folder.empty() || skillID.empty()) return nullptr;
    const std::string id(skillID);
    // The id is both the folder and the template name, so an id of "a" for class 1 and type 2
    // loads "Prefabs/S3/Skill/Warrior/Active/a/a".
    return skill_effect::LoadTemplate(std::string(folder) + "/" + id + "/" + id);
}

/*
 * Spreads companions' skill effects over the party. One walk resolves companion rows to skills and
 * skills to effects, applying the sharing limit, and hands each effect to a callback; the hero
 * path is built on that walk. The companion path takes a single effect and tests it against each
 * unit's row. The changes themselves go through the installed skill-effect hooks, except shot
 * options, which have their own function.
 */
#include "battle/PartySkillShare.h"

#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "data/GameData.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
#include "skills/FriendSkillFactory.h"
#include "skills/SkillEffectHooks.h"
#include "state/GX.h"

#include <map>
#include <optional>
#include <string>

namespace party_skill {
namespace {

/// The attribute of a companion row that a skill-effect check names; null for another check.
const std::string* CheckedAttribute(const FriendDB& row, const std::string& check) {
    if (check == "ground_type") return &row.ground_type;
    if (check == "use_race") return &row.use_race;
    if (check == "attack_type") return &row.attack_type;
    return nullptr;
}

} // namespace

void ForEachPartySkillEffect(const std::vector<FriendUnit*>& companions,
                             const std::function<void(const SkillEffectDB&)>& apply) {
    const GameData& gd = GX::gd;
    // Counted by skill name rather than id, across all companions of this call, so different skill
    // ids with one name share a count.
    std::map<std::string, std::int32_t, std::less<>> counts;
    for (FriendUnit* unit : companions) {
        if (!unit) continue;
        const FriendDB* row = gd.dicUnitFriendDB.Find(unit->statData.UnitId());
        if (!row) continue;
        for (const std::string& skillId : row->skill_id) {
            // "~" marks an empty skill slot.
            if (skillId == "~") continue;
            const NewSkillDB* skill = gd.newSkillDBDic.Find(skillId);
            if (!skill) continue;
            // Counts before testing the limit. With a limit of 2 and three companions holding the
            // skill, the counts run 1, 2, 3 and only the third is skipped.
            const std::int32_t count = ++counts[skill->skill_name];
            if (skill->limit_count != 0 && count > skill->limit_count) continue;
            for (const std::string& effectId : skill->add_effectList)
                if (const SkillEffectDB* effect = gd.skillEffectDBDic.Find(effectId)) apply(*effect);
        }
    }
}

void SetSkillOptionToFriend(const SkillEffectDB& effDB, const std::vector<engine::Handle<FriendUnit>>& unitList,
                            float value) {
    const GameData& gd = GX::gd;
    const SkillEffectHooks& hooks = SkillEffectHooks::Current();
    const std::string& apply = effDB.apply_type;
    for (const auto& handle : unitList) {
        FriendUnit* unit = handle.Get();
        if (!unit) continue;
        const FriendDB* row = gd.GetUnitFriendDB(unit->statData.UnitId());
        const std::string* attribute = row ? CheckedAttribute(*row, effDB.check) : nullptr;
        const bool matches = attribute && *attribute == effDB.check_value_str;
        // "~" means the effect has no condition and passes even without a companion row. A check
        // that names no known attribute never passes.
        const bool checkPasses = effDB.check == "~" || matches;
        if (apply == "stat_option") {
            if (checkPasses) hooks.SetStatOption_FriendSkillEffect(&effDB, unit, value);
        } else if (apply == "enemy_hit_option") {
            // Applied to every unit in the list, whatever the check says.
            hooks.SetUnitOption_SkillEffect(&effDB, unit, value);
        } else if (apply == "unit_option") {
            // Stricter than the other kinds: a `ground_type` match is not enough here, only "~" or
            // a match on attack type or race.
            const bool typed = effDB.check == "attack_type" || effDB.check == "use_race";
            if (effDB.check == "~" || (typed && matches)) hooks.SetUnitOption_SkillEffect(&effDB, unit, value);
        } else if (apply == "hit_option") {
            // Goes to the unit's current attack and does not use `value`.
            if (checkPasses) hooks.SetHitOption_SkillEffect(std::nullopt, &effDB, unit->GetAttack().get());
        } else if (apply == "shot_option") {
            // Also ignores the check, and passes the effect's cooldown along as a float.
            SetShotOption_FriendSkillEffect(effDB, unit, nullptr, static_cast<float>(effDB.cooldown), value);
        }
    }
}

void SetSkillFriendToHero(const std::vector<FriendUnit*>& companions, HeroUnit* hero, bool withStatOption) {
    const SkillEffectHooks& hooks = SkillEffectHooks::Current();
    ForEachPartySkillEffect(companions, [&](const SkillEffectDB& effect) {
        // Leaves only this effect; the walk goes on, and the effect's skill has already been
        // counted towards its limit.
        if (effect.target_1 != "hero" && effect.target_1 != "all") return;
        const std::string& apply = effect.apply_type;
        if (apply == "unit_option" || apply == "enemy_hit_option") {
            hooks.SetUnitOption_SkillEffect(&effect, hero, -1);
        } else if (apply == "hit_option") {
            // Without a hero there is no attack list to walk; the unit and stat hooks are still
            // called.
            if (!hero) return;
            for (const auto& shot : hero->GetAttackList()) {
                hooks.SetHitOption_SkillEffect(std::nullopt, &effect, shot.get());
                // Any index but 9 stops after the first shot, so with three shots index 9 changes
                // all three and index 0 just one.
                if (effect.shot_index != 9) break;
            }
        } else if (apply == "stat_option" && withStatOption) {
            hooks.SetStatOption_SkillEffect(&effect, -1);
        }
    });
}

} // namespace party_skill

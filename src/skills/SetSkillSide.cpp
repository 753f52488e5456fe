/*
 * Routes each equip-set skill call to one of two registries. A non-null gm takes the call and side
 * is ignored; otherwise side goes to the matching PvpMatchHooks callback. With that callback
 * unset, the queries answer false and the actions do nothing.
 */
#include "skills/SetSkillSide.h"

#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "skills/EquipSetSkill.h"

namespace special_skill {

bool IsContain(GameManager* gm, std::int32_t side, std::string_view key) {
    if (gm) return gm->IsContainSpecialSkills(key);
    const auto& hook = PvpMatchHooks::Current().IsContainSpecialSkills;
    return hook && hook(side, key);
}

bool IsReady(GameManager* gm, std::int32_t side, std::string_view key, BaseUnit* unit) {
    if (gm) return gm->IsReadySpecialSkills(key, unit);
    const auto& hook = PvpMatchHooks::Current().IsReadySpecialSkills;
    return hook && hook(side, key, unit);
}

// Only the stage branch looks for the key first; the match branch hands any key to its hook.
void Active(GameManager* gm, std::int32_t side, std::string_view key, BaseUnit* unit) {
    if (gm) {
        if (gm->IsContainSpecialSkills(key)) gm->ActiveSpecialSkill(key, unit);
        return;
    }
    if (const auto& hook = PvpMatchHooks::Current().ActiveSpecialSkill) hook(side, key, unit);
}

// With neither a gm nor a hook, the reference held by skill is dropped on return.
void Add(GameManager* gm, std::int32_t side, const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill) {
    if (gm) {
        gm->AddSpecialSkill(key, std::move(skill));
        return;
    }
    if (const auto& hook = PvpMatchHooks::Current().AddSpecialSkill) hook(side, key, std::move(skill));
}

} // namespace special_skill

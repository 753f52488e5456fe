/*
 * Finds the hero, the companions and the hit-sound player for a unit, through the PVP match hooks
 * when it fights in a match and through its `GameManager` otherwise. A null unit, manager or camp,
 * or an unset hook, ends in null, an empty list or no action.
 */
#include "skills/SkillHeroLinks.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/PvpMatchHooks.h"
#include "battle/UnitCamp.h"

namespace skill_links {

BaseUnit* HeroUnitOfSide(const BaseUnit* unit) {
    if (!unit) return nullptr;
    BaseUnit* hero = nullptr;
    // A PVP unit does not fall back to the stage: with the hook unset the result stays null, even
    // if `gm` is set.
    if (unit->pvpType == E_PVPType::PVP) {
        if (const auto& heroOfSide = PvpMatchHooks::Current().HeroOfSide) hero = heroOfSide(unit->direction);
    } else if (GameManager* gm = unit->gm.Get()) {
        hero = gm->cHero.Get();
    }
    return hero;
}

HeroUnit* HeroOfSide(const BaseUnit* unit) {
    // Also null when the side's hero is not a `HeroUnit`; `HeroUnitOfSide` still returns that one.
    return dynamic_cast<HeroUnit*>(HeroUnitOfSide(unit));
}

std::vector<BaseUnit*> FriendsOfSide(const BaseUnit* unit) {
    if (!unit) return {};
    if (unit->pvpType == E_PVPType::PVP) {
        const auto& friendsOfSide = PvpMatchHooks::Current().FriendsOfSide;
        return friendsOfSide ? friendsOfSide(unit->direction) : std::vector<BaseUnit*>{};
    }
    GameManager* gm = unit->gm.Get();
    UnitCamp* camp = gm ? gm->unitCamp.Get() : nullptr;
    return camp ? camp->GetFriendList() : std::vector<BaseUnit*>{};
}

void PlayHitSfx(BaseUnit* owner, const std::string& clip) {
    PlayHitSfx(owner ? owner->gm.Get() : nullptr, owner, clip);
}

void PlayHitSfx(GameManager* gm, BaseUnit* owner, const std::string& clip) {
    // A given manager wins even for a PVP owner; the match hook is tried only when `gm` is null.
    if (gm) {
        gm->PlayHitSfx(owner, clip);
    } else if (owner && owner->pvpType == E_PVPType::PVP) {
        if (const auto& play = PvpMatchHooks::Current().PlayHitSfx) play(owner, clip);
    }
}

void ShortenAllSkillCoolTimes(const BaseUnit* unit, float percent) {
    if (HeroUnit* hero = HeroOfSide(unit)) hero->SetAllSkillCooltimeDecPercentInit(percent);
}

void ShortenSkillCoolTime(GameManager* gm, std::int32_t slot, float seconds) {
    if (!gm) return;
    if (auto* hero = dynamic_cast<HeroUnit*>(gm->cHero.Get())) hero->SetSkillCooltimeDecInit(slot, seconds);
}

std::function<void(BaseUnit&, float)>& GiantTimeUp() {
    // Built on first use, so the hook can be installed at any point of start-up.
    static std::function<void(BaseUnit&, float)> hook;
    return hook;
}

void LengthenGiantTime(BaseUnit* unit, float seconds) {
    if (!unit || unit->unitType != E_UnitType::FRIEND) return;
    if (const auto& hook = GiantTimeUp()) hook(*unit, seconds);
}

} // namespace skill_links

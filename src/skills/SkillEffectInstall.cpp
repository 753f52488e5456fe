#include "skills/SkillEffectInstall.h"

#include "battle/HeroServices.h"
#include "data/GameData.h"
#include "skills/SkillHeroLinks.h"
#include "state/GX.h"

// The companions' hook table comes with the companion unit; where both are part of
// the program their appliers are connected too.
#if __has_include("skills/SkillEffectHooks.h") && __has_include("battle/FriendUnit.h")
#include "battle/FriendUnit.h"
#include "skills/FriendTimerSKill.h"
#include "skills/SkillEffectHooks.h"
#define VH_COMPANION_SKILL_HOOKS 1
#endif

namespace {

void InstallHeroHooks() {
    HeroSkillHooks& hero = HeroSkillHooks::Current();
    hero.GetHeroSkillPrefab = [](std::string_view id, std::int32_t heroClass, std::int32_t kind) {
        return GX::gd->GetHeroSkillPrefab(id, heroClass, kind);
    };
    hero.ClearSkillEffectList = [] { GX::gd->ClearSkillEffectList(); };
    hero.SetUnitOption_SkillEffect = [](const SkillEffectDB* db, BaseUnit* unit, float value) {
        GX::gd->SetUnitOption_SkillEffect(db, unit, value);
    };
    hero.SetUseOption_SkillEffect = [](const SkillEffectDB* db) { GX::gd->SetUseOption_SkillEffect(db); };
    hero.SetHitOption_SkillEffect = [](std::optional<std::string_view> id, const SkillEffectDB* db,
                                       CShotData* shot) { GX::gd->SetHitOption_SkillEffect(id, db, shot); };
    hero.SetShotOption_SkillEffect = [](std::optional<std::string_view> id, const SkillEffectDB* db,
                                        CShotData* shot, float value) {
        GX::gd->SetShotOption_SkillEffect(id, db, shot, value);
    };
}

#ifdef VH_COMPANION_SKILL_HOOKS
void InstallCompanionHooks() {
    SkillEffectHooks& hooks = SkillEffectHooks::Current();
    hooks.SetStatOption_FriendSkillEffect = [](const SkillEffectDB& db, FriendUnit* unit, float value) {
        GX::gd->SetStatOption_FriendSkillEffect(&db, unit, value);
    };
    hooks.SetUnitOption_SkillEffect = [](const SkillEffectDB& db, BaseUnit* unit, float value) {
        GX::gd->SetUnitOption_SkillEffect(&db, unit, value);
    };
    hooks.SetHitOption_SkillEffect = [](const std::string* id, const SkillEffectDB& db, CShotData* shot) {
        GX::gd->SetHitOption_SkillEffect(id ? std::optional<std::string_view>(*id) : std::nullopt, &db, shot);
    };
    hooks.SetStatOption_SkillEffect = [](const SkillEffectDB& db, float value) {
        GX::gd->SetStatOption_SkillEffect(&db, value);
    };
    hooks.SetShotOption_SkillEffect = [](const std::string& id, const SkillEffectDB& db, CShotData* shot,
                                         float value) {
        GX::gd->SetShotOption_SkillEffect(id, &db, shot, value);
    };
    // "giant_time_up": the stat percentages of the companion's "giant" buff-shot timer skills last longer.
    skill_links::GiantTimeUp() = [](BaseUnit& unit, float seconds) {
        auto* companion = dynamic_cast<FriendUnit*>(&unit);
        if (!companion) return;
        for (const auto& skill : companion->friendTimerSkillList) {
            auto* buff = dynamic_cast<FriendSkillBuffShot*>(skill.get());
            if (buff && buff->skillName == "giant" && buff->buffStatPercent)
                buff->buffStatPercent->time += seconds;
        }
    };
}
#endif

} // namespace

void InstallSkillEffectAppliers() {
    InstallHeroHooks();
#ifdef VH_COMPANION_SKILL_HOOKS
    InstallCompanionHooks();
#endif
}

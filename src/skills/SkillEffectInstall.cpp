#include "skills/SkillEffectInstall.h"

#include "battle/HeroServices.h"
#include "data/GameData.h"
#include "state/GX.h"

void InstallSkillEffectAppliers() {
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

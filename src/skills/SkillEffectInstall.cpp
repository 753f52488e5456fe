/*
 * Connects the hook table to GameData's appliers and gives the giant-time link its companion code.
 * The entries read `GX::gd` when they are called, not when they are installed, so a GameData put
 * in place later is used without installing again.
 */
#include "skills/SkillEffectInstall.h"

#include "battle/FriendUnit.h"
#include "data/GameData.h"
#include "skills/FriendTimerSKill.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillHeroLinks.h"
#include "state/GX.h"

namespace {

/// An entry that calls the applier `Method` of the GameData in use at the call.
template <auto Method>
constexpr auto kOnGameData = [](auto... args) { return ((*GX::gd).*Method)(args...); };

} // namespace

// Running this again overwrites the same entries. After `SkillEffectHooks::Reset` the table needs
// it again, while the giant-time link, kept outside the table, survives a reset.
void InstallSkillEffectAppliers() {
    SkillEffectHooks& hooks = SkillEffectHooks::Current();
    hooks.GetHeroSkillPrefab = kOnGameData<&GameData::GetHeroSkillPrefab>;
    hooks.ClearSkillEffectList = kOnGameData<&GameData::ClearSkillEffectList>;
    hooks.SetStatOption_FriendSkillEffect = kOnGameData<&GameData::SetStatOption_FriendSkillEffect>;
    hooks.SetStatOption_SkillEffect = kOnGameData<&GameData::SetStatOption_SkillEffect>;
    hooks.SetUnitOption_SkillEffect = kOnGameData<&GameData::SetUnitOption_SkillEffect>;
    hooks.SetUseOption_SkillEffect = kOnGameData<&GameData::SetUseOption_SkillEffect>;
    hooks.SetHitOption_SkillEffect = kOnGameData<&GameData::SetHitOption_SkillEffect>;
    hooks.SetShotOption_SkillEffect = kOnGameData<&GameData::SetShotOption_SkillEffect>;
    hooks.SetEquipSpecialOption = [](HeroUnit* hero) { GX::gd->SetEquipSpecialOption(hero); };

    // "giant_time_up": the stat percentages of the companion's "giant" buff-shot timer skills last longer.
    skill_links::GiantTimeUp() = [](BaseUnit& unit, float seconds) {
        auto* companion = dynamic_cast<FriendUnit*>(&unit);
        if (!companion) return;
        for (const auto& skill : companion->friendTimerSkillList) {
            auto* buff = dynamic_cast<FriendSkillBuffShot*>(skill.get());
            // `buff` is null for timer skills of another kind. The seconds add to the current
            // value, so calls accumulate: a `time` of 5 lengthened twice by 2 ends at 9.
            if (buff && buff->skillName == "giant" && buff->buffStatPercent)
                buff->buffStatPercent->time += seconds;
        }
    };
}

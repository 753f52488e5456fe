/*
 * Carries out the companions' timer skills once one is fired. Targets other than the companion
 * itself are looked up through the stage's camp and hero, and those lookups give nothing outside a
 * PVE stage, so such effects do nothing in a match. Effects on the companion itself and the two
 * shot kinds work directly on the unit passed in. Active neither tests IsReady nor resets
 * currTime, so both are left to the caller.
 */
#include "skills/FriendTimerSKill.h"

#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/UnitTables.h"
#include "skills/FriendSkillBuffShot.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

/// The player camp of a companion on a stage (a match has its own sides).
UnitCamp* StageCamp(const BaseUnit* unit) {
    if (!unit || unit->pvpType != E_PVPType::PVE) return nullptr;
    const GameManager* stage = unit->gm.Get();
    return stage ? stage->unitCamp.Get() : nullptr;
}

HeroUnit* StageHero(const BaseUnit* unit) {
    if (!unit || unit->pvpType != E_PVPType::PVE) return nullptr;
    const GameManager* stage = unit->gm.Get();
    // The cast also gives null when the stage's cHero is empty or no HeroUnit, so callers need a
    // single test.
    return stage ? dynamic_cast<HeroUnit*>(stage->cHero.Get()) : nullptr;
}

/// The companions of the unit's side that pass the attack-type filter.
std::vector<FriendUnit*> SideFriends(const BaseUnit* unit, E_UnitAttackType filter) {
    // Collects into a list of its own, so callers do not walk the camp's list while they change
    // the companions. Without a camp the list is empty.
    std::vector<FriendUnit*> out;
    if (UnitCamp* camp = StageCamp(unit))
        for (FriendUnit* companion : camp->GetFriendUnits())
            if (IsFriendAttackType(*companion, filter)) out.push_back(companion);
    return out;
}

} // namespace

bool IsFriendAttackType(const FriendUnit& unit, E_UnitAttackType type) {
    // Comes before the table lookup, so NONE also accepts a companion that has no row.
    if (type == E_UnitAttackType::NONE) return true;
    const FriendDB* row = GX::gd->GetUnitFriendDB(unit.statData.UnitId());
    return row && GameData::GetUnitAttackTypeEnum(row->attack_type) == type;
}

// ---- cool-down reset -------------------------------------------------------------------------------

void FriendResetCoolDownSkill::AdvanceFriend(FriendUnit& friendUnit) const {
    // Skips itself, or each firing would shorten its own next wait. At a rate of 0.2, a skill with
    // an activeTime of 10 gains 2 seconds. A skill set to "never" stays so: its currTime may
    // become infinite, but infinity is not greater than infinity.
    for (const auto& skill : friendUnit.friendTimerSkillList)
        if (skill && skill.get() != this) skill->currTime += skill->activeTime * coolDownRate;
}

void FriendResetCoolDownSkill::AdvanceFriends(BaseUnit* unit) const {
    for (FriendUnit* companion : SideFriends(unit, attackType))
        AdvanceFriend(*companion);
}

void FriendResetCoolDownSkill::AdvanceHero(BaseUnit* unit) const {
    // The hero's call takes a percent, so the fraction 0.2 is passed as 20.
    if (HeroUnit* hero = StageHero(unit)) hero->SetSkillCooltimeDecPercent(coolDownRate * 100.0f);
}

void FriendResetCoolDownSkill::Active(BaseUnit* unit) {
    switch (targetType) {
    case E_SupportHitType::SELF:
        if (auto* self = dynamic_cast<FriendUnit*>(unit)) AdvanceFriend(*self);
        break;
    case E_SupportHitType::FRIENDS:
        AdvanceFriends(unit);
        break;
    case E_SupportHitType::HERO:
        AdvanceHero(unit);
        break;
    // Covers ALL and any value without a case of its own.
    default:
        AdvanceFriends(unit);
        AdvanceHero(unit);
        break;
    }
}

// ---- revival ---------------------------------------------------------------------------------------------

void FriendRevivalSkill::Active(BaseUnit* unit) {
    UnitCamp* camp = StageCamp(unit);
    if (!camp) return; // a match's revival revives nothing
    const PersistData& pd = GX::pd;
    const GameData& gd = GX::gd;
    // Entries of the dead list are equipment slots. The slot leads to the equipped companion of
    // the current page, and its UnitId to the table row; if either is missing, only NONE matches.
    const auto matches = [&](std::int32_t slot) {
        if (targetAttackType == E_UnitAttackType::NONE) return true;
        const std::shared_ptr<FriendData> data = pd.GetEquippedFriend_current_page(slot);
        const FriendDB* row = data ? gd.GetUnitFriendDB(data->UnitId) : nullptr;
        return row && GameData::GetUnitAttackTypeEnum(row->attack_type) == targetAttackType;
    };
    // Each revival takes its entry out of the list, so the walk stays on the same position.
    std::size_t i = 0;
    // The size is read anew on each pass because revivals shrink the list. With slots 4, 1, 3
    // where only 1 fails the filter, position 0 revives 4, then skips 1, and position 1 revives 3.
    while (i < camp->GetDeadFriendList().size()) {
        const std::size_t before = camp->GetDeadFriendList().size();
        if (!matches(camp->GetDeadFriendList()[i])) {
            ++i;
            continue;
        }
        // Takes the position in the dead list, not the slot stored there.
        camp->RevivalFriend(static_cast<std::int32_t>(i), revivalHp);
        // A revival that removed nothing must still move the walk on, or the loop would never end.
        if (camp->GetDeadFriendList().size() == before) ++i;
    }
}

// ---- shield
// ------------------------------------------------------------------------------------------------

void FriendShieldSkill::Shield(BaseUnit& target) const {
    // The duration comes first and the percent of damage removed second; a shieldRate of 100
    // matches the full guard of ESSS_Yggdrasil.
    target.SetDivine(duration, shieldRate, false, 1);
}

void FriendShieldSkill::GiveShieldToFriends(BaseUnit* unit) {
    for (FriendUnit* companion : SideFriends(unit, attackType))
        Shield(*companion);
}

// The attack-type filter applies to companions only; the hero gets the shield whatever it is.
void FriendShieldSkill::GiveShieldToHero(BaseUnit* unit) {
    if (HeroUnit* hero = StageHero(unit)) Shield(*hero);
}

void FriendShieldSkill::Active(BaseUnit* unit) {
    switch (targetType) {
    case E_SupportHitType::SELF:
        // Needs no stage lookup, so a companion can shield itself in a match too.
        if (unit) Shield(*unit);
        break;
    case E_SupportHitType::FRIENDS:
        GiveShieldToFriends(unit);
        break;
    case E_SupportHitType::HERO:
        GiveShieldToHero(unit);
        break;
    case E_SupportHitType::ALL:
        GiveShieldToFriends(unit);
        GiveShieldToHero(unit);
        break;
    }
}

// ---- shots
// -----------------------------------------------------------------------------------------------------

void FriendSkillAttackShot::Active(BaseUnit* unit) {
    // Any unit that is not a companion is ignored, since SkillPlay is called on FriendUnit.
    if (auto* companion = dynamic_cast<FriendUnit*>(unit))
        companion->SkillPlay(shotData, E_AttackStyle::ATTACK_NORMAL);
}

void FriendSkillBuffShot::Active(BaseUnit* unit) {
    // Hands over the whole skill, from which the unit can read the template, target settings and
    // shared buff percentages.
    if (unit) unit->BuffShot(*this);
}

// The hero's stats from the stat rules: hero point, base stats written into a unit
// record, and the dungeon-rule test of one item.

#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>

// ---- hero point ------------------------------------------------------------------------

std::int32_t PersistData::HeroPointOf(const Page<EquipData, kEquipSlots>& page) const {
    // Empty slots add nothing, so a page without equipment has a hero point of 0.
    std::int32_t sum = 0;
    for (const auto& item : page)
        if (item) sum += GX::gd->GetEquipPoint(item.get());
    return sum;
}

void PersistData::CalcHeroPoint() {
    // The result is cached in hero_point, which SetUnitStatDecrease compares with the zone's
    // point. It has to be computed again when the current page or its equipment changes.
    hero_point = HeroPointOf(
        equipped_slot_equip[static_cast<std::size_t>(std::clamp(current_ui_slot_page_equip, 0, kPages - 1))]);
}

void PersistData::CalcPvpHeroPoint() {
    // The PVP set is a single page, so no page index is involved.
    pvp_hero_point = HeroPointOf(equipped_pvp_equip);
}

// ---- base stats --------------------------------------------------------------------------

void PersistData::CalcEquipStat(UnitData& unit, bool isDungeon, bool isPvp) const {
    // Level must be filled in beforehand; a unit at level 0 is left entirely unchanged.
    if (unit.Level == 0) return;
    GameData& gd = *GX::gd;
    const std::int32_t level = unit.Level;
    const auto& option = gd.array_stat_option;
    unit.AttackPoint = gd.GetStat_attack(level, isDungeon, isPvp);
    unit.DefensePoint = gd.GetStat_defense(level, isDungeon, isPvp);
    unit.HealthPoint = gd.GetStat_health(level, isDungeon, isPvp);
    // Copied from the line above so that the unit starts at full health, whichever mode flags were
    // used.
    unit.MaxHealthPoint = unit.HealthPoint;
    unit.AttackSpeed = gd.GetStat_attack_speed(level, isDungeon);
    unit.AttackDelay = gd.GetStat_attack_delay();
    unit.MoveSpeed = gd.GetStat_move_speed(isDungeon, isPvp);
    unit.AvoidRate = gd.GetStat_avoid_rate(level);
    unit.CriticalPoint = gd.GetStat_critical_point(level, isDungeon, isPvp);
    unit.CriticalRate = gd.GetStat_critical_rate(level);
    unit.SetPiercePoint(static_cast<std::int32_t>(gd.GetStat_pierce_point(level)));
    // From here most values come straight from the option array, without the level or mode
    // adjustments the getters above receive.
    unit.BlockRate = option[40];
    unit.BlockDamageBaseRate = option[43];
    unit.SkillPoint = option[4];
    // The cooldown option passes through a limit function before it is stored.
    unit.SkillCoolDown = gd.GetLimit_skill_cool_down(option[5]);
    unit.FriendAttackPoint = option[13];
    unit.FriendDefensePoint = option[14];
    unit.FriendHealthPoint = option[15];
    unit.EliteBossAttackPoint = option[18];
    // The array's own size bounds the loop, and its index is the resist number passed to the
    // getter.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(unit.Resist.size()); ++i)
        unit.Resist[static_cast<std::size_t>(i)] = gd.GetStat_Resist(i, isPvp);
}

bool PersistData::IsDungeonRuleEquip(const EquipData* item) const {
    if (item == nullptr) return false;
    using GameType::E_DUNGEON_RULE;
    for (const E_DUNGEON_RULE rule : {E_DUNGEON_RULE::H_EQUIP_GRADE01, E_DUNGEON_RULE::H_EQUIP_GRADE02,
                                      E_DUNGEON_RULE::H_EQUIP_GRADE03, E_DUNGEON_RULE::H_EQUIP_GRADE04}) {
        const std::int32_t grade = GX::gd->IsLimitDungeonRule(rule);
        // The rule's value is the grade itself, and 0 or less means the rule does not apply. If
        // one rule gives 3, a grade 3 item matches; a single matching rule is enough.
        if (grade > 0 && item->Grade == grade) return true;
    }
    return false;
}

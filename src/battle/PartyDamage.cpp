/*
 * Keeps a damage total per party member in a small list searched by name. Joining and adding both
 * turn the unit into a member name first, and an empty name keeps units outside the party off the
 * list.
 */
#include "battle/PartyDamage.h"

#include "battle/BaseUnit.h"

std::string PartyDamage::MemberOf(const BaseUnit& unit) {
    if (unit.unitType == E_UnitType::HERO) return "hero";
    if (unit.unitType == E_UnitType::FRIEND && unit.statData.unitData) return unit.statData.UnitId();
    return {};
}

// The pointer goes into the entry list, so use it before anything is appended.
std::int64_t* PartyDamage::Find(std::string_view member) {
    for (auto& [name, amount] : entries_)
        if (name == member) return &amount;
    return nullptr;
}

void PartyDamage::Join(const BaseUnit& unit) {
    std::string member = MemberOf(unit);
    if (!member.empty() && !Find(member)) entries_.emplace_back(std::move(member), 0);
}

void PartyDamage::Add(const BaseUnit& attacker, const BaseUnit& target, std::int64_t damage) {
    // Zero or negative damage neither changes a total nor lists the attacker.
    if (target.unitType != E_UnitType::MONSTER || damage <= 0) return;
    const std::string member = MemberOf(attacker);
    if (member.empty()) return;
    if (std::int64_t* amount = Find(member))
        *amount += damage;
    else
        entries_.emplace_back(member, damage);
}

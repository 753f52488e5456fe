/*
 * Turns each option component into a call on the shot: Hited passes its settings to the local Run,
 * which packs them into a fresh attribute and gives it to HitedAttr. The meaning of the two stat
 * values depends on the kind, so their order here must agree with what the shot reads. IsResist
 * stands apart and makes its own roll.
 */
#include "skills/HitOptions.h"

#include "battle/BaseUnit.h"
#include "battle/ShotBase.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {
/// Runs one attribute of the component on the unit; the shot's list stays as it is, so
/// every unit the shot hits gets the same options.
void Run(BaseUnit* unit, ShotBase* shot, E_HitOption type, float rate, float duration, float stat1,
         float stat2, bool superOption = false, const engine::TemplateRef& effect = {}) {
    if (!unit || !shot) return;
    // The rate loses its fraction here, even for kinds that store it as a float: 2.9 becomes 2.
    auto attr = ShotBase::MakeAttr(type, static_cast<std::int32_t>(rate), duration, stat1, stat2);
    attr->isSuperOption = superOption;
    attr->obj_effect = effect;
    shot->HitedAttr(unit, *attr);
}
} // namespace

bool HitOptionBase::IsResist(BaseUnit* cUnit) const {
    if (!cUnit) return false;
    std::int32_t chance = 0;
    switch (cUnit->unitType) {
    case E_UnitType::HERO:
        // A hero who is not guarding keeps a chance of 0 and does not resist.
        if (cUnit->IsGuard()) return true;
        break;
    case E_UnitType::FRIEND: {
        if (cUnit->isResistDebuf) return true;
        static constexpr std::int32_t kByGrade[] = {0, 15, 20, 25, 30, 35, 40, 50};
        // A grade outside the table takes its nearer end.
        const std::int32_t grade = std::clamp(cUnit->statData.unitData->Grade, 0, 7);
        // Grade 3 gives 25; grade 9 is clamped to 7 and gives 50.
        chance = kByGrade[grade];
        break;
    }
    case E_UnitType::MONSTER:
        if (cUnit->monType == E_MonType::NORMAL)
            chance = 10;
        else if (cUnit->monType == E_MonType::ELITE)
            chance = 30;
        else
            chance = cUnit->unitType2 == E_UnitType2::FIXED_UNIT  ? 100
                     : cUnit->unitType2 == E_UnitType2::BOSS_KING ? 90
                                                                  : 50;
        break;
    }
    // The cap brings both 90 and 100 down to 80, so fixed units and boss kings resist equally
    // often. The early returns above are not capped.
    chance = std::min(chance, 80);
    return engine::Engine::Current().GetRandom().Range(0, 100) < chance;
}

void HitOptionStun::Hited(BaseUnit* u, ShotBase* s) {
    Run(u, s, type, static_cast<float>(rate), durationTime, static_cast<float>(defenseRate), 0);
}
void HitOptionFreezing::Hited(BaseUnit* u, ShotBase* s) {
    Run(u, s, type, static_cast<float>(rate), durationTime, 0, 0);
}
template <E_HitOption Kind, class Rate, int R, int D, int P>
void HitOptionTick<Kind, Rate, R, D, P>::Hited(BaseUnit* u, ShotBase* s) {
    Run(u, s, Kind, static_cast<float>(rate), durationTime, attackPercent, 0);
}
// The template body is in this file, so each combination used in the header needs its instance
// here. Changing a default there without changing it here leaves Hited undefined at link time.
template class HitOptionTick<E_HitOption::BURN, std::int32_t, 2, 3, 10>;
template class HitOptionTick<E_HitOption::ELECTRIC_SHOCK, std::int32_t, 10, 3, 5>;
template class HitOptionTick<E_HitOption::POISONING, float, 10, 6, 5>;

void HitOptionBleeding::Hited(BaseUnit* u, ShotBase* s) {
    Run(u, s, type, rate, durationTime, static_cast<float>(decAttackRate), 0);
}
void HitOptionKnockback::Hited(BaseUnit* u, ShotBase* s) {
    Run(u, s, type, rate, durationTime, distance, 0);
}
void HitOptionKnockdown::Hited(BaseUnit* u, ShotBase* s) {
    // Height goes first and distance second, while the knock-back sends its distance first.
    Run(u, s, type, static_cast<float>(rate), durationTime, height, distance, superKnockdown, obj_effect);
}
void HitOptionBlood::Hited(BaseUnit* u, ShotBase* s) {
    // No duration applies, so 0 is passed.
    Run(u, s, type, rate, 0, maxHealthRate, 0);
}
void HitOptionSlow::Hited(BaseUnit* u, ShotBase* s) {
    // Templates hold positive percents and the sign is turned here: 50 goes out as -50.
    Run(u, s, type, rate, durationTime, -att_speed_rate, -move_speed_rate);
}
void HitOptionDie::Hited(BaseUnit* u, ShotBase* s) {
    Run(u, s, type, rate, 0, static_cast<float>(attackPercent), 0);
}

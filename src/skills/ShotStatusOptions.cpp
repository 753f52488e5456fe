// The shot's on-hit attributes: the dispatch by kind, the chance and resist checks,
// and the options that make a status effect.

#include "battle/BaseUnit.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/Rsc.h"
#include "battle/ShotBase.h"
#include "data/GameData.h"
#include "data/GameType.h"
#include "data/PLogger.h"
#include "data/ReadOnly.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "rules/RuleTypes.h"
#include "skills/CTimeStatData.h"
#include "skills/HitBufKinds.h"
#include "state/GX.h"

#include <cstdio>

using GameType::E_ResistType;
using GameType::E_StatOption;

namespace {
engine::Random& Rng() {
    return engine::Engine::Current().GetRandom();
}
/// An integer roll in [0, 100) below the rate.
bool Roll(std::int32_t rate) {
    return Rng().Range(0, 100) < rate;
}
std::int32_t Rate(const CTimeStatData& d) {
    return static_cast<std::int32_t>(d.incidenceRate);
}
// A null unit is reported as "HERO", so callers can pass an attacker that no longer exists.
const char* UnitTypeName(const BaseUnit* unit) {
    if (!unit) return "HERO";
    switch (unit->unitType) {
    case E_UnitType::HERO:
        return "HERO";
    case E_UnitType::FRIEND:
        return "FRIEND";
    case E_UnitType::MONSTER:
        return "MONSTER";
    }
    return "HERO";
}
bool Has(const BaseUnit* unit, E_BufState s) {
    return unit->GetDebuf(s) != nullptr;
}
bool Sliding(const BaseUnit* unit) {
    return unit->tweenSlide && unit->tweenSlide->IsActive();
}
/// The hero's stat option of that type, truncated; 0 for none.
std::int32_t HeroStatOption(E_StatOption s) {
    // This value stands for "no hero option applies" and must return before it is used as an
    // index.
    if (s == E_StatOption::NOT_IMMUNE_STATE) return 0;
    const auto& options = GX::gd->array_stat_option;
    const auto i = static_cast<std::size_t>(s);
    return i < options.size() ? static_cast<std::int32_t>(options[i]) : 0;
}
/// The hero guarding, in a skill, with a skill active, dashing, sliding or unpushable.
bool HeroHolds(BaseUnit* unit) {
    // The cast gives null for a unit that is not a HeroUnit. The skill and dash tests are then
    // skipped, while guard, slide and resistKnocked still count.
    auto* hero = dynamic_cast<HeroUnit*>(unit);
    return unit->IsGuard() || (hero && (hero->isSkill || hero->isSkillActive || hero->isDash)) ||
           Sliding(unit) || unit->resistKnocked;
}
/// Clearing the knock-back: its effect object destroyed (the move it started goes on).
void ClearKnockback(BaseUnit* unit) {
    if (HitBuf* knock = unit->GetDebuf(E_BufState::KNOCKBACK)) {
        // The slot is emptied before the object is destroyed, so the unit is not left pointing at
        // a dying effect.
        unit->SetDebuf(E_BufState::KNOCKBACK, nullptr);
        knock->Owner().Destroy();
    }
}
// The names double as the keys that CreateBuff hands to Rsc::Instance. An option without an effect
// object, such as SLOW, gets an empty name, which CreateBuff turns into null.
std::string_view HitOptionName(E_HitOption k) {
    switch (k) {
    case E_HitOption::STUN: return "STUN";
    case E_HitOption::FREEZING: return "FREEZING";
    case E_HitOption::BURN: return "BURN";
    case E_HitOption::ELECTRIC_SHOCK: return "ELECTRIC_SHOCK";
    case E_HitOption::POISONING: return "POISONING";
    case E_HitOption::BLEEDING: return "BLEEDING";
    case E_HitOption::KNOCKBACK: return "KNOCKBACK";
    case E_HitOption::KNOCKDOWN: return "KNOCKDOWN";
    case E_HitOption::HP_DOT: return "HP_DOT";
    default: return {};
    }
}
// The result is null when CreateBuff made nothing or when the effect carries another HitBuf kind,
// so each caller tests it before calling Run.
template <class Kind>
Kind* MakeBuff(E_HitOption k, BaseUnit* defender) {
    return dynamic_cast<Kind*>(ShotBase::CreateBuff(k, defender));
}
} // namespace

// ---- dispatch --------------------------------------------------------------------------------------

void ShotBase::RunAttr(const CHitOptionAttrData& attr) {
    // The reference is not const because OptionSlow writes its fixed fields into the shared
    // record.
    CTimeStatData& record = *attr.statData;
    switch (attr.hitOptionType) {
    case E_HitOption::STUN: OptionStun(record, shotDefender.Get(), shotAttacker.Get()); break;
    // No attacker is passed and forceOn is false, so a freeze from this path has to pass both the
    // chance and the resist roll.
    case E_HitOption::FREEZING: OptionFreezing(record, shotDefender.Get(), nullptr, false); break;
    case E_HitOption::BURN: OptionBurn(attr); break;
    case E_HitOption::ELECTRIC_SHOCK: OptionElectric(record, shotDefender.Get(), shotAttacker.Get()); break;
    case E_HitOption::POISONING: OptionPoisoning(attr); break;
    case E_HitOption::BLEEDING: OptionBleeding(attr); break;
    case E_HitOption::KNOCKBACK: OptionKnockback(attr); break;
    case E_HitOption::KNOCKDOWN: OptionKnockDown(attr); break;
    case E_HitOption::BLOODSUCKING: OptionBlood(attr); break;
    case E_HitOption::SLOW: OptionSlow(record, shotDefender.Get()); break;
    case E_HitOption::DIE: OptionDie(attr); break;
    case E_HitOption::CHAIN_LIGHTNING:
    case E_HitOption::CHAIN_FIRE:
    case E_HitOption::CHAIN_POISONING:
    case E_HitOption::CHAIN_FREEZING: OptionChain(attr); break;
    case E_HitOption::HP_DOT: OptionHpDot(attr); break;
    case E_HitOption::BOOM: OptionBoom(record, shotAttacker.Get()); break;
    case E_HitOption::CRITICAL_HIT: OptionCriticalHit(attr); break;
    case E_HitOption::ADD_ATTACK_RATE: OptionAddAttackRate(attr); break;
    // These raise the attacker's own stats, while DEFENSE_DOWN goes through the same method with
    // the defender as its target.
    case E_HitOption::CRITICAL_POINT_ADD:
    case E_HitOption::ATTACK_SPEED_UP:
    case E_HitOption::ATTACK_RATE_UP:
    case E_HitOption::CRITICAL_RATE_UP: OptionAbility(attr, shotAttacker.Get()); break;
    case E_HitOption::DEFENSE_DOWN: OptionAbility(attr, shotDefender.Get()); break;
    case E_HitOption::GET_GOLD: OptionGetGold(attr); break;
    // These kinds have nothing to do at this point. They are listed so that the switch names them
    // openly.
    case E_HitOption::NONE:
    case E_HitOption::DAMAGE:
    case E_HitOption::RECOVERY_MANA: break;
    }
}

// ---- checks ------------------------------------------------------------------------------------------

bool ShotBase::IsStateChanged(std::int32_t incidenceRate, E_ResistType t, E_StatOption s, BaseUnit* unit) {
    BaseUnit* d = unit ? unit : shotDefender.Get();
    if (!d) return false;
    if (!Roll(incidenceRate)) return false;
    return !IsOn_resist(t, s, d);
}

// True means the state was resisted. The sum is a percentage made from the unit's own entry, the
// hero's stat option and SuperResist; at 100 or more the unit always resists, at 0 or less never.
bool ShotBase::IsOn_resist(E_ResistType t, E_StatOption s, BaseUnit* unit) {
    BaseUnit* d = unit ? unit : shotDefender.Get();
    if (!d) return false;
    // The resist type is used directly as the index, so the Resist table must have an entry for
    // each type passed in.
    const std::int32_t entry = d->statData.unitData->Resist[static_cast<std::size_t>(t)];
    std::int32_t sum = entry;
    switch (d->unitType) {
    case E_UnitType::HERO:
        sum += HeroStatOption(s);
        if (d->IsGuard()) sum += ReadOnly::Get().nGuardResistAdd;
        break;
    case E_UnitType::FRIEND:
        // This flag makes a friend immune outright, before any roll.
        if (d->isResistDebuf) return true;
        // A friend gets the average of its own entry and the hero's option, in whole numbers: 20
        // and 11 give 15.
        sum = (entry + HeroStatOption(s)) / 2;
        break;
    case E_UnitType::MONSTER:
        break;
    }
    // Added after the friend's halving, so this part counts in full for every unit type.
    sum += d->statData.SuperResist();
    return Roll(sum);
}

bool ShotBase::IsOn_action(std::int32_t incidenceRate) {
    return Roll(incidenceRate);
}

// A separate immunity roll against freezing that uses only the hero's stat option, without the
// unit's own Resist entry. Monsters are never covered, and friends get half the chance in whole
// numbers, so 25 becomes 12.
bool ShotBase::IsResistFromRelicFreezing(BaseUnit* unit) {
    if (!unit || unit->unitType == E_UnitType::MONSTER) return false;
    std::int32_t chance = HeroStatOption(E_StatOption::IMMUNE_RATE_FREEZING);
    if (unit->unitType == E_UnitType::FRIEND) chance /= 2;
    // The roll is kept in a variable because the log line prints it beside the chance it was
    // compared with.
    const std::int32_t roll = Rng().Range(0, 100);
    if (roll >= chance) return false;
    if (PLogger::Instance().bBufLog) {
        char line[160];
        std::snprintf(line, sizeof line, "빙결면역 by 유물(%d/%d/%s)", roll, chance, UnitTypeName(unit));
        PLogger::LogG(line);
    }
    return true;
}

// ---- status options --------------------------------------------------------------------------------------

HitBuf* ShotBase::CreateBuff(E_HitOption optType, BaseUnit* defender) {
    const std::string_view name = HitOptionName(optType);
    if (!defender || name.empty()) return nullptr;
    engine::GameObject* copy = Rsc::Instance(name);
    if (!copy) return nullptr;
    copy->SetParent(&defender->Owner(), false);
    // The small negative z sets the effect slightly off the unit's own plane. Only x and y are
    // taken from pos_air; without that object the effect sits at the unit's origin.
    engine::Vec3 at{0, 0, -0.001f};
    if (const engine::GameObject* air = defender->pos_air.Get()) {
        const engine::Vec3 p = air->GetTransform().LocalPosition();
        at.x = p.x;
        at.y = p.y;
    }
    copy->GetTransform().SetLocalPosition(at);
    return copy->GetComponent<HitBuf>();
}

void ShotBase::OptionStun(const CTimeStatData& statData, BaseUnit* defender, BaseUnit* attacker) {
    if (!defender || defender->isAir) return;
    // The friend's own chance to shrug off a stun is rolled before, and independently of, the
    // normal resist roll.
    if (auto* mate = dynamic_cast<FriendUnit*>(defender); mate && mate->cancelStun && Roll(mate->cStunRate))
        return;
    // A record that checks for "electric_shock" needs no luck against a defender already shocked:
    // forced overrides a failed chance or resist. The rolls on the next line are still drawn.
    const bool forced = statData.check == "electric_shock" && Has(defender, E_BufState::ELECTRIC_SHOCK);
    const bool passed = IsStateChanged(Rate(statData), E_ResistType::STUN, E_StatOption::NOT_IMMUNE_STATE, defender);
    if (!forced && !passed) return;
    // Stun, freezing and knockdown shut each other out, and a running stun is not renewed. Even a
    // forced stun stops here.
    if (Has(defender, E_BufState::FREEZING) || Has(defender, E_BufState::KNOCKDOWN) ||
        Has(defender, E_BufState::STUN))
        return;
    if (statData.stat_uid == "electric_shock_stun" && !Has(defender, E_BufState::ELECTRIC_SHOCK)) return;
    // Done only after the last refusal above, so a stun that does not take hold leaves the
    // knock-back alone.
    ClearKnockback(defender);
    auto* stun = MakeBuff<HitBufStun>(E_HitOption::STUN, defender);
    if (!stun) return;
    const engine::GameObject* centre = defender->pos_center.Get();
    const float x = centre ? centre->GetTransform().LocalPosition().x : 0.0f;
    // Replaces the position CreateBuff chose: the mark belongs at the height of the health bar,
    // centred on pos_center if there is one.
    stun->GetTransform().SetLocalPosition({x, defender->GetHpLocalPosY(), -0.01f});
    stun->Run(defender, statData.durationTime, 0, UnitTypeName(attacker));
}

void ShotBase::OptionFreezing(const CTimeStatData& statData, BaseUnit* defender, BaseUnit* /*attacker*/,
                              bool forceOn) {
    if (!defender) return;
    const bool passed =
        IsStateChanged(Rate(statData), E_ResistType::FREEZING, E_StatOption::IMMUNE_RATE_FREEZING, defender);
    // forceOn overrides a failed chance or resist roll, but not the exclusion by stun, knockdown
    // or an earlier freeze below.
    if (!passed && !forceOn) return;
    if (Has(defender, E_BufState::STUN) || Has(defender, E_BufState::KNOCKDOWN) ||
        Has(defender, E_BufState::FREEZING))
        return;
    ClearKnockback(defender);
    if (auto* freeze = MakeBuff<HitBufFreez>(E_HitOption::FREEZING, defender)) {
        freeze->Run(defender, statData.durationTime);
        defender->SetDebufScale(freeze);
    }
}

void ShotBase::OptionBurn(const CHitOptionAttrData& attr) {
    BaseUnit* defender = shotDefender.Get();
    BaseUnit* attacker = shotAttacker.Get();
    const CTimeStatData& d = *attr.statData;
    if (!defender || !IsStateChanged(Rate(d), E_ResistType::BURN, E_StatOption::IMMUNE_RATE_BURNING, defender))
        return;
    // A defender already burning keeps its burn as it is, with no restart and no change of source.
    // The code after this block still runs.
    if (!Has(defender, E_BufState::BURN) && attacker)
        if (auto* burn = MakeBuff<HitBufBurn>(E_HitOption::BURN, defender)) {
            const StatManager& a = attacker->statData;
            burn->Run(defender, a.AttackPoint(), a.PiercePoint(), a.CriticalRate(), a.CriticalPoint(),
                      d.durationTime, d.option_value_1, UnitTypeName(attacker));
            burn->source = attacker;
            defender->SetDebufScale(burn);
        }
    // The hero's cool-down advance runs also on a defender that was burning already.
    // It advances the attacking hero's own skills, the stage's hero or a PVP side's.
    auto* hero = dynamic_cast<HeroUnit*>(attacker);
    // A missing attacker ends here too, since the cast of a null pointer gives null; the unitType
    // read after it is then never reached.
    if (!hero || attacker->unitType != E_UnitType::HERO) return;
    const auto it = hero->skill_effectList.find("burning_cooldown");
    if (it == hero->skill_effectList.end() || !it->second) return;
    // The skill's record has its own chance, rolled only after the burn passed its chance and
    // resist. A resisted burn therefore never advances the cool-downs.
    if (Roll(Rate(*it->second))) hero->SetSkillCooltimeDec(it->second->option_value_1);
}

void ShotBase::OptionElectric(const CTimeStatData& statData, BaseUnit* defender, BaseUnit* attacker) {
    if (!defender || !attacker) return;
    // The rolls come before the test for an existing shock, so a repeated hit still draws random
    // numbers but neither renews nor stacks the effect.
    if (!IsStateChanged(Rate(statData), E_ResistType::ELECTRIC_SHOCK, E_StatOption::IMMUNE_RATE_ELECTRICSHOCK,
                        defender) ||
        Has(defender, E_BufState::ELECTRIC_SHOCK))
        return;
    if (auto* shock = MakeBuff<HitBufElectricShock>(E_HitOption::ELECTRIC_SHOCK, defender)) {
        shock->Run(defender, statData.durationTime, attacker->statData.AttackPoint(), statData.option_value_1);
        shock->source = attacker;
        defender->SetDebufScale(shock);
    }
}

void ShotBase::OptionPoisoning(const CHitOptionAttrData& attr) {
    BaseUnit* defender = shotDefender.Get();
    BaseUnit* attacker = shotAttacker.Get();
    if (!defender || !attacker) return;
    const CTimeStatData& d = *attr.statData;
    std::int32_t r = Rate(d);
    if (defender->unitType == E_UnitType::MONSTER) {
        // The bonus depends on the monster's rank and is looked up in the attacker's own skill
        // effects. Heroes and friends as defenders get no bonus.
        const char* key = defender->monType == E_MonType::BOSS    ? "boss_poisoning_rate_up"
                          : defender->monType == E_MonType::ELITE ? "elite_poisoning_rate_up"
                                                                  : "normal_poisoning_rate_up";
        if (const auto it = attacker->skill_effectList.find(key); it != attacker->skill_effectList.end() && it->second)
            r += static_cast<std::int32_t>(it->second->option_value_1);
    }
    if (!IsStateChanged(r, E_ResistType::POISONING, E_StatOption::IMMUNE_RATE_POISONING, defender) ||
        Has(defender, E_BufState::POISONING))
        return;
    if (auto* poison = MakeBuff<HitBufPoisoning>(E_HitOption::POISONING, defender)) {
        poison->Run(defender, d.durationTime, attacker->statData.AttackPoint(), d.option_value_1,
                    UnitTypeName(attacker));
        poison->source = attacker;
        defender->SetDebufScale(poison);
    }
}

void ShotBase::OptionBleeding(const CHitOptionAttrData& attr) {
    BaseUnit* defender = shotDefender.Get();
    BaseUnit* attacker = shotAttacker.Get();
    if (!defender || !attacker) return;
    const CTimeStatData& d = *attr.statData;
    if (!IsStateChanged(Rate(d), E_ResistType::BLEEDING, E_StatOption::NOT_IMMUNE_STATE, defender) ||
        Has(defender, E_BufState::BLEEDING))
        return;
    if (auto* bleed = MakeBuff<HitBufBleeding>(E_HitOption::BLEEDING, defender)) {
        // The bleeding value is handed over as a whole number, so 7.8 acts as 7, while burn, shock
        // and poison pass the same field with its fraction.
        bleed->Run(defender, d.durationTime, attacker->statData.AttackPoint(),
                   static_cast<std::int32_t>(d.option_value_1));
        bleed->source = attacker;
        defender->SetDebufScale(bleed);
    }
}

void ShotBase::OptionHpDot(const CHitOptionAttrData& attr) {
    BaseUnit* defender = shotDefender.Get();
    if (!defender) return;
    const CTimeStatData& d = *attr.statData;
    // This effect has a chance but no resist roll, so no unit's resistance can stop it. One that
    // is running is not renewed.
    if (!Roll(Rate(d)) || Has(defender, E_BufState::HP_DOT)) return;
    if (auto* dot = MakeBuff<HitBufHpDot>(E_HitOption::HP_DOT, defender)) {
        dot->Run(defender, d.durationTime, d.option_value_1);
        // The handle is passed on as it is and may be empty, since this option does not need an
        // attacker.
        dot->source = shotAttacker;
    }
}

void ShotBase::OptionKnockback(const CHitOptionAttrData& attr) {
    BaseUnit* defender = shotDefender.Get();
    if (!defender) return;
    const CTimeStatData& d = *attr.statData;
    switch (defender->unitType) {
    case E_UnitType::HERO:
        // A hero who holds refuses the knock-back before any roll, and unlike in OptionKnockDown a
        // super option makes no difference.
        if (HeroHolds(defender)) return;
        break;
    case E_UnitType::FRIEND:
        if (auto* mate = dynamic_cast<FriendUnit*>(defender);
            mate && mate->cancelKnockback && Rng().Range(0.0f, 100.0f) < static_cast<float>(mate->cKnockbackRate))
            return;
        break;
    case E_UnitType::MONSTER:
        // Among monsters that are not NORMAL, those with the ATTACK_NORMAL style cannot be pushed.
        // Those with another style go on to the usual rolls.
        if (defender->resistKnocked || Sliding(defender) ||
            (defender->monType != E_MonType::NORMAL && defender->attackStyle == E_AttackStyle::ATTACK_NORMAL))
            return;
        break;
    }
    if (!IsStateChanged(Rate(d), E_ResistType::KNOCK_BACK, E_StatOption::IMMUNE_RATE_KNOCK, defender)) return;
    // A unit lying down or already being pushed is not pushed again.
    if (Has(defender, E_BufState::KNOCKDOWN) || Has(defender, E_BufState::KNOCKBACK)) return;
    if (auto* knock = MakeBuff<HitBufKnockback>(E_HitOption::KNOCKBACK, defender))
        knock->Run(defender, d.option_value_1, d.durationTime);
}

void ShotBase::OptionKnockDown(const CHitOptionAttrData& attr) {
    BaseUnit* defender = shotDefender.Get();
    if (!defender) return;
    const CTimeStatData& d = *attr.statData;
    std::int32_t r = Rate(d);
    switch (defender->unitType) {
    case E_UnitType::HERO:
        // A super option knocks down even a hero who is guarding, dashing or in a skill.
        if (HeroHolds(defender) && !attr.isSuperOption) return;
        break;
    case E_UnitType::FRIEND:
        if (auto* mate = dynamic_cast<FriendUnit*>(defender); mate && mate->cancelKnockdown && Roll(mate->cKnockdownRate))
            return;
        break;
    case E_UnitType::MONSTER:
        // For monsters a super option overrides resistKnocked only; one that is sliding is still
        // left alone.
        if ((defender->resistKnocked && !attr.isSuperOption) || Sliding(defender)) return;
        // Other ranks than NORMAL get three tenths of the chance, worked out before the fraction
        // is cut: 55 gives 16.5 and so 16.
        if (defender->monType != E_MonType::NORMAL) r = static_cast<std::int32_t>(d.incidenceRate * 0.3f);
        break;
    }
    if (!IsStateChanged(r, E_ResistType::KNOCK_DOWN, E_StatOption::NOT_IMMUNE_STATE, defender)) return;
    // A unit in the air, appearing or already falling cannot be knocked down, nor can one held by
    // freezing, stun or an earlier knockdown. These tests come after the rolls.
    if (defender->IsAniPlaying(defender->clip_name_fall) || defender->isAir || defender->isApear ||
        Has(defender, E_BufState::FREEZING) || Has(defender, E_BufState::STUN) || Has(defender, E_BufState::KNOCKDOWN))
        return;
    if (HitBuf* knock = defender->GetDebuf(E_BufState::KNOCKBACK)) {
        // Stronger than ClearKnockback: the tweens on the defender are killed as well, so that the
        // push does not go on moving the unit while it falls.
        engine::Tweens::Kill(defender->Owner());
        defender->SetDebuf(E_BufState::KNOCKBACK, nullptr);
        knock->Owner().Destroy();
    }
    // Any slide is ended before the knockdown effect is made, so that two movements do not compete
    // for the unit.
    defender->CancelSlide(0.0f);
    if (auto* down = MakeBuff<HitBufKnockdown>(E_HitOption::KNOCKDOWN, defender))
        down->Run(defender, d.option_value_1, d.option_value_2, 0.0f, d.durationTime, attr.obj_effect.Get());
}

void ShotBase::OptionSlow(CTimeStatData& statData, BaseUnit* defender) {
    // The fixed fields are written into the caller's record before any test, so the record is
    // changed even when the slow does not take hold. This stat_uid matches the "slow" key used for
    // the cool-down below.
    statData.stat_uid = "slow";
    statData.buff_icon = "slow";
    statData.option_type_1 = "move_speed_rate";
    statData.option_type_2 = "attack_speed_rate";
    statData.maxStack = 1;
    if (!defender) return;
    if (!IsStateChanged(Rate(statData), E_ResistType::SLOW, E_StatOption::NOT_IMMUNE_STATE, defender)) return;
    if (Has(defender, E_BufState::STUN) || Has(defender, E_BufState::FREEZING)) return;
    // The cool-down is kept on the defender under one key, so a slow from any attacker's shot
    // blocks the next until the timer ends. With a cooldown of 0 no timer is set.
    if (defender->coolTimer.Contains("slow")) return;
    defender->statData.AddTimeStat(statData, defender);
    if (statData.cooldown > 0) defender->coolTimer.AddTimer("slow", statData.cooldown, defender);
}

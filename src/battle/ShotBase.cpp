#include "battle/ShotBase.h"

#include "battle/BaseUnit.h"
#include "data/ReadOnly.h"
#include "devtools/PTestManager.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {
engine::Random& Rng() {
    return engine::Engine::Current().GetRandom();
}
std::int64_t ToLong(float x) {
    return static_cast<std::int64_t>(x);
}
float ToFloat(std::int64_t n) {
    return static_cast<float>(n);
}
} // namespace

std::int64_t ShotBase::BetaDamageCalc(std::int64_t damage, std::int64_t def) {
    const float c = PTestManager::Instance().betaDamageConstValue;
    const float a = damage == 0 ? 1.0f : ToFloat(damage);
    return ToLong(a * (a / (a + ToFloat(def) * c)));
}

bool ShotBase::IsSkillAttack(E_AttackStyle attStyle) {
    return attStyle == E_AttackStyle::ATTACK_ACTIVE || attStyle == E_AttackStyle::ATTACK_SPECIAL ||
           attStyle == E_AttackStyle::ATTACK_EQUIP_SKILL;
}

bool ShotBase::IsAcc(float accRate) {
    return accRate >= Rng().Range(0.0f, 100.0f);
}

bool ShotBase::IsHitedCritical(float rate) {
    return Rng().Range(0.0f, 100.0f) < rate;
}

void ShotBase::InitAfterHited() {
    addCriticalRate = 0;
    addCriticalPoint = 0;
    addHitAttackRate = 0;
    blocked_damage = 0;
}

void ShotBase::OptionDamage(BaseUnit* cDefender, BaseUnit* cAttacker, float ar, float /*pr*/) {
    if (!cDefender || !cAttacker) return;
    const ReadOnly& consts = ReadOnly::Get();
    const StatManager& d = cDefender->statData;
    const StatManager& a = cAttacker->statData;

    // Accuracy: a miss changes nothing else, not even the per-hit fields.
    const float acc = std::clamp(100.0f - d.AvoidRate(), 0.0f, consts.fAttackAccRate);
    if (!IsAcc(acc)) {
        cDefender->CreateLabel(LabelType::LabelMiss, 0, false);
        return;
    }

    const float rate = (ar + addAttackRate) + static_cast<float>(addHitAttackRate);
    const float pierce = std::min(static_cast<float>(a.PiercePoint()), consts.fMaxPiercePoint);
    const std::int64_t def = ToLong(ToFloat(d.DefensePoint()) * (1.0f - pierce / 100.0f));
    const std::int64_t base = BetaDamageCalc(a.AttackPoint(), def);

    std::int64_t dmg = 0;
    if (cAttacker->unitType != E_UnitType::HERO) {
        dmg = ToLong(ToFloat(base) * (rate / 100.0f));
    } else {
        dmg = ToLong((ToFloat(base) * rate) / 100.0f);
        if (IsSkillAttack(attackStyle)) dmg = ToLong((ToFloat(dmg) * (a.SkillPoint() + 100.0f)) / 100.0f);
    }

    const auto threshold = static_cast<std::int32_t>(a.CriticalRate() + static_cast<float>(addCriticalRate));
    const bool bCri = IsHitedCritical(static_cast<float>(threshold));
    if (bCri) {
        float cp = a.CriticalPoint();
        if (addCriticalPoint >= 101) cp += static_cast<float>(addCriticalPoint - 100);
        dmg = ToLong(ToFloat(dmg) * (cp / 100.0f + 1.0f));
    }

    switch (cDefender->unitType) {
    case E_UnitType::HERO:
        cDefender->DamagedStep(shotCount);
        if (cDefender->isBlock && static_cast<float>(Rng().Range(0, 100)) < d.BlockRate())
            blocked_damage = ToLong(ToFloat(dmg) * ((d.BlockDamageBaseRate() + 70.0f) / 100.0f));
        break;
    case E_UnitType::FRIEND:
        cDefender->DamagedStep(shotCount);
        break;
    case E_UnitType::MONSTER:
        cDefender->HitedAni();
        cDefender->DamagedStep(shotCount);
        break;
    }

    if (blocked_damage > 0) {
        cDefender->CreateBlockLabel();
        dmg -= blocked_damage;
    }
    InitAfterHited();
    if (dmg <= 0) dmg = 1;

    if (cDefender->unitType == E_UnitType::MONSTER) {
        cDefender->CreateLabel(LabelType::LabelHit, dmg, bCri, cAttacker);
    } else {
        cDefender->CreateLabel(LabelType::LabelHited, dmg, bCri);
    }
    cDefender->SetHealthPoint(-dmg);
}

// The on-hit options without a status effect: timed stats, life steal, instant kill,
// the chain set-up, the area burst, the per-hit bonuses and gold.

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/Rsc.h"
#include "battle/ShotBase.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "rules/GameDataRules.h"
#include "skills/CTimeStatData.h"
#include "skills/HitBoom.h"
#include "state/GX.h"
#include "state/PStageClear.h"
#include "state/PersistData.h"
#include "state/UnitData.h"

#include <string>

namespace {
engine::Random& OtherRng() {
    return engine::Engine::Current().GetRandom();
}
std::int32_t OtherRate(const CTimeStatData& d) {
    return static_cast<std::int32_t>(d.incidenceRate);
}
// Rates outside 0 to 99 need no clamping: 0 or less never passes and 100 or more always does.
// OtherRate has already cut the fraction, so 12.9 counts as 12.
bool OtherRoll(std::int32_t rate) {
    return OtherRng().Range(0, 100) < rate;
}
// The default stands for CHAIN_FREEZING, the only other kind that RunAttr sends to OptionChain.
// The text becomes the last part of the prefab path there, so it must match the prefab's name
// exactly.
const char* ChainName(E_HitOption k) {
    switch (k) {
    case E_HitOption::CHAIN_LIGHTNING: return "CHAIN_LIGHTNING";
    case E_HitOption::CHAIN_FIRE: return "CHAIN_FIRE";
    case E_HitOption::CHAIN_POISONING: return "CHAIN_POISONING";
    default: return "CHAIN_FREEZING";
    }
}
} // namespace

void ShotBase::OptionAbility(const CHitOptionAttrData& attr, BaseUnit* unit) {
    if (unit) unit->statData.AddTimeStat(*attr.statData, unit);
}

void ShotBase::OptionBlood(const CHitOptionAttrData& attr) {
    BaseUnit* attacker = shotAttacker.Get();
    if (!attacker) return;
    const CTimeStatData& d = *attr.statData;
    // The roll stands left of the cool-down test, so a random number is drawn even while the
    // option is cooling down.
    if (OtherRng().Range(0.0f, 100.0f) >= d.incidenceRate || attacker->coolTimer.Contains(d.stat_uid)) return;
    // Kept at 64 bits: an attack high enough overflows 32.
    std::int64_t heal =
        static_cast<std::int64_t>(static_cast<float>(attacker->statData.AttackPoint()) * d.option_value_1 / 100.0f);
    // The heal is shared among the shots of one attack, and the zero test avoids a division by
    // zero. With 2000 attack and option_value_1 at 5 the heal is 100; over three shots each gives
    // 33, the remainder being dropped.
    heal = shotCount == 0 ? 0 : heal / shotCount;
    attacker->CreateLabel(LabelType::LabelHeal, heal, false);
    attacker->SetHealthPoint(heal);
    if (d.cooldown > 0) attacker->coolTimer.AddTimer(d.stat_uid, d.cooldown, attacker);
}

void ShotBase::OptionDie(const CHitOptionAttrData& attr) {
    BaseUnit* defender = shotDefender.Get();
    if (!defender || !(OtherRng().Range(0.0f, 100.0f) < attr.statData->incidenceRate)) return;
    std::int64_t amount = defender->statData.MaxHealthPoint();
    // Only normal monsters lose their full maximum health. For the other types the cut is 15
    // percent: 10000 maximum health gives 1500.
    if (defender->monType != E_MonType::NORMAL)
        amount = static_cast<std::int64_t>(static_cast<float>(defender->statData.MaxHealthPoint()) * 0.15f);
    // The damage is credited only when both a stage and an attacker exist, but the health loss
    // below happens either way.
    if (GameManager* stage = gm.Get(); stage && shotAttacker)
        stage->partyDamage.Add(*shotAttacker.Get(), *defender, amount);
    defender->SetHealthPoint(-amount);
}

void ShotBase::OptionChain(const CHitOptionAttrData& attr) {
    chainPrefab = engine::TemplateRef(std::string("Prefabs/HitBuf/") + ChainName(attr.hitOptionType));
    chainData.reset();
    // On failure the method leaves with the prefab already replaced, but without filling in the
    // chain values or raising isChain.
    if (!SetChainData()) return;
    const CTimeStatData& d = *attr.statData;
    isChain = true;
    // The percentage becomes a factor here, 35 to 0.35, while option_value_1 is stored below as it
    // stands.
    chainData->chanceFactor = d.incidenceRate / 100.0f;
    chainData->chainAttackRate = d.option_value_1;
    chainData->maxChainCount = static_cast<std::int32_t>(d.option_value_2);
}

void ShotBase::OptionBoom(const CTimeStatData& statData, BaseUnit* attaker) {
    if (!OtherRoll(OtherRate(statData))) return;
    engine::GameObject* boom = Rsc::Instance("BOOM");
    if (!boom) return;
    boom->SetName("BOOM");
    // The shot's world position is read first and applied after the parenting, so the layer's own
    // transform does not shift the burst.
    const engine::Vec3 at = GetTransform().Position();
    if (engine::GameObject* layer = shotLayer.Get()) boom->SetParent(layer, false);
    boom->GetTransform().SetPosition(at);
    if (auto* burst = boom->GetComponent<HitBoom>()) burst->Fire(attaker, statData.option_value_1);
    // The delayed call holds a handle and not the raw pointer, because the burst may be gone
    // before the second is up.
    const engine::Handle<engine::GameObject> made(boom);
    engine::Tweens::DelayedCall(GetEngine(), 1.0f, [made] {
        if (engine::GameObject* object = made.Get()) object->Destroy();
    });
}

// There is no roll here: incidenceRate is itself the critical rate to add. Both fields are
// assigned, so a later attribute replaces an earlier one instead of adding to it.
void ShotBase::OptionCriticalHit(const CHitOptionAttrData& attr) {
    addCriticalRate = OtherRate(*attr.statData);
    addCriticalPoint = static_cast<std::int32_t>(attr.statData->option_value_1);
}

void ShotBase::OptionAddAttackRate(const CHitOptionAttrData& attr) {
    const CTimeStatData& d = *attr.statData;
    if (!OtherRoll(OtherRate(d))) return;
    // The condition applies only to this stat_uid with a check other than "~". A check that is
    // neither "freezing" nor "attack_type" adds no condition, and the bonus is given.
    if (d.stat_uid == "add_attack_rate" && d.check != "~") {
        BaseUnit* defender = shotDefender.Get();
        if (d.check == "freezing" && !(defender && defender->GetDebuf(E_BufState::FREEZING))) return;
        if (d.check == "attack_type" &&
            !(defender && GameDataRules::GetUnitAttackType(d.check_value_str) ==
                              defender->statData.unitData->AttackType))
            return;
    }
    addHitAttackRate = static_cast<std::int32_t>(d.option_value_1);
}

void ShotBase::OptionGetGold(const CHitOptionAttrData& attr) {
    GameManager* stage = gm.Get();
    BaseUnit* attacker = shotAttacker.Get();
    if (!stage || !attacker || attacker->unitType == E_UnitType::MONSTER) return;
    const CTimeStatData& d = *attr.statData;
    // The rate keeps its fraction here, unlike in OtherRoll: 12.5 passes on rolls 0 to 12, which
    // is 13 in 100.
    if (!(d.incidenceRate > static_cast<float>(OtherRng().Range(0, 100)))) return;
    const MonCamp* monsters = stage->monCamp.Get();
    const float weight = monsters ? monsters->DropGoldWeight : 0.0f;
    // With a weight of 400 and option_value_1 at 25 this gives 100 gold. Without a monster camp
    // the weight is 0, and so is the gold.
    const auto gold = static_cast<std::int64_t>(weight * d.option_value_1 / 100.0f);
    PStageClear& counters = *GX::pd->pStageClear;
    counters.gold += gold;
    counters.log_gold_steal += gold;
}

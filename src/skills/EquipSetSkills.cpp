/*
 * Carries out the equip-set special skills on the unit a battle event hands over. The kinds with a
 * cool-down keep it on the unit: IsOn looks for the skill's key in coolTimer, and Active puts that
 * key there when it fires. Satyros uses a stat entry under its key as the on mark instead, which
 * DeActive takes away again. Some effects depend on where the unit fights: a set gm selects the
 * stage branch, and InPvp the match branch.
 */
#include "skills/EquipSetSkills.h"

#include "battle/BuffStat.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "skills/EffectData.h"
#include "skills/SuicideAttackData.h"

#include <algorithm>

namespace {

// Needs both a missing gm and the PVP type, so a unit with neither a stage nor a match falls
// through both branches of the callers.
bool InPvp(const BaseUnit& unit) { return !unit.gm && unit.pvpType == E_PVPType::PVP; }

} // namespace

// ---- yggdrasil --------------------------------------------------------------------------

bool ESSS_Yggdrasil::IsOn(BaseUnit* unit) { return unit && !unit->coolTimer.Contains(key); }

void ESSS_Yggdrasil::Active(BaseUnit* unit) {
    if (!unit) return;
    // A unit that is no HeroUnit leaves the handle empty, so the cast is tried again on the next
    // call.
    if (!hero) hero = dynamic_cast<HeroUnit*>(unit);
    if (unit->coolTimer.Contains(key)) return;
    unit->SetDivine(value, 100, false, 1.0f);
    // The key goes in before the revival, so a further call arriving during it finds the cool-down
    // running and returns.
    unit->coolTimer.AddTimer(key, coolTime, unit);
    HeroUnit* saved = hero.Get();
    if (!saved) return;
    saved->Revival(30.0f);
    auto regen = std::make_shared<BuffStat>();
    // With a maximum of 5000 hit points this adds 500 to the regeneration.
    regen->AddHealthRegen(saved->statData.MaxHealthPoint() / 10);
    regen->time = 10.0f;
    saved->statData.AddTimeStat(regen, saved);
}

// ---- satyros ------------------------------------------------------------------------------

bool ESSS_Satyros::IsOn(BaseUnit* unit) { return unit && unit->statData.FindStat(key); }

void ESSS_Satyros::Active(BaseUnit* unit) {
    if (!unit || unit->statData.FindStat(key)) return;
    // Works from the attack in unitData, not from the buffed stat: a base of 200 at rate 1.5 adds
    // 300. The cast drops any fraction.
    const auto add = static_cast<std::int64_t>(static_cast<float>(unit->statData.unitData->AttackPoint) * damageRate);
    auto buff = std::make_shared<BuffStat>();
    buff->AddAttackPoint(add);
    // FindStat and RemoveStat search by this uid. Without it each call would add another bonus and
    // DeActive would find nothing to remove.
    buff->uid = key;
    if (unit->gm) {
        // The callback may run after the unit is gone, so it holds a handle and copies the key
        // instead of keeping raw pointers to the unit or the skill.
        const engine::Handle<BaseUnit> owner(unit);
        buff->OnComplete([owner, id = key] {
            if (BaseUnit* u = owner.Get()) StatManager::RemoveUIBuff(u, id);
        });
        unit->statData.AddStat(buff);
        StatManager::SetUIBuff(unit, 0.0f, key, buff_icon, 0);
    } else if (InPvp(*unit)) {
        // A match gets the stat alone, with no buff icon to set or clear.
        unit->statData.AddStat(buff);
    }
}

void ESSS_Satyros::DeActive(BaseUnit* unit) {
    if (unit) unit->statData.RemoveStat(key);
}

// ---- deathhand ----------------------------------------------------------------------------

// The spawner runs its delayed effects and dim on the frame loop, so it plays from a live copy
// in the shot layer (a template never runs routines), which goes once both delays are over.
void ESSS_DeathHand::PlayEffect(BaseUnit& unit) {
    const engine::GameObject* templ = effectDataPrefab.Get();
    engine::GameObject* layer = unit.BattleShotLayer();
    // Only the visuals are skipped here; Active goes on to take the hit points.
    if (!templ || !layer || !templ->GetComponent<EffectData>()) return;
    engine::Engine& engine = unit.GetEngine();
    engine::GameObject& copy = engine.Instantiate(*templ, layer);
    copy.SetActive(true);
    auto* effect = copy.GetComponent<EffectData>();
    effect->Play(&unit, layer);
    // The background delay counts only when there is a background effect. Delays of 0.3 and 0.5
    // keep the copy for 0.6 seconds.
    const float lastDelay = std::max(effect->delayTime, effect->backGroundEffect ? effect->bgStartDelayTime : 0.0f);
    engine.Destroy(&copy, lastDelay + 0.1f);
}

void ESSS_DeathHand::Active(BaseUnit* unit) {
    if (!unit || !unit->GetDebuf(E_BufState::POISONING)) return;
    // With a rate of 15, a roll of 14.9 passes and a roll of 15 does not.
    if (!(unit->GetEngine().GetRandom().Range(0.0f, 100.0f) < incidence_rate)) return;
    PlayEffect(*unit);
    const std::int64_t hp = unit->statData.HealthPoint();
    // The share is of the current hit points, not the maximum: 2000 left at a value of 0.25 loses
    // 500.
    const auto share = static_cast<std::int64_t>(static_cast<float>(hp) * value);
    if (unit->gm) {
        // SetHealthPoint takes a change, so minus the maximum empties a normal monster whatever it
        // has left.
        if (unit->monType == E_MonType::NORMAL)
            unit->SetHealthPoint(-unit->statData.MaxHealthPoint());
        else
            unit->SetHealthPoint(-share);
    } else if (InPvp(*unit)) {
        unit->SetHealthPoint(-share);
    }
}

// ---- shot kinds ---------------------------------------------------------------------------

bool ESSS_DragonCall::IsOn(BaseUnit* unit) { return unit && !unit->coolTimer.Contains(key); }

void ESSS_DragonCall::Active(BaseUnit* unit) {
    if (!IsOn(unit)) return;
    unit->AttackPlay(shotPrefab.Get());
    unit->coolTimer.AddTimer(key, value, unit);
}

void ESSS_NecromancerPower_I::Active(BaseUnit* unit) {
    if (unit) unit->AttackShotNonDelay(shotPrefab.Get());
}

// Has no effect of its own; it keeps the first hero it is given for as long as the handle stays
// valid.
void ESSS_StormMind_I::Active(BaseUnit* unit) {
    if (!hero && unit) hero = dynamic_cast<HeroUnit*>(unit);
}

bool ESSS_AttackShot_NonDelay::IsOn(BaseUnit* unit) { return unit && !unit->coolTimer.Contains(key); }

void ESSS_AttackShot_NonDelay::Active(BaseUnit* unit) {
    if (!IsOn(unit)) return;
    engine::GameObject* templ = shotPrefab.Get();
    unit->AttackShotNonDelay(templ);
    unit->coolTimer.AddTimer(key, value, unit);
    if (templ) unit->StartMotionEffect(templ->GetComponent<ShotBase>());
}

bool ESSS_AttackShot::IsOn(BaseUnit* unit) { return unit && !unit->coolTimer.Contains(key); }

void ESSS_AttackShot::Active(BaseUnit* unit) {
    if (!IsOn(unit)) return;
    engine::GameObject* templ = shotPrefab.Get();
    // AttackShot returns a routine that the unit has to run, unlike AttackShotNonDelay, which is a
    // plain call.
    unit->StartRoutine(unit->AttackShot(templ));
    unit->coolTimer.AddTimer(key, value, unit);
    if (templ) unit->StartMotionEffect(templ->GetComponent<ShotBase>());
}

// ---- self-destruct ------------------------------------------------------------------------

bool ESSS_SuicideAttack::IsOn(BaseUnit* unit) { return unit && unit->hasSuicide; }

void ESSS_SuicideAttack::Active(BaseUnit* unit) {
    if (!unit) return;
    // IsOn reads this flag, so Active is what turns the skill on for the unit.
    unit->hasSuicide = true;
    if (data)
        unit->AttachSuicide(data);
    else
        unit->AttachSuicide();
}

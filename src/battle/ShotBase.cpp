/*
 * Carries a shot from its launch to the damage and side effects of its hit. Fire stores the links
 * (manager, owner, target, layers) that later steps read, then hands over to the kind's PlayShot;
 * a finished flight ends in OnComplete. On-hit attributes and damage are separate steps:
 * HitedOption or HitedAttr records shotDefender and shotAttacker and runs the attributes, and
 * OptionDamage computes and applies the health loss. The per-hit bonuses last until an
 * OptionDamage gets past its accuracy roll, so attributes meant to shape a hit have to run before
 * its damage step.
 */
#include "battle/ShotBase.h"

#include "battle/BaseUnit.h"
#include "data/GameType.h"
#include "ui/HeroEffects.h"
#include "battle/BattleResources.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "state/PTestManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rules/RuleTypes.h"
#include "skills/CShotData.h"
#include "state/GX.h"
#include "ui/HeroEffects.h"
#include "state/PersistData.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "skills/SkillHeroLinks.h"
#include "skills/SetSkillSide.h"

#include <algorithm>
#include <utility>

namespace {
engine::Random& Rng() {
    return engine::Engine::Current().GetRandom();
}
// Drops the fraction towards zero: 7.9 gives 7 and -7.9 gives -7. The damage steps truncate at
// several points, so moving or merging these calls changes results.
std::int64_t ToLong(float x) {
    return static_cast<std::int64_t>(x);
}
// A float holds whole numbers exactly only up to 16,777,216; larger damage or health values are
// rounded here.
float ToFloat(std::int64_t n) {
    return static_cast<float>(n);
}
/// A uniform integer roll in [0, 100) below the rate.
bool RollBelow(float rate) {
    // The roll is a whole number, so fractions of the rate round up: 12.5 passes on rolls 0 to 12,
    // which is 13 chances in 100. A rate of 0 or less never passes, 100 or more always does.
    return static_cast<float>(Rng().Range(0, 100)) < rate;
}
} // namespace

// ---- kinds and links ---------------------------------------------------------------------------------

ShotBase::ShotBase() = default;
// A memberwise copy: attrList holds shared pointers, so a copied shot refers to the same attribute
// records, and a change inside one record shows in both shots.
ShotBase::ShotBase(const ShotBase&) = default;
ShotBase::~ShotBase() = default;

void ShotBase::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    // The links come first because PlayShot is the kind's own code and may use the owner, target
    // and layers at once.
    SetLinks(unit, target);
    PlayShot();
}

// The unit must not be null here, as its target layer is read directly; Fire checks it before
// calling.
void ShotBase::SetLinks(BaseUnit* unit, engine::GameObject* target) {
    SetGameManager(unit);
    owner = unit;
    targetUnit = target;
    targetLayer = GetShotType() == E_ShotType::RECOVERY_INSTANT ? engine::LayerMask::Of(unit->Owner().Layer())
                                                                : unit->targetLayer;
}

void ShotBase::OnCompleteTween() {
    if (hitDelay > 0)
        StartRoutine(OnCompleteDelay());
    else
        OnComplete();
}

engine::Routine ShotBase::OnCompleteDelay() {
    co_await engine::WaitSeconds(hitDelay);
    OnComplete();
}

// Rates and hit range add up while shotRange is replaced: with a hitRange of 0.5 and a record of
// 0.25 the shot ends at 0.75, but a shot_range of 0 sets the reach to 0. Applying the same record
// twice therefore adds its bonuses and attributes twice.
void ShotBase::ApplyShotData(const CShotData& cShot) {
    addAttackRate += cShot.attack_rate;
    hitRange += cShot.hit_range;
    shotRange = cShot.shot_range;
    // NONE keeps the template's hit type. The cast carries the bare number over, so the other
    // values of E_ChangeHitType must stay numbered like those of E_HitType.
    if (cShot.hit_type != E_ChangeHitType::NONE) hitType = static_cast<E_HitType>(cShot.hit_type);
    attrList.insert(attrList.end(), cShot.attrList.begin(), cShot.attrList.end());
}

void ShotBase::SetGameManager(BaseUnit* unit) {
    if (!unit) return;
    // Sets one manager and leaves the other handle as it was. Later steps tell the modes apart by
    // whether gm is set, so a shot should not be moved between a stage unit and a PVP unit.
    if (unit->pvpType == E_PVPType::PVP)
        pvpgm = unit->pvpgm;
    else
        gm = unit->gm;
    shotLayer = unit->BattleShotLayer();
}

void ShotBase::PlayHitEffect(engine::Vec3 position, float scale) {
    PlayHitEffect(position, scale, prefab_hitEffect, snd_hit);
}

void ShotBase::PlayHitEffect(engine::Vec3 p, float s, const engine::TemplateRef& hit,
                             const std::string& sound) {
    PlayHitEffect(CaptureHitEffect(hit, sound), p, s);
}

ShotBase::HitEffectStyle ShotBase::CaptureHitEffect(const engine::TemplateRef& hit,
                                                    const std::string& sound) const {
    HitEffectStyle style;
    style.hit = hit;
    style.sound = sound;
    style.rotate = isHitEffectRotate;
    style.randomScale = isHitEffectScale;
    style.regularScale = isHitRegularScale;
    style.minScale = minHitScale;
    style.maxScale = maxHitScale;
    style.destroyTime = hitEff_destroyTime;
    style.layer = shotLayer;
    style.gm = gm;
    style.owner = owner;
    // The owner may be gone by now; the effect then plays unmirrored.
    const BaseUnit* unit = owner.Get();
    style.direction = unit ? static_cast<float>(unit->direction) : 1.0f;
    // Settled at capture, so the depth of the copies does not change if the target disappears
    // before the effect plays.
    style.onUnit = static_cast<bool>(targetUnit);
    return style;
}

void ShotBase::PlayHitEffect(const HitEffectStyle& style, engine::Vec3 p, float s) {
    if (!style.sound.empty())
        skill_links::PlayHitSfx(style.gm.Get(), style.owner.Get(), style.sound);
    engine::GameObject* templ = style.hit.Get();
    // The sound has been requested by this point; sleep mode or an absent template drops only the
    // visible part.
    if (GX::pd->IsSleepMode() || !templ) return;
    float x = s;
    float y = s;
    if (style.randomScale) {
        // The random scale replaces s on x and y instead of multiplying it, while z keeps s. With
        // s 1, direction -1 and draws of 1.2 and 0.9 the copy is scaled (-1.2, 0.9, 1).
        x = Rng().Range(style.minScale.x, style.maxScale.x);
        y = style.regularScale ? x : Rng().Range(style.minScale.y, style.maxScale.y);
    }
    const engine::Vec3 scaled{x * style.direction, y, s};
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* layer = style.layer.Get();
    // Shared by both template shapes below. Each copy gets its own cleanup through EndEffectCopy,
    // with the destroy time and the clip handler, because nothing here keeps a reference to it.
    auto place = [&](const engine::GameObject& original, engine::Vec3 at) {
        engine::GameObject& copy = engine.Instantiate(original, layer, at);
        copy.GetTransform().SetLocalScale(scaled);
        copy.SetActive(true);
        if (style.rotate) SetRandomRotate(copy.GetTransform());
        BattleResources::EndEffectCopy(copy, style.destroyTime, &ShotBase::AnimationCompleted);
    };
    if (templ->ChildCount() == 0) {
        // A childless template is copied itself. Without a target, p.z is ignored and the copy
        // goes to the fixed depth of -3.
        place(*templ, {p.x, p.y, style.onUnit ? p.z - 0.01f : -3.0f});
        return;
    }
    // With children, only the children are copied and the root is left out, so root components do
    // not appear in the effect. Offsets are added unscaled and unmirrored: for p.z 2 and a child z
    // of 0.5 the copy lies at 2.49 on a target, or at 0.5 without one.
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        const engine::GameObject& child = *templ->Child(i);
        const engine::Vec3 c = child.GetTransform().LocalPosition();
        place(child, {p.x + c.x, p.y + c.y, style.onUnit ? p.z + c.z - 0.01f : c.z});
    }
}

void ShotBase::AnimationCompleted(engine::FrameAnimator& animator, const engine::AnimationClip& /*clip*/) {
    animator.Owner().Destroy();
}

void ShotBase::PlayHitSfx(const std::string& sound) {
    skill_links::PlayHitSfx(gm.Get(), owner.Get(), sound);
}

void ShotBase::SetRandomScale(engine::Transform& t, engine::Vec2 min, engine::Vec2 max, int direction,
                              bool isRegular) {
    const float x = Rng().Range(min.x, max.x);
    const float y = Rng().Range(min.y, max.y);
    const engine::Vec3 old = t.LocalScale();
    // The direction multiplies x alone, so -1 mirrors the object left to right; the previous z
    // scale is kept.
    t.SetLocalScale({static_cast<float>(direction) * x, isRegular ? x : y, old.z});
}

void ShotBase::SetRandomRotate(engine::Transform& t) {
    t.SetLocalEulerAngles({0, 0, Rng().Range(0.0f, 360.0f)});
}

void ShotBase::Free() {
    // A chained shot needs both flags, and the links may outlast the shot or end before it.
    // Whoever sets the second flag has to call Free again, since an earlier call returns without
    // destroying anything.
    if (!isChain || (isShotEnd && isChainEnd)) Owner().Destroy();
}

void ShotBase::OnCreate() {
    // Looked up once and kept; the handle stays empty on objects without the option, which
    // CheckOptionQuake relies on.
    quake = GetComponent<ShotOptionQuake>();
}

void ShotBase::CheckOptionQuake() {
    const ShotOptionQuake* option = quake.Get();
    GameManager* stage = gm.Get();
    if (option && stage && GX::gd->isShotQuake) stage->ShakeCamera(option->count);
}

// ---- damage -----------------------------------------------------------------------------------------------

std::int64_t ShotBase::BetaDamageCalc(std::int64_t damage, std::int64_t def) {
    const float c = PTestManager::Instance().betaDamageConstValue;
    // Counting 0 as 1 avoids 0 / 0 when the defence is 0 as well. With a constant of 1, an attack
    // of 300 against a defence of 100 gives 300 * (300 / 400) = 225; against no defence the full
    // 300 stays.
    const float a = damage == 0 ? 1.0f : ToFloat(damage);
    return ToLong(a * (a / (a + ToFloat(def) * c)));
}

bool ShotBase::IsSkillAttack(E_AttackStyle attStyle) {
    return attStyle == E_AttackStyle::ATTACK_ACTIVE || attStyle == E_AttackStyle::ATTACK_SPECIAL ||
           attStyle == E_AttackStyle::ATTACK_EQUIP_SKILL;
}

bool ShotBase::IsAcc(float accRate) {
    // Inclusive, unlike the critical roll: a rate of 0 still passes on a roll of exactly 0.
    return accRate >= Rng().Range(0.0f, 100.0f);
}

bool ShotBase::IsHitedCritical(float rate) {
    // Strictly below, so a rate of 0 can never be critical.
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
    // An avoid rate of 30 leaves 70, or fAttackAccRate where that is lower; an avoid rate above
    // 100 ends at 0. std::clamp requires that limit not to be negative.
    if (!IsAcc(acc)) {
        cDefender->CreateLabel(LabelType::LabelMiss, 0, false);
        return;
    }

    // The percents add up before they multiply: 150 from the caller, 20 for the shot and 30 for
    // this hit make 200, twice the base damage.
    const float rate = (ar + addAttackRate) + static_cast<float>(addHitAttackRate);
    const float pierce = std::min(static_cast<float>(a.PiercePoint()), consts.fMaxPiercePoint);
    // Pierce removes a share of the defence before the curve: 25 turns a defence of 400 into 300.
    const std::int64_t def = ToLong(ToFloat(d.DefensePoint()) * (1.0f - pierce / 100.0f));
    const std::int64_t base = BetaDamageCalc(a.AttackPoint(), def);

    std::int64_t dmg = 0;
    // The two branches multiply and divide in a different order. Float rounding followed by
    // truncation can make them differ by 1, so merging them could shift damage values.
    if (cAttacker->unitType != E_UnitType::HERO) {
        dmg = ToLong(ToFloat(base) * (rate / 100.0f));
    } else {
        dmg = ToLong((ToFloat(base) * rate) / 100.0f);
        // Applied to the already truncated damage: 200 with 50 skill points becomes 300.
        if (IsSkillAttack(attackStyle)) dmg = ToLong((ToFloat(dmg) * (a.SkillPoint() + 100.0f)) / 100.0f);
    }

    // The sum loses its fraction before the roll: 12.7 plus 10 gives a chance of 22, not 22.7.
    const auto threshold = static_cast<std::int32_t>(a.CriticalRate() + static_cast<float>(addCriticalRate));
    const bool bCri = IsHitedCritical(static_cast<float>(threshold));
    if (bCri) {
        float cp = a.CriticalPoint();
        // Only the part above 100 counts. With a critical point of 50, an added 150 raises it to
        // 100 and 200 damage becomes 400; an added 100 changes nothing.
        if (addCriticalPoint >= 101) cp += static_cast<float>(addCriticalPoint - 100);
        if (cAttacker->unitType == E_UnitType::HERO) CheckOnCriticalDamage(cAttacker);
        dmg = ToLong(ToFloat(dmg) * (cp / 100.0f + 1.0f));
    }

    switch (cDefender->unitType) {
    case E_UnitType::HERO: {
        bool guarding = cDefender->IsGuard();
        if (guarding) {
            // Such an attack ends the guard, and clearing the flag makes the hero take the full
            // damage and, when not on a vehicle, the DamagedStep below.
            if (cAttacker->attackType == E_AttackType::ATTACK_UNABLE_GUARD) {
                cDefender->StopGuard();
                guarding = false;
            } else {
                float cut = 0.0f;
                if (cDefender->IsEquipedShield()) {
                    cDefender->PlayGuardHit();
                    cut = ToFloat(dmg) * (cDefender->BlockDamageRate() / 100.0f);
                } else {
                    cut = (ToFloat(dmg) * consts.fGuardReduceRate) / 100.0f;
                }
                // A cut of 25 percent on 200 damage removes 50 and leaves 150 for the reactions
                // and the block roll.
                dmg -= ToLong(cut);
                // The HUD runs what its template binds to a blocked hit (the counter flash).
                if (GameManager* stage = cDefender->gm.Get())
                    if (UIManager* hud = stage->um.Get()) hud->OnHeroGuardBlock();
            }
        }
        if (!guarding && !cDefender->IsOnVehicle()) cDefender->DamagedStep(shotCount);
        // Runs after the guard cut but before block and divine guard, so reflection is a share of
        // damage that those two may still reduce.
        CheckHitedOptionEffect_Hero(cDefender, cAttacker, dmg, bCri);
        // The block roll comes on top of guarding. A base rate of 5 blocks 75 percent: 500 damage
        // stores 375 and leaves 125. The result replaces whatever blocked_damage held before.
        if (cDefender->isBlock && RollBelow(d.BlockRate()))
            blocked_damage = ToLong(ToFloat(dmg) * ((d.BlockDamageBaseRate() + 70.0f) / 100.0f));
        break;
    }
    case E_UnitType::FRIEND:
        cDefender->DamagedStep(shotCount);
        break;
    case E_UnitType::MONSTER:
        cDefender->HitedAni();
        cDefender->DamagedStep(shotCount);
        // The dash reaction takes its units from the last HitedOption or HitedAttr, not from this
        // call's arguments, so one of those must have run for the same hit beforehand.
        if (cAttacker->unitType == E_UnitType::HERO)
            CheckDashHitOptionEffect_Hero(shotDefender.Get(), shotAttacker.Get());
        else if (cAttacker->unitType == E_UnitType::FRIEND && cAttacker->isSummonUnit)
            CheckOptionEffectSummon(cAttacker);
        break;
    }

    // Also takes a blocked_damage that was set before this call, for any kind of defender.
    if (blocked_damage > 0) {
        cDefender->CreateBlockLabel();
        dmg -= blocked_damage;
    }
    // Divine guard comes after the block, so it is charged only with what the block let through.
    if (cDefender->cDivineGuard) {
        dmg = cDefender->GetDivineGuardDamage(dmg);
        if (engine::GameObject* effect = cDefender->cDivineGuard.Get())
            if (auto* guard = effect->GetComponent<BoneGuard>()) guard->PlayHit();
        cDefender->CreateBlockLabel();
    }
    // Cleared only now because blocked_damage was needed above; from here on the next hit starts
    // without bonuses.
    InitAfterHited();
    // Even a hit that was fully blocked or absorbed costs 1 health, and a block share above 100
    // percent cannot turn into healing.
    if (dmg <= 0) dmg = 1;

    if (cDefender->unitType == E_UnitType::MONSTER) {
        cDefender->CreateLabel(LabelType::LabelHit, dmg, bCri, cAttacker);
    } else {
        cDefender->CreateLabel(LabelType::LabelHited, dmg, bCri);
    }
    if (GameManager* stage = gm.Get()) stage->partyDamage.Add(*cAttacker, *cDefender, dmg);
    // SetHealthPoint takes a signed change, not a new total: damage is passed as a negative number
    // and heals as a positive one. isDead is read afterwards so that it reflects this hit.
    cDefender->SetHealthPoint(-dmg);
    if (cDefender->isDead) CheckKillOptionEffect(cAttacker);
}

void ShotBase::CheckOnCriticalDamage(BaseUnit* cAttacker) {
    static constexpr std::string_view kKey = "stormmind_1";
    // On a stage the special is triggered on side 0 without asking whether it is held; only the
    // PVP path checks IsContain first.
    if (GameManager* stage = gm.Get()) {
        special_skill::Active(stage, 0, kKey, cAttacker);
        return;
    }
    // In a PVP match the camp on the attacker's side holds its special skills.
    if (!pvpgm || !cAttacker) return;
    // The unit's facing doubles as the key of its camp.
    const std::int32_t side = cAttacker->direction;
    if (special_skill::IsContain(nullptr, side, kKey)) special_skill::Active(nullptr, side, kKey, cAttacker);
}

void ShotBase::CheckHitedOptionEffect_Hero(BaseUnit* defender, BaseUnit* attacker, std::int64_t damage,
                                           bool bCri) {
    if (!defender || !attacker) return;
    // Takes health directly instead of going through OptionDamage, so defence does not reduce it
    // and it cannot be reflected back. 25 percent of 200 damage returns 50, and never less than 1.
    auto reflect = [&](float percent) {
        std::int64_t x = ToLong(ToFloat(damage) * (percent / 100.0f));
        if (x <= 0) x = 1;
        attacker->CreateLabel(LabelType::LabelHit, x, false);
        attacker->SetHealthPoint(-x);
    };
    const auto& options = GX::gd->array_stat_option;
    const auto reflection = static_cast<std::size_t>(GameType::E_StatOption::REFLECTION_DAMAGE_RATE);
    // The stat option reflects on every hit without a roll, in addition to any reflection entry in
    // the list below. An index past the end of the array counts as 0.
    if (const float o = reflection < options.size() ? options[reflection] : 0.0f; o > 0) reflect(o);

    const auto freezeResist = static_cast<std::size_t>(GameType::E_ResistType::FREEZING);
    // Walks a copy, because the effects started here act on the defender and may change its list.
    // std::vector around a vector makes a plain copy, not a list of lists.
    for (const auto& entry : std::vector(defender->hited_skill_effectList)) {
        if (!entry) continue;
        const CTimeStatData& e = *entry;
        if (e.stat_uid == "reflection_damage") {
            if (RollBelow(e.incidenceRate)) reflect(e.option_value_1);
        } else if (e.stat_uid == "shield") {
            const StatManager& stats = defender->statData;
            // With "health_down" the health share decides alone and no chance is rolled: 300 of
            // 1000 is 30 percent and passes a check_value of 35. Other entries use their incidence
            // rate.
            const bool on =
                e.check == "health_down"
                    ? ToFloat(stats.HealthPoint()) / ToFloat(stats.MaxHealthPoint()) * 100.0f < e.check_value
                    : RollBelow(e.incidenceRate);
            if (on)
                defender->SetDivine(e.durationTime, static_cast<std::int32_t>(e.option_value_1), false, 1.0f);
        } else if (e.stat_uid == "critical_up") {
            if (e.check == "critical" && bCri) defender->statData.AddTimeStat(e, defender);
        } else if (e.stat_uid == "freezing") {
            // The roles turn round: the unit that struck the hero is the one to be frozen, and
            // forceOn false leaves chance and resistance to OptionFreezing.
            OptionFreezing(e, attacker, nullptr, false);
        } else if (e.stat_uid == "livyatan") {
            const float resist = static_cast<float>(attacker->statData.unitData->Resist[freezeResist]);
            // Resistance scales the chance down: 40 with a resist of 25 gives 40 - 10 = 30. This
            // single roll settles both shield and freeze, which is why OptionFreezing is then
            // forced.
            if (RollBelow(e.incidenceRate + e.incidenceRate * resist / -100.0f)) {
                defender->SetDivine(e.durationTime, static_cast<std::int32_t>(e.option_value_1), false, 1.0f);
                OptionFreezing(e, attacker, nullptr, true);
            }
        }
    }
}

void ShotBase::CheckDashHitOptionEffect_Hero(BaseUnit* defender, BaseUnit* attacker) {
    // Stun goes to the unit hit, while entries without a special key become timed stats of the
    // attacker, provided they have a duration.
    if (attackStyle != E_AttackStyle::ATTACK_DASH) return;
    for (const auto& entry : std::vector(GX::gd->use_dash_hit_effectList)) {
        if (!entry) continue;
        if (entry->stat_uid == "stun")
            OptionStun(*entry, defender, attacker);
        else if (entry->stat_uid == "boom")
            OptionBoom(*entry, attacker);
        else if (entry->durationTime > 0 && attacker)
            attacker->statData.AddTimeStat(*entry, attacker);
    }
}

void ShotBase::CheckOptionEffectSummon(BaseUnit* /*attacker*/) {
    for (const auto& entry : std::vector(GX::gd->summon_skill_effectList)) {
        if (!entry || entry->stat_uid != "blood_sucking") continue;
        // Rolled before the target and hero are checked, so each "blood_sucking" entry uses one
        // random number whether or not a heal follows.
        const bool hit = Rng().Range(0.0f, 100.0f) < entry->incidenceRate;
        GameManager* stage = gm.Get();
        BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
        if (!hit || entry->target != "hero" || !hero) continue;
        // Kept at 64 bits: a hero's maximum can pass what 32 bits hold.
        const std::int64_t heal =
            ToLong(ToFloat(hero->statData.MaxHealthPoint()) * (entry->option_value_1 / 100.0f));
        hero->CreateLabel(LabelType::LabelHeal, heal, false);
        hero->SetHealthPoint(heal);
    }
}

void ShotBase::CheckKillOptionEffect(BaseUnit* unit) {
    if (!unit || unit->unitType != E_UnitType::HERO) return;
    // Entries without a duration are passed over, as they could not run as timed stats.
    for (const auto& entry : std::vector(GX::gd->use_kill_mon_effectList))
        if (entry && entry->durationTime > 0) unit->statData.AddTimeStat(*entry, unit);
}

std::int32_t ShotBase::GetAddDebufDamageRate(BaseUnit* defender, BaseUnit* attaker) const {
    static constexpr std::pair<const char*, E_BufState> kAddDamage[] = {
        {"burning_add_damage", E_BufState::BURN},          {"freezing_add_damage", E_BufState::FREEZING},
        {"electric_add_damage", E_BufState::ELECTRIC_SHOCK}, {"poisoning_add_damage", E_BufState::POISONING},
        {"bleeding_add_damage", E_BufState::BLEEDING},     {"stun_add_damage", E_BufState::STUN},
    };
    const BaseUnit* keeper = shotAttacker.Get();
    if (!defender || !attaker || !keeper) return 0;
    std::int32_t sum = 0;
    for (const auto& [key, state] : kAddDamage) {
        // The key must be held by shotAttacker as well as by the attacker passed in, and the
        // matching status must be on the defender.
        if (!defender->GetDebuf(state) || !keeper->skill_effectList.contains(key)) continue;
        const auto it = attaker->skill_effectList.find(key);
        // Each value is truncated before it is added: 12.9 and 7.6 give 19, not 20.
        if (it != attaker->skill_effectList.end() && it->second)
            sum += static_cast<std::int32_t>(it->second->option_value_1);
    }
    return sum;
}

float ShotBase::GetMonTypeDamageOption(E_MonType monType) const {
    const auto& options = GX::gd->array_stat_option;
    const auto option = [&](GameType::E_StatOption kind) {
        const auto i = static_cast<std::size_t>(kind);
        return i < options.size() ? options[i] : 0.0f;
    };
    const BaseUnit* attacker = shotAttacker.Get();
    const float eliteBoss = attacker ? attacker->statData.EliteBossAttackPoint() : 0.0f;
    switch (monType) {
    case E_MonType::NORMAL:
        return option(GameType::E_StatOption::NORMAL_ATTACK_POINT);
    case E_MonType::ELITE:
        return option(GameType::E_StatOption::ELITE_ATTACK_POINT) + eliteBoss;
    case E_MonType::BOSS:
        return option(GameType::E_StatOption::BOSS_ATTACK_POINT) + eliteBoss;
    }
    return 0.0f;
}

float ShotBase::GetMonAttackTypeOption(GameType::E_UnitAttackType attType) {
    const auto type = static_cast<std::int32_t>(attType);
    // The check comes before the arithmetic below, so a type outside the range cannot pick an
    // unrelated stat option.
    if (type < static_cast<std::int32_t>(GameType::E_UnitAttackType::TANKER) ||
        type > static_cast<std::int32_t>(GameType::E_UnitAttackType::TOWER))
        return 0.0f;
    const auto& options = GX::gd->array_stat_option;
    // Maps by distance from TANKER: a type two places after it reads the option two places after
    // TANKER_ATTACK_POINT. Both enums must keep the same order.
    const auto i = static_cast<std::size_t>(static_cast<std::int32_t>(GameType::E_StatOption::TANKER_ATTACK_POINT) +
                                            type - static_cast<std::int32_t>(GameType::E_UnitAttackType::TANKER));
    return i < options.size() ? options[i] : 0.0f;
}

void ShotBase::CheckHitedOptionEffect_Friend(BaseUnit* defender, BaseUnit* attacker, std::int64_t damage,
                                             bool bCri) {
    if (!defender || !attacker) return;
    // The guarded reactions wait out the defender's cool-down of their key, then start it.
    const auto ready = [&](const CTimeStatData& e) {
        if (defender->coolTimer.Contains(e.stat_uid)) return false;
        // Starting the timer is a side effect of the test, so callers put ready last, after the
        // roll or critical check; a failed roll then leaves the cool-down untouched. A cooldown of
        // 0 never holds the effect back.
        if (e.cooldown > 0) defender->coolTimer.AddTimer(e.stat_uid, e.cooldown, defender);
        return true;
    };
    for (const auto& entry : std::vector(defender->hited_skill_effectList)) {
        if (!entry) continue;
        const CTimeStatData& e = *entry;
        if (e.stat_uid == "reflection_damage") {
            if (!RollBelow(e.incidenceRate) || !ready(e)) continue;
            std::int64_t x = ToLong(ToFloat(damage) * (e.option_value_1 / 100.0f));
            if (x <= 0) x = 1;
            attacker->CreateLabel(LabelType::LabelHit, x, false);
            attacker->SetHealthPoint(-x);
        } else if (e.stat_uid == "damage_reduce") {
            if (RollBelow(e.incidenceRate) && ready(e)) defender->statData.AddTimeStat(e, defender);
        } else if (e.stat_uid == "block") {
            // Only stores the amount; the block step of OptionDamage subtracts and clears it. If
            // several entries succeed, the last one counts.
            if (RollBelow(e.incidenceRate) && ready(e))
                blocked_damage = ToLong(ToFloat(damage) * (e.option_value_1 / 100.0f));
        } else if (e.stat_uid == "shield") {
            if (RollBelow(e.incidenceRate) && ready(e))
                defender->SetDivine(e.durationTime, static_cast<std::int32_t>(e.option_value_1), false, 1.0f);
        } else if (e.stat_uid == "critical_up") {
            if (bCri && ready(e)) defender->statData.AddTimeStat(e, defender);
        } else if (e.stat_uid == "electric_shock") {
            // The attacker is passed as the unit to be shocked and the companion as the source.
            OptionElectric(e, attacker, defender);
        } else if (e.stat_uid == "boom") {
            if (bCri) OptionBoom(e, defender);
        } else if (e.stat_uid == "heal") {
            // Heals do not use the cool-down and depend on the maximum health, not on the damage
            // taken: 5 percent of 2000 restores 100.
            if (!RollBelow(e.incidenceRate)) continue;
            const std::int64_t heal =
                ToLong(ToFloat(defender->statData.MaxHealthPoint()) * (e.option_value_1 / 100.0f));
            defender->CreateLabel(LabelType::LabelHeal, heal, false);
            defender->SetHealthPoint(heal);
        }
    }
}

// ---- on-hit attributes
// ---------------------------------------------------------------------------------------

void ShotBase::SetAttr(E_HitOption type, std::int32_t rate, float duration, float stat1, float stat2,
                       bool superOption, const engine::TemplateRef& obj_effect) {
    // The list is emptied first, so back() below is sure to be the attribute just added.
    attrList.clear();
    AddAttr(type, rate, duration, stat1, stat2);
    attrList.back()->isSuperOption = superOption;
    attrList.back()->obj_effect = obj_effect;
}

void ShotBase::AddAttr(E_HitOption type, std::int32_t rate, float duration, float stat1, float stat2) {
    attrList.push_back(MakeAttr(type, rate, duration, stat1, stat2));
}

std::shared_ptr<CHitOptionAttrData> ShotBase::MakeAttr(E_HitOption type, std::int32_t rate, float duration,
                                                       float stat1, float stat2) {
    auto attr = std::make_shared<CHitOptionAttrData>();
    attr->hitOptionType = type;
    // Written straight after construction, so CHitOptionAttrData has to create its own statData.
    attr->statData->incidenceRate = static_cast<float>(rate);
    attr->statData->durationTime = duration;
    attr->statData->option_value_1 = stat1;
    attr->statData->option_value_2 = stat2;
    return attr;
}

bool ShotBase::IsResist(BaseUnit* cUnit, std::int32_t resist_val) const {
    if (!cUnit) return false;
    if (cUnit->unitType == E_UnitType::HERO && cUnit->IsGuard()) return true;
    if (cUnit->unitType == E_UnitType::FRIEND && cUnit->isResistDebuf) return true;
    // A resist_val of 30 resists on rolls 0 to 29; 0 never resists and 100 always does.
    return Rng().Range(0, 100) < resist_val;
}

void ShotBase::HitedOption(BaseUnit* cUnit) {
    if (!cUnit) return;
    // Both handles must be set before the loop, since RunAttr takes its units from them. They stay
    // set afterwards for the damage step.
    shotDefender = cUnit;
    shotAttacker = owner;
    // A copy: the options may replace the list while it runs.
    for (const auto& attr : std::vector(attrList))
        if (attr) RunAttr(*attr);
}

void ShotBase::HitedAttr(BaseUnit* cUnit, const CHitOptionAttrData& attr) {
    if (!cUnit) return;
    shotDefender = cUnit;
    // Recorded anew for each hit, as in HitedOption; attrList is neither read nor changed on this
    // path.
    shotAttacker = owner;
    RunAttr(attr);
}

// Hits, hit points and death, and what the player sees of them: labels, the HP
// bar, the damage tint and the divine guard.

#include "battle/ResourcePool.h"
#include "battle/BaseCamp.h"
#include "battle/BaseUnit.h"
#include "battle/BattleResources.h"
#include "battle/GorePieces.h"
#include "battle/PartsUnit.h"
#include "battle/PvpMatchHooks.h"
#include "battle/ShotBase.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "skills/HitBufKinds.h"
#include "skills/HitOptionBase.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/BuffIconManager.h"
#include "ui/HeroEffects.h"
#include "battle/HitedLabel2.h"
#include "engine/physics/BoxCollider2D.h"
#include "battle/GameManager.h"
#include "battle/PvpMatchHooks.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"

#include <cmath>
#include <optional>
#include <utility>

// ---- hits ------------------------------------------------------------------------------------------

void BaseUnit::Hited(engine::GameObject* shotObject) {
    // A hit runs in a fixed order: the shot's own HitedOption and tint, then the hit callback,
    // then the on-hit options. A unit that is already dead still gets the first two, but the loop
    // below stops before its first option.
    if (isIgnore || !shotObject) return;
    // The options are gathered up front as handles, because the steps below run code that may
    // destroy components. An option that is gone by its turn is skipped, and one added during this
    // hit does not run.
    std::vector<engine::Handle<HitOptionBase>> options;
    for (const auto& component : shotObject->Components())
        if (auto* option = dynamic_cast<HitOptionBase*>(component.get())) options.emplace_back(option);
    ShotBase* shot = shotObject->GetComponent<ShotBase>();
    // A shot object may carry options without a ShotBase; each option is then handed a null shot.
    if (shot) {
        shot->HitedOption(this);
        if (shot->isDamageColor) SetDamageColor(shot->damageColor);
    }
    if (onHitedCallBack) onHitedCallBack(this);
    for (const auto& handle : options) {
        // Checked before every option, so one that kills the unit ends the chain and the rest do
        // not act on a dead unit.
        if (isDead) break;
        if (HitOptionBase* option = handle.Get()) option->Hited(this, shot);
    }
}

// Passes the hit to the units directly under the child named "Group". Deeper descendants are not
// searched, and the unit itself takes nothing here.
void BaseUnit::GroupHited(engine::GameObject* shot) {
    engine::GameObject* group = Owner().FindChild("Group");
    if (!group) return;
    for (std::size_t i = 0; i < group->ChildCount(); ++i)
        if (BaseUnit* member = group->Child(i)->GetComponent<BaseUnit>()) member->Hited(shot);
}

// The hit clip gives way to a running attack clip and does not restart while bHitedAni is set, so
// rapid hits cannot hold the unit in its first frame. The camp's combo check runs on every call,
// whether or not the clip played.
void BaseUnit::HitedAni() {
    if (!ignoreHitAni && monType != E_MonType::BOSS && !IsAniPlaying(clip_name_attack) &&
        statData.HealthPoint() > 0 && !bHitedAni) {
        bHitedAni = true;
        AniPlay(clip_name_hited);
        CallLater("CoHitedAniFinish", 0.2f, [this] { CoHitedAniFinish(); });
    }
    if (BaseCamp* own = camp.Get()) own->CheckHitCombo();
}

// Pushes the unit back against its direction. The shots of one attack share the distance: with
// damageStep 0.3 and 3 shots each moves it 0.1, and a count of 0 is taken as 1 to avoid dividing
// by zero.
void BaseUnit::DamagedStep(std::int32_t shot_count) {
    using GameType::E_SceneType;
    const E_SceneType scene = GX::gd->curScene;
    // Units that hold their ground: special bodies, bosses, PVP units, and those in the air or
    // already moved by a knockback or knockdown.
    if (unitType2 != E_UnitType2::NONE || monType == E_MonType::BOSS || ignoreDamageStep ||
        pvpType == E_PVPType::PVP ||
        (scene != E_SceneType::GAME_PLAY && scene != E_SceneType::INTRO && scene != E_SceneType::GAME_PVP) ||
        GetDebuf(E_BufState::KNOCKDOWN) || GetDebuf(E_BufState::KNOCKBACK) || isAir)
        return;
    const float step = damageStep / static_cast<float>(shot_count == 0 ? 1 : shot_count);
    const float back = step * static_cast<float>(direction);
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition();
    const GameManager* stage = gm.Get();
    // On an unblocked map a non-monster may not be pushed left of local x -1. The whole step is
    // dropped, not shortened: from -0.95 with direction 1 a step of 0.1 would reach -1.05, so the
    // unit stays at -0.95.
    if (unitType != E_UnitType::MONSTER && !(stage && stage->MapBlocked()) && p.x - back < -1.0f) return;
    p.x -= back;
    t.SetLocalPosition(p);
}

// ---- hit points and death -----------------------------------------------------------------------------

void BaseUnit::AddHealthPoint(std::int64_t point) {
    std::int64_t hp = statData.HealthPoint() + point;
    // Only the upper end is limited here. A negative result is stored as it is, and SetHealthPoint
    // turns it into a death.
    if (hp > statData.MaxHealthPoint()) hp = statData.MaxHealthPoint();
    statData.HealthPoint(hp);
}

void BaseUnit::HideBossStatus() {
    GameManager* stage = gm.Get();
    if (UIManager* hud = stage ? stage->um.Get() : nullptr) {
        if (engine::GameObject* panel = hud->monHp.Get()) panel->SetActive(false);
        hud->buf_boss = false;
    }
    if (BuffIconManager* icons = buffMgr.Get()) icons->ResetAllSlot();
}

// The argument is a change, not a new value: negative for damage, positive for healing. With 30
// hit points left, -50 gives -20, which is stored as 0 and starts the death.
void BaseUnit::SetHealthPoint(std::int64_t point) {
    if (isDead) return;
    AddHealthPoint(point);
    const std::int64_t hp = statData.HealthPoint();
    if (hp <= 0) {
        // Set before the death steps, so that a hit or heal they cause returns at the top instead
        // of starting a second death.
        isDead = true;
        statData.HealthPoint(0);
        SetDieKnockdown(0.5f, 1.0f, 0.5f);
        OnDeath();
        CheckTrueBoss();
    }
    CalcHpGage();
    // The HUD receives the requested change, not the part left after clamping.
    if (GameManager* stage = gm.Get())
        if (UIManager* hud = stage->um.Get()) hud->CalcMonHpGage(this, point);
    CheckSuicideAttack();
}

void BaseUnit::RecoveryHited(std::int64_t healPoint) {
    // The label shows the full heal even when the maximum cuts it: 50 points on a unit at 90 of
    // 100 show as 50 but add 10.
    CreateLabel(LabelType::LabelHeal, healPoint, false);
    SetHealthPoint(healPoint);
}

void BaseUnit::CheckTrueBoss() {
    if (!bTrueBoss) return;
    GameManager* stage = gm.Get();
    if (stage) {
        stage->FlashSecondaryBg();
        stage->StopBGM();
    }
    // The rank changes even without a stage. From here on the checks for BOSS, such as those in
    // HitedAni and DamagedStep, apply to this unit.
    monType = E_MonType::BOSS;
    if (!stage) return;
    MonCamp* monsters = stage->monCamp.Get();
    if (monsters) monsters->PlayDieBoss(1.0f);
    if (UIManager* hud = stage->um.Get()) hud->StopGame();
    if (UnitCamp* party = stage->unitCamp.Get()) party->StopUnit();
    stage->SetTimeScale(1.0f);
    if (monsters && camp) monsters->ShowClearReward(this);
}

void BaseUnit::SetDieKnockdown(float height, float dist, float time) {
    if (!snd_die_knockdown.empty())
        engine::Audio::Of(GetEngine()).PlayOneShot(snd_die_knockdown, GX::pd->sfxVolume);
    isDieKnockdown = true;
    // With its collider off, the falling body no longer takes part in collisions while it waits
    // for CoDie.
    if (engine::BoxCollider2D* body = coll2d.Get()) body->SetEnabled(false);
    if (!dieKnockDown) {
        CoDie();
        return;
    }
    // Death waits for the flight plus half a second, so a time of 0.5 gives 1 second. It is
    // scheduled before the effect is requested and therefore comes even when no KNOCKDOWN instance
    // is available or one is already active.
    CallLater("CoDie", time + 0.5f, [this] { CoDie(); });
    if (!GetDebuf(E_BufState::KNOCKDOWN))
        if (engine::GameObject* knock = BattleResources::Instance("KNOCKDOWN", &Owner())) {
            knock->SetName("KNOCKDOWN");
            knock->GetTransform().SetLocalPosition({0, 0, -0.001f});
            if (auto* flight = knock->GetComponent<HitBufKnockdown>())
                flight->Run(this, height, dist, 0.0f, time, nullptr);
        }
}

void BaseUnit::CoDie() {
    // Lets the death be announced once, however many paths or timers lead here.
    if (isDeadNoti) return;
    // The effects read the transform, so they come before Die, which ends by destroying the
    // object.
    if (GameManager* stage = gm.Get())
        stage->DieEffect(template_dieEff.Get(), GetTransform().Position(), GetTransform().LocalScale(), 1.0f);
    if (pvpgm) {
        // A unit of a PVP match plays the match's death effect, then the match counts the death.
        const PvpMatchHooks& match = PvpMatchHooks::Current();
        const engine::Vec3 at = GetTransform().Position();
        if (match.DieEffect) match.DieEffect(template_dieEff.Get(), at.x, at.y, at.z, direction);
        if (match.UnitDead) match.UnitDead(this, direction);
    }
    Die();
    isDeadNoti = true;
}

// Must run once per unit, since each call lowers the summon count and reports to the camp; CoDie
// keeps this with isDeadNoti. The camp is told before DieBomb destroys the object it receives. Hit
// points and isDead are set here too, for a death that did not come through SetHealthPoint.
void BaseUnit::Die() {
    GameManager* stage = gm.Get();
    if (stage && isSummonUnit && unitType == E_UnitType::MONSTER) --stage->summonMonCount;
    if (BaseCamp* own = camp.Get()) own->UnitDead(&Owner());
    statData.HealthPoint(0);
    isDead = true;
    DieBomb();
}

void BaseUnit::DieBomb() {
    if (createBlood) {
        CreateMeat(3);
        CreateBlood();
    }
    // A summoned companion leaves the summon registry as it goes.
    if (isSummonUnit && unitType == E_UnitType::FRIEND) {
        DespawnFriend();
        // DespawnFriend has already destroyed the object, so the plain destroy below is left out.
        return;
    }
    Owner().Destroy();
}

namespace {

/// The pool and acting layer that gore pieces use: the PVP match's in the PVP scene.
std::pair<ResourcePool*, engine::GameObject*> GoreScene(GameManager* stage) {
    if (GX::gd->curScene == GameType::E_SceneType::GAME_PVP) {
        const PvpMatchHooks& hooks = PvpMatchHooks::Current();
        return {hooks.Pool ? hooks.Pool() : nullptr, hooks.ActingLayer ? hooks.ActingLayer() : nullptr};
    }
    if (!stage) return {nullptr, nullptr};
    return {stage->pool.Get(), stage->actingLayer.Get()};
}

} // namespace

void BaseUnit::CreateMeat(std::int32_t count) {
    if (count < 1 || SleepMode()) return;
    const auto [pool, layer] = GoreScene(gm.Get());
    // Pieces start from the unit's centre point when it has one, otherwise from its own position,
    // slightly to the right and nearer in z.
    const engine::GameObject* centre = pos_center.Get();
    const engine::Vec3 at = centre ? centre->GetTransform().Position() : GetTransform().Position();
    for (std::int32_t i = 0; i < count; ++i)
        if (engine::GameObject* piece = BattleResources::Take(pool, "MeatPiece", layer)) {
            piece->SetName("MeatPiece");
            piece->GetTransform().SetPosition({at.x + 0.4f, at.y, at.z - 0.01f});
            if (auto* meat = piece->GetComponent<MeatPiece>()) meat->Show();
        }
}

void BaseUnit::CreateBlood() {
    if (SleepMode()) return;
    const auto [pool, layer] = GoreScene(gm.Get());
    if (engine::GameObject* blood = BattleResources::Take(pool, "Blood", layer)) {
        blood->SetName("Blood");
        blood->GetTransform().SetPosition(GetTransform().Position());
        if (auto* splash = blood->GetComponent<Blood>()) splash->Show();
    }
}

// ---- labels ----------------------------------------------------------------------------------------------

std::string BaseUnit::DamageLabelText(std::int64_t n) {
    // Negative numbers also take this branch and print in full. Above it, 12,345 becomes "1.2만"
    // and 250,000,000 becomes "2.5억".
    if (n < 10'000) return std::to_string(n);
    const bool eok = n >= 100'000'000;
    const double value = static_cast<double>(n) / (eok ? 100'000'000.0 : 10'000.0);
    return text::Format(eok ? "{0:F1}억" : "{0:F1}만", value);
}

void BaseUnit::CreateLabel(LabelType type, std::int64_t n, bool bCri, BaseUnit* attacker) {
    using GameType::E_DamageLabelOption;
    const PersistData& pd = GX::pd;
    const E_DamageLabelOption option = pd.DamagelabelOption;
    // A hit without a known attacker passes this filter; only a known attacker that is not the
    // hero is dropped.
    if (option == E_DamageLabelOption::ONLY_HERO && attacker && attacker->unitType != E_UnitType::HERO)
        return;
    if (SleepMode() || option == E_DamageLabelOption::DONT_SEE || (n == 0 && type != LabelType::LabelMiss))
        return;
    std::optional<std::string> text;
    // A plain miss carries no number, so its text stays empty. A critical hit always has one, and
    // its label kind replaces the requested type below.
    if (type != LabelType::LabelMiss || bCri) text = DamageLabelText(n);
    HitedLabel2* label = TakeLabel(bCri ? LabelType::LabelCritical : type, std::move(text));
    if (!label) return;
    // A grouped unit sits two levels below its group object, whose local position the label needs
    // as an offset; without that object the offset is zero.
    if (bGroupedUnit) {
        const engine::GameObject* parent = Owner().Parent();
        const engine::GameObject* group = parent ? parent->Parent() : nullptr;
        label->ShowHitedLabel2_GroupedUnit(this, bCri,
                                           group ? group->GetTransform().LocalPosition() : engine::Vec3{});
    } else if (option == E_DamageLabelOption::SIMPLE) {
        label->ShowHitedLabel_Old(this, bCri, false);
    } else {
        label->ShowHitedLabel2(this, bCri);
    }
}

void BaseUnit::CreateBlockLabel() {
    if (SleepMode()) return;
    HitedLabel2* label = TakeLabel(LabelType::LabelBlock, std::nullopt);
    if (!label) return;
    if (GX::pd->DamagelabelOption == GameType::E_DamageLabelOption::SIMPLE)
        label->ShowHitedLabel_Old(this, false, true);
    else
        label->ShowHitedLabel2(this, false);
}

// Returns null when no label can be had, which callers must check. A unit with a stage uses only
// the stage's pool and does not fall back to the match's.
HitedLabel2* BaseUnit::TakeLabel(LabelType type, std::optional<std::string> text) {
    if (GameManager* stage = gm.Get()) {
        const ResourcePool* pool = stage->pool.Get();
        engine::GameObject* object = pool ? pool->LoadLabel(type) : nullptr;
        HitedLabel2* label = object ? object->GetComponent<HitedLabel2>() : nullptr;
        if (label) label->SetData(*stage, std::move(text));
        return label;
    }
    // A unit of a PVP match takes its labels from the match's pool.
    const auto& take = PvpMatchHooks::Current().TakeLabel;
    return pvpgm && take ? take(type, std::move(text)) : nullptr;
}

// ---- HP bar and tint ---------------------------------------------------------------------------------

void BaseUnit::CalcHpGage() {
    engine::GameObject* bar = hpBar.Get();
    if (!bar) return;
    const std::int64_t hp = statData.HealthPoint();
    const std::int64_t max = statData.MaxHealthPoint();
    double ratio = unitType == E_UnitType::MONSTER
                       ? static_cast<double>(hp) / static_cast<double>(max)
                       : static_cast<double>(static_cast<float>(hp) / static_cast<float>(max));
    // Written as a negated comparison so that NaN, which fails every comparison, is caught as
    // well.
    if (!(ratio >= 0.0)) ratio = 0.0; // negative, or 0 / 0
    // The clip offset runs from 0 for a full bar to -1 for an empty one; 75 of 100 gives -0.25.
    hpClipX = -(1.0f - static_cast<float>(ratio));
    // The offset is already updated, so a visible bar keeps following the hits. The 3 seconds
    // count from when the bar appeared and are not extended by later hits.
    if (isShownHpBar) return;
    isShownHpBar = true;
    bar->SetActive(true);
    CallLater("CoHideHpBar", 3.0f, [this] { CoHideHpBar(); });
}

void BaseUnit::CoHideHpBar() {
    isShownHpBar = false;
    if (engine::GameObject* bar = hpBar.Get()) bar->SetActive(false);
}

void BaseUnit::SetDamageColor(engine::Color damageColor) {
    // The first tint wins: further colours are ignored until Update_SetOriginColor clears the
    // flag.
    if (isDead || bDamageColored) return;
    nDamageColorFrameCount = 2;
    bDamageColored = true;
    currentColor = {damageColor.r, damageColor.g, damageColor.b, 0.0f};
    if (PartsUnit* parts = partsUnit.Get())
        parts->SetDamageColor(damageColor.r, damageColor.g, damageColor.b, 0.0f);
}

void BaseUnit::Update_SetOriginColor() {
    // Compares the count before the decrement. Starting from 2, the first call leaves the tint in
    // place and the second restores the original colour.
    const std::int32_t before = nDamageColorFrameCount--;
    if (before > 1) return;
    bDamageColored = false;
    SetOriginColor();
    if (PartsUnit* parts = partsUnit.Get()) parts->SetOriginColor();
}

void BaseUnit::SetOriginColor() {
    currentColor = originColor;
}

// ---- divine guard ----------------------------------------------------------------------------------------

void BaseUnit::SetDivine(float time, std::int32_t damagePer, bool noEffect, float scale) {
    // While a guard stands, another call can only raise its percentage. The first call's timer
    // keeps running, so the new time, scale and effect flag are ignored.
    if (cDivineGuard) {
        divineGuardAttackerPer = std::max(divineGuardAttackerPer, damagePer);
        return;
    }
    divineGuardAttackerPer = damagePer;
    if (!SleepMode())
        if (engine::GameObject* guard = BattleResources::Instance("DivineGuard", &Owner())) {
            const engine::GameObject* centre = pos_center.Get();
            guard->GetTransform().SetLocalPosition(centre ? centre->GetTransform().LocalPosition()
                                                          : engine::Vec3{});
            guard->GetTransform().SetLocalScale({scale, scale, scale});
            cDivineGuard = guard;
            // noEffect only silences the animation. The guard object is still made, because its
            // presence is what marks the unit as guarded.
            if (BoneGuard* effect = guard->GetComponent<BoneGuard>(); effect && !noEffect) effect->PlayGuard();
        }
    CallLater("CoStopDivineEffect", time, [this] { CoStopDivineEffect(); });
}

void BaseUnit::CoStopDivineEffect() {
    if (engine::GameObject* guard = cDivineGuard.Get()) guard->Destroy();
    // Clearing the handle ends the reduction in GetDivineGuardDamage and lets SetDivine start a
    // new guard.
    cDivineGuard = nullptr;
}

std::int64_t BaseUnit::GetDivineGuardDamage(std::int64_t damage) const {
    if (!cDivineGuard) return damage;
    // The percentage is the share taken off: 250 damage at 30 loses 75 and leaves 175. The cast
    // truncates the reduction, so 99 at 50 loses 49 and leaves 50.
    return damage - static_cast<std::int64_t>(static_cast<float>(damage) *
                                              static_cast<float>(divineGuardAttackerPer) / 100.0f);
}

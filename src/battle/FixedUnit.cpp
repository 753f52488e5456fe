/*
 * Drives a monster that stands still and attacks when something is in reach, choosing among three
 * attacks by weight or by cool-down. Each frame advances the clocks, waits for the running attack
 * clip to end, then picks an attack whose clip and template are applied to the unit before it
 * plays. The clip's event later fires the shot that was picked. Hits pass through a filter of
 * option types into SetHealthPoint, which also handles death.
 */
#include "battle/FixedUnit.h"

#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/ShotBase.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "skills/HitOptionBase.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <vector>

void FixedUnit::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoDie", &FixedUnit::CoDie);
    table.Add("ResetAttackTime", &FixedUnit::ResetAttackTime);
}

void FixedUnit::FaceByLayer() {
    if (engine::Layers::LayerToName(Owner().Layer()) == "MonsterLayer") {
        targetLayer = engine::Layers::Mask({"UnitLayer"});
        direction = -1;
        GetTransform().SetLocalScale({-1, 1, 1});
        unitType = E_UnitType::MONSTER;
    } else {
        targetLayer = engine::Layers::Mask({"MonsterLayer"});
        direction = 1;
    }
}

void FixedUnit::OnStart() {
    if (engine::FrameAnimator* body = animator.Get()) {
        attackDelayTime = statData.AttackDelay();
        body->Play(clip_name_idle);
    }
    GameManager* stage = gm.Get();
    const auto scene = stage ? stage->sceneType : GX::gd->curScene;
    if (scene == GameType::E_SceneType::INTRO || !GX::gd->isLoaded) {
        FaceByLayer();
    }
    groundPosY = GetTransform().Position().y;
    if (scene == GameType::E_SceneType::GAME_PLAY) {
        if (!hideHpBar) AttachHpBar("HpBar", false);
        if (monType == E_MonType::BOSS && stage)
            if (UIManager* hud = stage->um.Get()) hud->ShowBossStatus(statData.unitData.get());
    }
    // Set after FaceByLayer, so the unit counts as a monster even when its layer made it face
    // right.
    unitType = E_UnitType::MONSTER;
    unitType2 = E_UnitType2::FIXED_UNIT;
}

void FixedUnit::OnUpdate() {
    if (Update_CheckFirstState()) return;
    Update_ElapseTime();
    const bool coolDown = eTypeBattle == E_TypeBattle::CoolDown;
    // The clocks advance before the reach test below, so attacks go on cooling down while nothing
    // is in reach or the unit is held.
    if (coolDown) {
        const float dt = GetEngine().GetTime().DeltaTime();
        globalCoolDownFlew += dt;
        for (float& clock : attack_set.coolDownFlew)
            clock += dt;
    }
    if (!IsStop()) return;
    if (forceStop) {
        if (bWaitingState) Update_Waiting();
        Update_IdleAnimation();
        return;
    }
    if (IsAniPlaying(clip_name_attack)) return;
    // The previous choice may have changed the clip name, so the base name is put back. This must
    // come after the playing test, which needs the name of the clip that was actually started.
    clip_name_attack = base_clip_name_attack;
    float delay = statData.AttackDelay();
    // A boss draws a new delay on each frame that gets this far: a delay of 2.0 gives 1.5 to 2.0,
    // so it strikes on the first frame whose draw its elapsed time has reached.
    if (monType == E_MonType::BOSS) delay = GetEngine().GetRandom().Range(delay - 0.5f, delay);
    attackDelayTime = CalcAttackDelayTime(delay);
    if (coolDown) {
        // All three conditions must hold: the unit's attack delay, the one-second gap shared by
        // the attacks, and one attack with its own clock full. The last ensures that there is an
        // attack to take.
        if (attackElapsedTime >= attackDelayTime && globalCoolDownFlew >= GLOBAL_COOL_DOWN && IsReadyToShot()) {
            attackElapsedTime = 0.0f;
            globalCoolDownFlew = 0.0f;
            SetAttackStypleCoolDown();
            AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
            return;
        }
    } else if (attackElapsedTime >= attackDelayTime) {
        attackElapsedTime = 0.0f;
        SetAttackStyle();
        AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
        return;
    }
    if (!IsAniPlaying(clip_name_idle) && !bHitedAni) AniPlay(clip_name_idle);
}

void FixedUnit::SetAttackStyle() {
    // With the default weights 70, 20 and 10, a roll of 50 gives a, 75 gives b and 95 gives c.
    attack_set.Apply(attack_set.RollAttack(GetEngine().GetRandom()), *this);
}

void FixedUnit::SetAttackStypleCoolDown() {
    if (const auto index = attack_set.TakeReadyAttack()) attack_set.Apply(*index, *this);
}

void FixedUnit::AnimationTrigger(std::string_view clipName) {
    // Events from other clips are ignored, so a shot leaves only on the clip of the attack chosen
    // last.
    if (clipName != clip_name_attack) return;
    if (engine::GameObject* templ = template_curShot.Get()) StartRoutine(AttackShot(templ));
}

void FixedUnit::AnimationCompleted(std::string_view clipName) {
    // A boss counts its next delay from the end of the clip, since the elapsed time is cleared
    // here again; other units count from the start of the attack.
    if (monType != E_MonType::BOSS) return;
    if (clipName == clip_name_attack || clipName == clip_name_fall) ResetAttackTime();
}

void FixedUnit::ResetAttackTime() {
    attackElapsedTime = 0.0f;
    attackType = E_AttackType::NORMAL;
}

void FixedUnit::Hited(engine::GameObject* shotObject) {
    if (!shotObject) return;
    // The options are gathered as handles first, so the shot's component list is not being walked
    // while their effects run.
    std::vector<engine::Handle<HitOptionBase>> options;
    for (const auto& component : shotObject->Components())
        if (auto* option = dynamic_cast<HitOptionBase*>(component.get())) options.emplace_back(option);
    if (options.empty()) return;
    ShotBase* shot = shotObject->GetComponent<ShotBase>();
    if (shot) {
        shot->HitedOption(this);
        if (shot->isDamageColor) SetDamageColor(shot->damageColor);
    }
    if (isGroup) GroupHited(shotObject);
    for (const auto& handle : options) {
        if (isDead) break;
        HitOptionBase* option = handle.Get();
        // Other option types are skipped, yet a shot carrying just those still applies its colour
        // and group hit above.
        if (option && (option->type == E_HitOption::DAMAGE || option->type == E_HitOption::FREEZING))
            option->Hited(this, shot);
    }
}

void FixedUnit::SetHealthPoint(std::int64_t point) {
    if (isDead) return;
    AddHealthPoint(point);
    const std::int64_t hp = statData.HealthPoint();
    GameManager* stage = gm.Get();
    if (hp <= 0) {
        // The flag is set before the sound, effects and Die, so a health change caused by any of
        // them returns at the top.
        isDead = true;
        statData.HealthPoint(0);
        if (!snd_die_knockdown.empty())
            engine::Audio::Of(GetEngine()).PlayOneShot(snd_die_knockdown, GX::pd->sfxVolume);
        if (monType == E_MonType::BOSS) {
            if (stage) {
                stage->FlashSecondaryBg();
                if (MonCamp* monsters = stage->monCamp.Get()) monsters->PlayDieBoss(1.0f);
            }
        } else {
            CheckTrueBoss();
        }
        DeathEffect();
        Die();
    }
    CalcHpGage();
    if (stage)
        if (UIManager* hud = stage->um.Get()) hud->CalcMonHpGage(this, point);
}

void FixedUnit::DeathEffect() {
    if (GameManager* stage = gm.Get())
        stage->DieEffect(template_dieEff.Get(), GetTransform().Position(), GetTransform().LocalScale(), 1.0f);
}

void FixedUnit::CoDie() {
    DeathEffect();
    Die();
}

/*
 * Runs a stage object that loses one point per hit, whatever the shot carries, and goes away when
 * its points run out. Hited feeds SetHealthPoint, which on the last point drops the rewards,
 * passes to DieObject and, for a dungeon boss, ends the stage. The isDead flag lets that death
 * sequence run once. A second component passes its own hiding on to a list of units, which then
 * blow up.
 */
#include "battle/FixedObject.h"

#include "battle/BaseCamp.h"
#include "battle/DropRewardBase.h"
#include "battle/GameManager.h"
#include "battle/PartsUnit.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "state/GX.h"

void FixedObject::OnStart() {
    // The hit count is stored as ordinary hit points and read back as the maximum, so obj_hp 3
    // starts at 3 of 3 and lasts three hits.
    statData.HealthPoint(static_cast<std::int64_t>(obj_hp));
    statData.MaxHealthPoint(statData.HealthPoint());
    targetLayer = engine::Layers::Mask({"UnitLayer"});
    direction = -1;
    GetTransform().SetLocalScale({-1, 1, 1});
    unitType = E_UnitType::MONSTER;
    unitType2 = E_UnitType2::FIXED_OBJECT;
    AttachHpBar("HpBar", false);
}

void FixedObject::OnUpdate() {
    BackStepCollsion();
}

void FixedObject::InitAnimator() {
    engine::GameObject& self = Owner();
    const std::string attackClip(ClipAttackName(template_shot_clipname));
    animator = self.GetComponentInChildren<engine::FrameAnimator>(true);
    if (engine::FrameAnimator* body = animator.Get()) {
        ListenTo(*body);
        base_clip_name_attack = clip_name_attack = attackClip;
        clip_name_move = "move";
        clip_name_idle = "idle";
        clip_name_fall = "fall";
    }
    partsUnit = GetComponent<PartsUnit>();
    if (PartsUnit* parts = partsUnit.Get())
        if (engine::FrameAnimator* body = animator.Get()) parts->AttachParts(body);
    bone_animation = self.GetComponentInChildren<engine::BoneAnimator>(true);
    // This block runs last, so an object with both kinds of animator ends up with the bone clip
    // names for attack, move, idle and fall.
    if (engine::BoneAnimator* bone = bone_animation.Get()) {
        bone->onAnyEvent = [this](const std::string& clipName, const engine::ClipEvent&) {
            AnimationTrigger(clipName);
        };
        clip_name_attack = bone->HasClip(attackClip) ? attackClip : "attack_a";
        clip_name_move = "move_a";
        clip_name_idle = "idle_a";
        clip_name_fall = "fall_a";
    }
}

void FixedObject::Hited(engine::GameObject* /*shot*/) {
    if (auto* reward = GetComponent<HitedRewardOption>()) reward->DropReward();
    SetHealthPoint(-1);
}

void FixedObject::SetHealthPoint(std::int64_t point) {
    if (isDead) return;
    AddHealthPoint(point);
    const std::int64_t hp = statData.HealthPoint();
    if (hp <= 0) {
        isDead = true;
        statData.HealthPoint(0);
        // Rewards drop before DieObject, because that call ends in DieBomb and the object should
        // still be in place when they appear.
        CheckTrueBoss();
        DropReward();
        DieObject();
        if (isDungeonBoss)
            if (GameManager* stage = gm.Get()) {
                if (UnitCamp* party = stage->unitCamp.Get()) party->StopUnit();
                stage->ClearGame();
            }
    }
    CalcHpGage();
}

void FixedObject::DropReward() {
    if (auto* reward = GetComponent<DropRewardOption>()) reward->DropReward();
    if (auto* box = GetComponent<DropRewardBoxOption>()) box->DropReward();
}

void FixedObject::DieObject() {
    using GameType::E_StageMode;
    const E_StageMode mode = GX::gd->stageMode;
    // In other stage modes the camp is not told of the death, but the effect and the removal still
    // follow.
    if (BaseCamp* own = camp.Get(); own && (mode == E_StageMode::NORMAL || mode == E_StageMode::CHALLENGE_TOWER))
        own->UnitDead(&Owner());
    if (GameManager* stage = gm.Get())
        stage->DieEffect(template_dieEff.Get(), GetTransform().Position(), GetTransform().LocalScale(), 1.0f);
    DieBomb();
}

void OneInBody::OnHide() {
    for (const auto& handle : unitList)
        if (BaseUnit* unit = handle.Get()) unit->DieBomb();
}

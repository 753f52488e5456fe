// Attack play and shot launching: the attack clip, the slide, the motion and shot
// effects, and the routines that launch a template's or a skill's shots one after
// another, each at a target of its own.

#include "battle/BaseCamp.h"
#include "battle/BaseUnit.h"
#include "battle/BattleResources.h"
#include "battle/ShotBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tweens.h"
#include "skills/BuffShot.h"
#include "skills/FriendSkillBuffShot.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/CustomMoEff.h"
#include "battle/BackgroundEffectMgr.h"
#include "engine/anim/BoneAnimator.h"
#include "skills/CShotData.h"
#include "engine/anim/FrameAnimator.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/PvpMatchHooks.h"
#include "skills/SetSkillSide.h"

namespace {
// Plays a unit's attack and launches its shots. AttackPlay stores either a template or a
// CShotData, slides the unit, starts the motion effect and plays the attack clip. The clip's
// trigger then reaches AnimationTrigger, which starts the matching AttackShot routine. For each
// shot that routine takes the muzzle position, picks a target, makes a copy and fires it. In a PvP
// match the shot layer and camera come from PvpMatchHooks instead of the stage.
bool NeedsTarget(E_ShotType kind) {
    return kind == E_ShotType::ATTACK_INSTANT || kind == E_ShotType::DASH;
}

/// An effect copy drawn by a sprite animator sorts just above the body or level with it: order 1
/// when its own order is at least `from`, else 0.
void SortEffectCopy(engine::GameObject& copy, int from) {
    auto* animator = copy.GetComponentInChildren<engine::FrameAnimator>(true);
    auto* sprite = animator ? animator->Owner().GetComponent<engine::SpriteRenderer>() : nullptr;
    // With from at 1, an order of 0 stays 0 and 3 becomes 1; with from at 0, an order of 0 already
    // becomes 1.
    if (sprite) sprite->sortingOrder = sprite->sortingOrder >= from ? 1 : 0;
}

} // namespace

void BaseUnit::AttackPlayStyle(E_AttackStyle style) {
    // The style is set first because GetShotPos and PrepareShot read it later, when the shots
    // leave.
    attackStyle = style;
    AttackPlay(template_shot.Get());
}

// Runs the background and unit colour effects whose own setting matches the moment: ON_ATTACK as
// the clip starts, ON_SHOT as the launching begins. The two settings are independent, so one shot
// may use both moments.
void BaseUnit::OnShotEffects(ShotBase& shot, E_BGEffectType when) {
    if (shot.bgEffectType == when)
        if (GameManager* stage = gm.Get())
            if (BackgroundEffectMgr* dim = stage->bgEffMgr.Get()) dim->OneShotEffect(shot);
    if (shot.skillColorType == when) SetUnitColor(shot.skillColor, shot.skillColorTime);
}

void BaseUnit::AttackPlay(engine::GameObject* templ) {
    if (!templ) return;
    template_curShot = templ;
    // Template and CShotData exclude each other. Each AttackPlay clears the one it does not use,
    // so the trigger cannot launch the previous attack's shots.
    curCshot.reset();
    Slide(templ);
    ShotBase* shot = templ->GetComponent<ShotBase>();
    if (shot) OnShotEffects(*shot, E_BGEffectType::ON_ATTACK);
    SetStartMotionEffect(shot);
    AniPlay(clip_name_attack);
}

void BaseUnit::AttackPlay(std::shared_ptr<CShotData> cShot) {
    if (!cShot) return;
    template_curShot = nullptr;
    curCshot = cShot;
    ShotBase* shot = cShot->shot_base.Get();
    Slide(shot ? &shot->Owner() : nullptr);
    if (shot) OnShotEffects(*shot, E_BGEffectType::ON_ATTACK);
    SetStartMotionEffect(shot);
    AniPlay(clip_name_attack);
}

// Plays the attack with a motion effect supplied by the caller in place of the shot's own. The
// shot's ON_ATTACK effects are not run on this path.
void BaseUnit::AttackPlayCustomEff(std::shared_ptr<CShotData> cShot, const CustomMoEff* moEff) {
    if (!cShot) return;
    template_curShot = nullptr;
    curCshot = cShot;
    ShotBase* shot = cShot->shot_base.Get();
    Slide(shot ? &shot->Owner() : nullptr);
    StartCustomMotionEffect(moEff);
    AniPlay(clip_name_attack);
}

void BaseUnit::Slide(engine::GameObject* templ) {
    if (pvpType == E_PVPType::PVP || !templ) return;
    const auto* slide = templ->GetComponent<ShotOptionSlide>();
    // Cancelling normal slides stops only positive distances, those along the unit's direction; a
    // negative one still moves it back. A knocked-down unit does not slide at all.
    if (!slide || (IsCancelNormalSlide() && slide->distance > 0) || GetDebuf(E_BufState::KNOCKDOWN)) return;
    const float d = static_cast<float>(direction) * slide->distance;
    engine::Transform& t = GetTransform();
    engine::Vec3 to = t.LocalPosition();
    // A slide past -3 is dropped whole, not shortened. Facing -1 with a distance of 2, a unit at
    // -1 ends at exactly -3, while one at -1.5 would reach -3.5 and stays put.
    if (to.x + d < -3.0f) return;
    to.x += d;
    auto tween = engine::Tweens::LocalMove(t, to, slide->time);
    if (slide->delayTime > 0) tween->SetDelay(slide->delayTime);
    // The stored tween is released on completion, so a set tweenSlide means that a slide is still
    // pending or running.
    tween->OnComplete([this] { tweenSlide.reset(); });
    tweenSlide = tween;
}

void BaseUnit::SetStartMotionEffect(ShotBase* shot) {
    if (!shot) return;
    if (shot->motionEff_delayTime > 0) {
        // The shot may be destroyed during the delay, so the call holds a handle and checks it
        // before starting the effect.
        const engine::Handle<ShotBase> handle(shot);
        CallLater("StartMotionEffectCor", shot->motionEff_delayTime, [this, handle] {
            if (ShotBase* s = handle.Get()) StartMotionEffect(s);
        });
        return;
    }
    StartMotionEffect(shot);
}

void BaseUnit::StartMotionEffect(ShotBase* shot) {
    if (!shot) return;
    // The last value marks the effect as the shot's own rather than a custom one, which changes
    // how PlayMotionEffect mirrors and turns the copies.
    PlayMotionEffect({shot->prefab_motionEffect.Get(), shot->snd_motion, shot->fixToCam,
                      shot->isFixedMotionEffect, shot->motionEff_destroyTime,
                      shot->motionEff_groundPosOnVehicle, false});
}

void BaseUnit::StartCustomMotionEffect(const CustomMoEff* moEff) {
    if (!moEff) return;
    PlayMotionEffect({moEff->moPrefab.Get(), moEff->sndMotion, moEff->fixToCam, moEff->fixedMotionEff,
                      moEff->destroyTime, moEff->groundPosOnVehicle, true});
}

// Null is a normal answer here: a match may have no hook set, and a unit may have no stage. The
// effect methods then fall back to hanging copies on the unit.
engine::GameObject* BaseUnit::BattleShotLayer() const {
    if (pvpType == E_PVPType::PVP) {
        const auto& hook = PvpMatchHooks::Current().ShotLayer;
        return hook ? hook() : nullptr;
    }
    GameManager* stage = gm.Get();
    return stage ? stage->shotLayer.Get() : nullptr;
}

engine::GameObject* BaseUnit::BattleCameraNode() const {
    if (pvpType == E_PVPType::PVP) {
        const auto& hook = PvpMatchHooks::Current().CameraNode;
        return hook ? hook() : nullptr;
    }
    GameManager* stage = gm.Get();
    return stage ? stage->t_cam.Get() : nullptr;
}

void BaseUnit::PlayMotionEffect(const MotionEffect& effect) {
    // The sound comes before the checks below, so it is heard even without an effect template or
    // in sleep mode.
    if (!effect.sound.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(effect.sound, GX::pd->sfxVolume);
    if (!effect.templ || SleepMode()) return;
    const float dir = static_cast<float>(direction);
    engine::GameObject* layer = BattleShotLayer();
    engine::GameObject* camera = BattleCameraNode();
    // A match's camera-pinned effect is mirrored to the unit's side; a custom one is not.
    const bool mirrorToSide = pvpType == E_PVPType::PVP && !effect.custom;
    // Each child of the template is copied separately and placed in one of three ways: pinned to
    // the camera, left standing in the shot layer, or attached to the unit so that it moves along.
    for (std::size_t i = 0; i < effect.templ->ChildCount(); ++i) {
        engine::GameObject& child = *effect.templ->Child(i);
        const engine::Vec3 local = child.GetTransform().LocalPosition();
        engine::GameObject* copy = nullptr;
        bool turn = effect.custom;
        if (effect.fixToCam && camera) {
            copy = &GetEngine().Instantiate(child, camera);
            const engine::Vec3 cam = camera->GetTransform().Position();
            // The offset of 2 is mirrored together with the child's own x. A child at x 3 lands at
            // 1 for direction 1 and at -1 for direction -1.
            const float x = mirrorToSide ? local.x * dir - 2.0f * dir : local.x - 2.0f;
            // Taking off the camera's own height and depth cancels its offset. With the camera at
            // z -10, the local z becomes 9.99.
            copy->GetTransform().SetLocalPosition({x, local.y - cam.y, -0.01f - cam.z});
            if (mirrorToSide) {
                engine::Vec3 e = copy->GetTransform().LocalEulerAngles();
                e.z *= dir;
                copy->GetTransform().SetLocalEulerAngles(e);
            }
        } else if (effect.fixed && layer) {
            copy = &GetEngine().Instantiate(child, layer);
            const engine::Vec3 self = GetTransform().LocalPosition();
            // Custom effects keep their offset as authored here and are turned round further down
            // instead.
            const float mirror = effect.custom ? 1.0f : dir;
            copy->GetTransform().SetLocalPosition(
                {self.x + local.x * mirror, self.y + local.y * mirror, self.z + local.z * mirror});
        } else {
            engine::GameObject* parent = &Owner();
            // A rider's effect hangs on the rig unless it stays on the ground.
            if (IsOnVehicle() && !effect.groundPosOnVehicle && !Bone_vehicles().empty())
                if (engine::BoneAnimator* rig = Bone_vehicles().front().Get(); rig && rig->Owner().Parent())
                    parent = rig->Owner().Parent();
            copy = &GetEngine().Instantiate(child, parent);
            copy->GetTransform().SetLocalPosition(local);
            turn = true;
        }
        // Copies attached to the unit and custom ones are turned half round when the unit faces
        // -1. This comes on top of the negative x scale that the next step gives in that
        // direction.
        if (turn && direction == -1) {
            engine::Vec3 e = copy->GetTransform().LocalEulerAngles();
            e.y += 180.0f;
            copy->GetTransform().SetLocalEulerAngles(e);
        }
        // The scale is taken from the template's child, so the copy's size starts from the
        // authored value wherever it was attached.
        const engine::Vec3 s = child.GetTransform().LocalScale();
        copy->GetTransform().SetLocalScale({s.x * dir, s.y, s.z});
        copy->SetActive(true);
        SortEffectCopy(*copy, 1); // above 0: 1
        BattleResources::EndEffectCopy(*copy, effect.destroyTime);
    }
}

// Places copies of the shot effect's children at the muzzle, either standing in the shot layer or
// attached to the unit. Size, rotation and height may be randomised for each child separately.
void BaseUnit::StartShotEffect(ShotBase* shot) {
    if (!shot || SleepMode()) return;
    engine::GameObject* templ = shot->prefab_shotEffect.Get();
    if (!templ || templ->ChildCount() == 0) return;
    const float dir = static_cast<float>(direction);
    const engine::GameObject* muzzle = pos_shot.Get();
    const engine::Vec3 shotPos = muzzle ? muzzle->GetTransform().LocalPosition() : engine::Vec3{};
    // The hero's effects may start from its vehicle muzzle; a rider's may keep to the ground.
    const engine::Vec3* vehicleShot = PosShotVehicle();
    // Grounding needs a unit with a vehicle muzzle that is riding at the moment, and a shot that
    // asks for it; otherwise the muzzle height counts.
    const bool grounded = vehicleShot && IsOnVehicle() && shot->shotEff_groundPosOnVhicle;
    const engine::Vec3 from = vehicleShot && shot->isVehicleShot ? *vehicleShot : shotPos;
    engine::GameObject* layer = BattleShotLayer();
    engine::Random& random = GetEngine().GetRandom();
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        engine::GameObject& child = *templ->Child(i);
        const engine::Vec3 local = child.GetTransform().LocalPosition();
        const float randomY = shot->isShotEffectRandomY ? random.Range(shot->randomY.x, shot->randomY.y) : 0.0f;
        engine::GameObject* copy = nullptr;
        if (shot->isFixedShotEff && layer) {
            copy = &GetEngine().Instantiate(child, layer);
            const engine::Vec3 self = GetTransform().LocalPosition();
            // A grounded effect leaves out the muzzle height. With the unit at y 0, a muzzle at
            // 1.2 and a child at 0.3, it appears at 0.3 instead of 1.5.
            const float baseY = grounded ? 0.0f : shotPos.y;
            copy->GetTransform().SetPosition({self.x + shotPos.x + local.x * dir, self.y + baseY + local.y + randomY,
                                              self.z + shotPos.z + local.z - 0.01f});
            engine::Vec3 s = copy->GetTransform().LocalScale();
            s.x *= dir;
            copy->GetTransform().SetLocalScale(s);
        } else {
            copy = &GetEngine().Instantiate(child, &Owner());
            // Only x and y can come from the vehicle muzzle, and then only for a vehicle shot; the
            // depth is that of the ordinary muzzle in all three cases.
            engine::Vec3 at;
            if (!vehicleShot)
                at = {shotPos.x + local.x, shotPos.y + local.y + randomY, shotPos.z + local.z};
            else if (grounded)
                at = {from.x + local.x, local.y + randomY, shotPos.z + local.z};
            else
                at = {from.x + local.x, from.y + local.y + randomY, shotPos.z + local.z};
            copy->GetTransform().SetLocalPosition(at);
        }
        if (shot->isShotEffectScale)
            ShotBase::SetRandomScale(copy->GetTransform(), shot->minShotScale, shot->maxShotScale, 1,
                                     shot->isShotRegularScale);
        copy->SetActive(true);
        if (shot->isShotEffectRotate) ShotBase::SetRandomRotate(copy->GetTransform());
        SortEffectCopy(*copy, 0); // 0 or above: 1
        BattleResources::EndEffectCopy(*copy, shot->shotEff_destroyTime);
    }
}

// Starts the launching when the trigger of the attack clip arrives; triggers of other clips are
// ignored. Monsters use the stored template only.
void BaseUnit::AnimationTrigger(std::string_view clipName) {
    if (clipName != clip_name_attack) return;
    if (unitType != E_UnitType::MONSTER && curCshot) {
        // The routine receives its own shared pointer, so the data stays alive between shots even
        // if a new attack replaces curCshot.
        StartRoutine(AttackShot(curCshot));
    } else if (engine::GameObject* templ = template_curShot.Get()) {
        StartRoutine(AttackShot(templ));
    }
}

engine::Vec3 BaseUnit::GetShotPos() {
    // Attacks other than the normal style leave from the unit's centre. If the marker is missing,
    // the unit's own position serves.
    const engine::GameObject* marker =
        attackStyle != E_AttackStyle::ATTACK_NORMAL ? pos_center.Get() : pos_shot.Get();
    return marker ? marker->GetTransform().Position() : GetTransform().Position();
}

engine::GameObject* BaseUnit::CreateShot(engine::GameObject* templ) {
    if (!templ) return nullptr;
    engine::GameObject& made = GetEngine().Instantiate(*templ, BattleShotLayer(), {0, 0, 0});
    // The copy hangs on the shot layer with its scale set to 1, whatever scale the template has.
    made.GetTransform().SetLocalScale({1, 1, 1});
    made.SetActive(true);
    return &made;
}

// Picks the target for one shot. An instant recovery goes to the shooter itself; the other kinds
// search from the muzzle within the range, at random if the shot says so.
engine::GameObject* BaseUnit::ShotTarget(ShotBase& shot, engine::Vec3 muzzle, float range, bool aggressive) {
    if (shot.GetShotType() == E_ShotType::RECOVERY_INSTANT) return &Owner();
    const bool random = shot.IsRandomTarget();
    GameManager* stage = gm.Get();
    const BaseCamp* monsters = stage ? stage->monCamp.Get() : nullptr;
    // The aggressive search is used only if the caller asks for it and the monster camp reports
    // such a unit; otherwise the plain search runs.
    if (aggressive && monsters && monsters->bIsThereAggressiveUnit)
        return CheckCollisionOneWithAggressive(muzzle, range, random);
    return CheckCollisionOne(muzzle, range, random);
}

ShotBase* BaseUnit::MakeShot(engine::GameObject* templ, engine::Vec3 muzzle) {
    engine::GameObject* made = CreateShot(templ);
    ShotBase* shot = made ? made->GetComponent<ShotBase>() : nullptr;
    if (shot) PrepareShot(*shot, muzzle);
    return shot;
}

// Readies a new shot before Fire: its effect is started or scheduled, and it is moved to the
// muzzle and given the unit's attack style. The shot may be gone before a delayed effect is due,
// hence the handle.
void BaseUnit::PrepareShot(ShotBase& shot, engine::Vec3 muzzle) {
    if (shot.shotEff_delayTime > 0) {
        const engine::Handle<ShotBase> handle(&shot);
        CallLater("StartShotEffectCor", shot.shotEff_delayTime, [this, handle] {
            if (ShotBase* s = handle.Get()) StartShotEffect(s);
        });
    } else {
        StartShotEffect(&shot);
    }
    shot.GetTransform().SetPosition(muzzle);
    shot.attackStyle = attackStyle;
}

engine::Routine BaseUnit::AttackShot(engine::GameObject* templ) {
    ShotBase* model = templ ? templ->GetComponent<ShotBase>() : nullptr;
    if (!model) co_return;
    OnShotEffects(*model, E_BGEffectType::ON_SHOT);
    const std::int32_t count = model->ShotCount();
    const float delay = model->ShotDelay();
    for (std::int32_t i = 0; i < count; ++i) {
        const engine::Vec3 muzzle = GetShotPos();
        // The muzzle and target are taken afresh for each shot, since both may have moved or died
        // during the wait.
        engine::GameObject* target = ShotTarget(*model, muzzle, model->shotRange, true);
        // The target is chosen before the copy is made, so stopping here leaves no unfired shot
        // behind. Instant and dash attacks end the whole series without a target; other kinds fire
        // with a null one.
        if (!target && NeedsTarget(model->GetShotType())) co_return;
        if (ShotBase* shot = MakeShot(templ, muzzle)) shot->Fire(this, target);
        // There is no wait after the last shot: three shots with a delay of 0.2 leave at 0, 0.2
        // and 0.4 seconds.
        if (i < count - 1) co_await engine::WaitSeconds(delay);
    }
}

// Launches the same shots as the template routine, but all within one call and without waiting
// between them.
void BaseUnit::AttackShotNonDelay(engine::GameObject* templ) {
    ShotBase* model = templ ? templ->GetComponent<ShotBase>() : nullptr;
    if (!model) return;
    OnShotEffects(*model, E_BGEffectType::ON_SHOT);
    for (std::int32_t i = 0; i < model->ShotCount(); ++i) {
        const engine::Vec3 muzzle = GetShotPos();
        engine::GameObject* target = ShotTarget(*model, muzzle, model->shotRange, true);
        if (!target && NeedsTarget(model->GetShotType())) return;
        if (ShotBase* shot = MakeShot(templ, muzzle)) shot->Fire(this, target);
    }
}

// Launches a skill's shots. It differs from the template routine in that the data adds shots and
// supplies the range, the plain target search is used, and each copy receives hit options before
// it is fired.
engine::Routine BaseUnit::AttackShot(std::shared_ptr<CShotData> cShot) {
    ShotBase* model = cShot ? cShot->shot_base.Get() : nullptr;
    if (!model) co_return;
    engine::GameObject* templ = &model->Owner();
    const std::int32_t count = model->ShotCount() + cShot->shot_count;
    float delay = model->ShotDelay();
    // Extra shots get a wider gap if the delay is below 0.1. One shot with a delay of 0.05 and two
    // extra ones make three, leaving at 0, 0.15 and 0.3 seconds.
    if (cShot->shot_count >= 1 && delay < 0.1f) delay += 0.1f;
    OnShotEffects(*model, E_BGEffectType::ON_SHOT);
    for (std::int32_t i = 0; i < count; ++i) {
        const engine::Vec3 muzzle = GetShotPos();
        engine::GameObject* target = ShotTarget(*model, muzzle, cShot->shot_range, false);
        if (!target && NeedsTarget(model->GetShotType())) co_return;
        if (ShotBase* shot = MakeShot(templ, muzzle)) {
            // The options go to the fired copy and not to the model, so they do not pile up on the
            // template from one shot to the next.
            for (const BuffHitOption& option : buffHitOption.GetBuffHitOption())
                shot->AddAttr(option.type, option.rate, option.duration, option.stat1, option.stat2);
            if (cShot->hasEffect) shot->ApplyShotData(*cShot);
            // The callback is attached before Fire, so a hit that lands during that call already
            // finds it.
            HookDeathHand(target ? target->GetComponent<BaseUnit>() : nullptr);
            shot->Fire(this, target);
        }
        if (i < count - 1) co_await engine::WaitSeconds(delay);
    }
}

void BaseUnit::HookDeathHand(BaseUnit* target) {
    // A target holds one such callback, and one that is already set is kept, so several shots at
    // the same target do not stack the skill.
    if (!target || target->onHitedCallBack) return;
    // The stage's registry, or in a match the registry of this unit's side.
    GameManager* stage = gm.Get();
    if (!stage && pvpType != E_PVPType::PVP) return;
    if (!special_skill::IsContain(stage, direction, "deathhand")) return;
    const engine::Handle<GameManager> manager(stage);
    // A null manager means two different things: in a match there never was one, while on a stage
    // it has since gone. This flag lets the callback tell them apart.
    const bool onStage = stage != nullptr;
    const std::int32_t side = direction;
    // The callback keeps the direction by value and the stage by handle, not the shooter, so it
    // still works if this unit is gone when the hit lands.
    target->onHitedCallBack = [manager, onStage, side](BaseUnit* hit) {
        if (onStage && !manager) return; // the stage has gone
        special_skill::Active(manager.Get(), side, "deathhand", hit);
    };
}

// Fires a friend skill's buff shot. The shot is made before the target is sought, because its
// range and kind are read from the copy, so each early exit after that must destroy it.
void BaseUnit::BuffShot(const FriendSkillBuffShot& data) {
    const engine::Vec3 muzzle = GetShotPos();
    engine::GameObject* templ = data.shotPrefab.Get();
    if (!templ) return;
    engine::GameObject* made = CreateShot(templ);
    auto* shot = made ? made->GetComponent<::BuffShot>() : nullptr;
    if (!shot) {
        if (made) made->Destroy();
        return;
    }
    OnShotEffects(*shot, E_BGEffectType::ON_SHOT);
    engine::GameObject* target = ShotTarget(*shot, muzzle, shot->shotRange, false);
    if (!target && NeedsTarget(shot->GetShotType())) {
        made->Destroy();
        return;
    }
    shot->isPercentBuffStat = true;
    shot->shotType = data.shotType;
    shot->buff_uid = data.buff_uid;
    shot->maxStackLimit = data.maxStackLimit;
    // Without a value in the data, the shot keeps the percentage set in its prefab.
    if (data.buffStatPercent) shot->buffStatPercent = data.buffStatPercent;
    shot->healRate = data.healRate;
    shot->buff_icon = data.buff_icon;
    shot->supportType = data.supportType;
    shot->targetAttackType = data.targetAttackType;
    SetStartMotionEffect(shot);
    // The data is copied before this step and before Fire, so the shot is complete when it goes
    // off.
    PrepareShot(*shot, muzzle);
    shot->Fire(this, target);
}

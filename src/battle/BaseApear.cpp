/*
 * Plays a unit's entrance as a fall, a jump or a rush, and tells the unit when it is over. An
 * entrance starts at once with playOnStart, or when a target comes within reach; a timer set at
 * creation starts it if neither has happened. Play sets bStarted and Stop sets bStoped, and the
 * update methods read these flags to decide what is still to do. Stop ends with the unit's
 * ApearComplete. NewMoveAppear stands apart: it is a timed speed boost that uses none of these
 * flags.
 */
#include "battle/BaseApear.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "battle/BuffStat.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "engine/anim/AnimationClip.h"

BaseApear::BaseApear() = default;
BaseApear::BaseApear(const BaseApear&) = default;

void BaseApear::OnCreate() {
    if (GameManager* found = GX::gd->GetGameManagerComponent()) gm = found;
    owner = GetComponent<BaseUnit>();
    // Called by name, so the string must match the entry in DeclareMethods. If the entrance has
    // started by then, CoFinish returns at once.
    CallLater("CoFinish", maxApearTime);
}

void BaseApear::PlayEffect(engine::GameObject* templ) {
    // Without a template, or in any aloneMode other than 0, no effect is made; the entrance itself
    // goes on.
    if (!templ || GX::pd->aloneMode != 0) return;
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        const engine::GameObject& child = *templ->Child(i);
        engine::GameObject& copy = GetEngine().Instantiate(child, &Owner());
        const engine::Vec3 local = child.GetTransform().LocalPosition();
        copy.GetTransform().SetLocalPosition({local.x, local.y, -0.01f});
        copy.SetActive(true);
        if (auto* anim = copy.GetComponentInChildren<engine::FrameAnimator>(true)) {
            // A handle, because the copy hangs under the unit and may be destroyed with it before
            // the clip ends.
            const engine::Handle<engine::GameObject> handle(&copy);
            anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
                if (engine::GameObject* o = handle.Get()) o->Destroy();
            };
            anim->PlayDefault();
        }
    }
}

// The frame animator wins when a unit has both players. Null means there is nothing to show or
// move, which callers must allow for.
engine::GameObject* BaseApear::Body() const {
    const BaseUnit* unit = owner.Get();
    if (!unit) return nullptr;
    if (const engine::FrameAnimator* frames = unit->animator.Get()) return &frames->Owner();
    if (const engine::BoneAnimator* bones = unit->bone_animation.Get()) return &bones->Owner();
    return nullptr;
}

// Each part is optional: a unit without a shadow still has its body and gage switched.
void DropApear::ShowBody(bool shown) {
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    if (engine::GameObject* body = Body()) body->SetActive(shown);
    if (engine::GameObject* shadow = unit->shadow.Get()) shadow->SetActive(shown);
    unit->ShowGage(shown);
}

void DropApear::OnStart() {
    ShowBody(false);
    // Goes through CoFinish, as the other starts of the fall do, for its bStarted check.
    if (playOnStart) CoFinish();
}

void DropApear::OnUpdate() {
    BaseUnit* unit = owner.Get();
    if (bStarted || playOnStart || !unit) return;
    if (TargetInReach()) CoFinish();
}

bool BaseApear::TargetInReach() {
    BaseUnit* unit = owner.Get();
    if (!unit) return false;
    // Overwritten on each check, so a miss clears the target of an earlier hit.
    engine::GameObject* target = unit->StopCollision(unit->GetTransform().Position(), actionDistance, unit->targetLayer);
    stopTarget = target;
    return target != nullptr;
}

// Has no guard of its own against a second start. Called again during a fall, it would take the
// body's mid-air height for the ground, so start it through CoFinish.
void DropApear::Play() {
    BaseUnit* unit = owner.Get();
    bStarted = true;
    if (!unit) return;
    unit->isApear = true;
    ShowBody(true);
    unit->AniPlay(clip_name);
    if (engine::GameObject* body = Body()) {
        engine::Transform& t = body->GetTransform();
        // Read before the body is lifted, since this is where the fall must end. The height is a
        // world y, not an offset: with the ground at -0.5 and height 1.0 the body falls 1.5.
        const float groundY = t.Position().y;
        engine::Vec3 p = t.Position();
        p.y = height;
        t.SetPosition(p);
        engine::Tweens::MoveY(t, groundY, dropTime)->OnComplete([this] { Stop(); });
    } else {
        // With no body to drop, the entrance ends at once, so the unit still gets its
        // ApearComplete.
        Stop();
    }
    PlayEffect(prefab_startEffect.Get());
}

void DropApear::Stop() {
    bStoped = true;
    PlayEffect(prefab_endEffect.Get());
    if (BaseUnit* unit = owner.Get()) {
        // Cleared first, so the unit no longer counts as appearing when ApearComplete runs.
        unit->isApear = false;
        unit->ApearComplete();
    }
}

// ---- the jump ----------------------------------------------------------------------------------------------

void JumpApear::ShowUnit(bool shown) {
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    if (engine::GameObject* body = Body()) body->SetActive(shown);
    if (engine::GameObject* shadow = unit->shadow.Get()) shadow->SetActive(shown);
    unit->ShowGage(shown);
}

void JumpApear::OnStart() {
    ShowUnit(false);
    if (const BaseUnit* unit = owner.Get())
        if (const engine::GameObject* shadow = unit->shadow.Get()) pos_shadow = shadow->GetTransform().Position();
    if (playOnStart) Play();
}

// After the frame's tweens, so the shadow stays on the ground as the body is drawn.
void JumpApear::OnLateUpdate() {
    BaseUnit* unit = owner.Get();
    if (playOnStart || !unit) return;
    if (!bStarted) {
        if (TargetInReach()) Play();
    } else if (!bStoped && unit->IsCollision()) {
        // The jump must end before the unit is put on the ground; otherwise it would go on moving
        // the unit, and its completion would call Stop a second time.
        engine::Tweens::Kill(Owner(), false);
        const engine::Vec3 p = GetTransform().Position();
        GetTransform().SetPosition({p.x, unit->groundPosY, p.z});
        Stop();
    }
    // The shadow stays on the ground while the body jumps.
    if (engine::GameObject* shadow = unit->shadow.Get()) {
        engine::Vec3 s = shadow->GetTransform().Position();
        // The jump moves the whole unit, so only y is put back to the height noted at the start; x
        // and z go on following the unit.
        s.y = pos_shadow.y;
        shadow->GetTransform().SetPosition(s);
    }
}

void JumpApear::Play() {
    // The reach check, playOnStart and the timer can all lead here. CoFinish sets bStarted only
    // after Play returns; setting it earlier would make this guard block the timer's start.
    if (bStarted) return;
    bStarted = true;
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    unit->isAir = true;
    unit->isApear = true;
    ShowUnit(true);
    unit->AniPlay(clip_name);
    engine::Transform& t = GetTransform();
    const engine::Vec3 p = t.Position();
    // The direction gives the sign: from x 3, with direction -1 and distance 2, the unit lands at
    // x 1. The y is unchanged, so it lands at the height it left.
    const engine::Vec3 to{p.x + static_cast<float>(unit->direction) * distance, p.y, p.z};
    // The component may be gone when the jump ends, so the callback checks a handle first.
    const engine::Handle<JumpApear> self(this);
    engine::Tweens::Jump(t, to, height, 1, GameData::GetDurationJumpTween(time))->OnComplete([self] {
        if (self) self->Stop();
    });
    PlayEffect(prefab_startEffect.Get());
}

void JumpApear::Stop() {
    bStoped = true;
    BaseUnit* unit = owner.Get();
    if (unit) {
        unit->isApear = false;
        unit->isAir = false;
    }
    PlayEffect(prefab_endEffect.Get());
    if (unit) unit->ApearComplete();
}

// ---- the rush ----------------------------------------------------------------------------------------------

void MoveApear::OnStart() {
    if (playOnStart) Play();
}

void MoveApear::OnUpdate() {
    if (playOnStart || bStarted) return;
    // Needs no owner check here, as TargetInReach returns false without a unit.
    if (TargetInReach()) Play();
}

void MoveApear::Play() {
    if (bStarted) return;
    bStarted = true;
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    auto boost = std::make_shared<BuffStat>();
    // The boost comes on top of the present speed: speed 2 and rate 3 add 6. The uid is what Stop
    // uses to find and remove it.
    boost->AddMoveSpeed(unit->statData.MoveSpeed() * speed_rate).SetUid(kUid);
    unit->statData.AddStat(boost);
    PlayEffect(prefab_startEffect.Get());
    // The rush has no tween to report its end, so this timer calls Stop by the name added in
    // MoveApear's DeclareMethods.
    CallLater("Stop", time);
}

void MoveApear::Stop() {
    BaseUnit* unit = owner.Get();
    if (!unit) return;
    bStoped = true;
    // Taken off before ApearComplete, so the unit leaves its entrance without the boost.
    unit->statData.RemoveStat(kUid);
    PlayEffect(prefab_endEffect.Get());
    unit->ApearComplete();
}

// ---- the timed boost ------------------------------------------------------------------------------------------

void NewMoveAppear::OnStart() {
    if (engine::GameObject* shown = appearObject.Get()) shown->SetActive(true);
    BaseUnit* unit = GetComponent<BaseUnit>();
    if (!unit) return;
    auto boost = std::make_shared<BuffStat>();
    const engine::Handle<engine::GameObject> shown(appearObject);
    // Here the rate is the factor of the whole speed, so one share is taken off: speed 2 and rate
    // 4 add 6, giving 8. MoveApear adds the full product instead. The stat's own time ends the
    // boost and hides the object.
    boost->AddMoveSpeed(unit->statData.MoveSpeed() * (speed_rate - 1.0f)).SetBuffTime(time).OnComplete([shown] {
        if (engine::GameObject* o = shown.Get()) o->SetActive(false);
    });
    unit->statData.AddTimeStat(boost, unit);
}

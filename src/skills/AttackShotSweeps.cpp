// The kinds of the attack shot that hit while they last: the pass-through shot (each
// unit once, up to a count, optionally flying back), the beat shot (a pulse of hits at
// an interval) and the pad (a zone on the ground that strikes until it fades).

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tweens.h"
#include "skills/AttackShot.h"
#include "skills/ShotKinds.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <cmath>

namespace {

float SweepPlaneDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The arguments are taken by value and live in the routine itself, so nothing is read from the
// shot after the wait.
engine::Routine DelayedHitEffect(ShotBase::HitEffectStyle style, float delay, engine::Vec3 at) {
    co_await engine::WaitSeconds(delay);
    ShotBase::PlayHitEffect(style, at, 1.0f);
}

} // namespace

// ---- the pass-through kind ---------------------------------------------------------------------------

void AttackShot::PlayShot_PassShot() {
    const float d = Facing();
    engine::Random& random = GetEngine().GetRandom();
    const float rx = random.Range(0.0f, randX);
    const float ry = random.Range(-randY, randY);
    const engine::Vec3 s = GetTransform().Position();
    engine::GameObject* target = targetUnit.Get();
    const BaseUnit* unit = owner.Get();
    // A horizontal shot ignores its target's height and stays level with its own start. Without a
    // target the height comes from the owner's shot point, or from the shot itself when the owner
    // is gone.
    if (!target || isHorizontal) {
        targetUnitPos = unit ? shot_kinds::ShotPoint(*unit) : s;
        targetUnitPos.z -= 0.01f;
        targetUnitPos.x = s.x + d * shotRange + rx;
        targetUnitPos.y += ry;
        if (isHorizontal) targetUnitPos.y = s.y;
    } else {
        targetUnitPos = target->GetTransform().Position();
        targetUnitPos.z -= 0.01f;
        // The end point lies shotRange from the start and not at the target, whose position only
        // sets the height. This lets the shot fly on through it.
        targetUnitPos.x = s.x + d * shotRange + rx;
        targetUnitPos.y += ry;
        if (engine::GameObject* made = body.Get()) shot_kinds::TurnBody(*made, s, targetUnitPos);
    }
    const float t = FlightTime(SweepPlaneDistance(s, targetUnitPos));
    auto tween = engine::Tweens::Move(GetTransform(), targetUnitPos, t);
    if (isBoomerang) {
        // The flight time is captured so that the way back takes as long as the way out. The
        // easing slows the shot toward the turning point, and the return speeds up from there.
        tween->SetEase(engine::Ease::OutCubic).OnComplete([this, t] { ReturnBoomerang(t); });
    } else {
        tween->OnComplete([this] { EndSweep(); });
    }
    PullToOwner(1.1f);
    CheckOptionQuake();
}

void AttackShot::ReturnBoomerang(float t) {
    // Forgetting the names lets the way back hit the same units again. pass_hitCount is not
    // refilled here, so both ways draw on the same count.
    hitNameList.clear();
    BaseUnit* unit = owner.Get();
    if (!unit) {
        EndSweep();
        return;
    }
    // A boomerang flies back with or without a body, so a bodiless one ends too.
    const auto& bones = unit->Bone_vehicles();
    const engine::BoneAnimator* bone = bones.empty() ? nullptr : bones.front().Get();
    // Home is read once, at the turn, so the return does not follow an owner who moves on. The
    // first bone is preferred, with the unit's own position as the fallback.
    const engine::Vec3 home = bone ? bone->GetTransform().Position() : unit->GetTransform().Position();
    engine::Tweens::Move(GetTransform(), home, t)->SetEase(engine::Ease::InCubic).OnComplete([this] {
        EndSweep();
    });
}

void AttackShot::EndSweep() {
    // The body is a separate object held by handle, so it is destroyed here before the shot is
    // freed.
    if (engine::GameObject* made = body.Get()) made->Destroy();
    // With no link in flight the chain is over: the shot would otherwise stay and hit forever.
    if (isChain && currChainCount <= 0) isChainEnd = true;
    FreeShot();
}

void AttackShot::OnComplete_PassShot() {
    const engine::Vec3 p = GetTransform().Position();
    for (BaseUnit* unit : shot_kinds::SegmentRayUnits(*this, p, Facing(), collDir)) {
        engine::GameObject& object = unit->Owner();
        const std::string& name = object.Name();
        // The shot overlaps a unit for many frames, so names already hit are passed over. This
        // comes before the count, so a repeat costs nothing.
        if (std::find(hitNameList.begin(), hitNameList.end(), name) != hitNameList.end()) continue;
        // With 2 left, two new units are hit; the third takes the count to -1 and stops the loop
        // before its hit.
        if (--pass_hitCount < 0) break;
        // The effect point and the handle are taken before the hit, which may remove the unit.
        const engine::Vec3 e = shot_kinds::EffectPoint(*unit, hitEffectTargetPoint);
        const engine::Handle<engine::GameObject> hit(&object);
        unit->Hited(&Owner());
        if (hitDelay > 0.0f) {
            // The delayed effect runs as a routine on the owner, so with the owner gone this
            // branch plays no effect and starts no chain.
            if (BaseUnit* from = owner.Get()) {
                from->StartRoutine(OnComplete_PassShotDelayedHit(e));
                if (hit && isChain) ChainFrom(hit.Get());
            }
        } else {
            PlayHitEffect(e, 1.0f);
            if (isChain) ChainFrom(hit.Get());
        }
        hitNameList.push_back(name);
    }
}

engine::Routine AttackShot::OnComplete_PassShotDelayedHit(engine::Vec3 at) const {
    // Not a routine itself: the effect's style and the delay are read from the shot right now, and
    // the routine returned works from those values.
    return DelayedHitEffect(CaptureHitEffect(prefab_hitEffect, snd_hit), hitDelay, at);
}

// ---- the beat kind ------------------------------------------------------------------------------------

void AttackShot::PlayShot_BeatShot() {
    const float d = Facing();
    const engine::Vec3 s = GetTransform().Position();
    targetUnitPos = shot_kinds::PointAhead(*this, d);
    engine::Random& random = GetEngine().GetRandom();
    targetUnitPos.x += random.Range(0.0f, randX);
    if (isHorizontal)
        targetUnitPos.y = s.y;
    else
        targetUnitPos.y += random.Range(-randY, randY);
    engine::Tweens::Move(GetTransform(), targetUnitPos, FlightTime(SweepPlaneDistance(s, targetUnitPos)))
        ->OnComplete([this] { EndSweep(); });
    CheckOptionQuake();
}

void AttackShot::Update_BeatShot() {
    elapsedTime += GetEngine().GetTime().DeltaTime();
    // At most one pulse a frame, and the time over the interval is dropped. With beatSpeed 0.05
    // and frames of 0.02, the sum passes it at 0.06, so a pulse comes every third frame.
    if (elapsedTime <= beatSpeed) return;
    elapsedTime = 0.0f;
    OnComplete_BeatShot();
}

void AttackShot::OnComplete_BeatShot() {
    const float d = Facing();
    const engine::Vec3 p = GetTransform().Position();
    // The pull comes before the hits. It starts holeDistance behind the shot and is twice that
    // long: at x 5 facing right with a distance of 1.5, it starts at 3.5 with length 3.
    if (isBlackHole) BlackHolePull({p.x - holeDistance * d, p.y}, 2.0f * holeDistance, p.x, 0.0f);
    // No names are remembered here, so a unit that stays in reach is hit again by the next pulse.
    for (BaseUnit* unit : shot_kinds::SegmentRayUnits(*this, p, d, collDir)) {
        const engine::Handle<engine::GameObject> hit(&unit->Owner());
        PlayHitEffect(shot_kinds::EffectPoint(*unit, hitEffectTargetPoint), 1.0f);
        unit->Hited(&Owner());
        if (isChain) ChainFrom(hit.Get());
    }
}

// ---- the pad kind ---------------------------------------------------------------------------------------

void AttackShot::PlayShot_PadShot() {
    const float d = Facing();
    BaseUnit* unit = owner.Get();
    engine::Vec3 z = unit ? shot_kinds::ShotPoint(*unit) : GetTransform().Position();
    // Takes the muzzle's own height off the shot point, which brings the pad down toward the
    // unit's base.
    if (unit && shotEff_groundPosOnVhicle && !unit->Bone_vehicles().empty())
        if (const engine::GameObject* muzzle = unit->pos_shot.Get()) z.y -= muzzle->GetTransform().LocalPosition().y;
    z.x = GetTransform().Position().x + d * shotRange;
    z.z += 1.0f;
    targetUnitPos = z;
    // Sleep mode leaves out the visible body only. isShotOn is set either way, so the pad still
    // strikes and runs out.
    if (engine::GameObject* model = prefab_body.Get(); model && !GX::pd->IsSleepMode()) {
        engine::GameObject& made = GetEngine().Instantiate(*model, &Owner());
        made.GetTransform().SetPosition(z);
        made.SetActive(true);
        body = &made;
        pads.clear();
        for (engine::SpriteRenderer* sprite : made.GetComponentsInChildren<engine::SpriteRenderer>(true))
            pads.emplace_back(sprite);
    }
    isShotOn = true;
    CheckOptionQuake();
}

void AttackShot::Update_PadShot() {
    if (!isShotOn) return;
    currTime += GetEngine().GetTime().DeltaTime();
    // The due time starts at 0 and moves on by a fixed step, so the first strike comes as soon as
    // time has passed and a late frame does not shift the later ones. With a delay of 0.5 they
    // fall due at 0, 0.5, 1 and so on, also during the fade.
    if (currTime > nextDamageTime) {
        nextDamageTime += damageDelayTime;
        OnComplete_PadShot();
    }
    if (currTime <= padTime) return;
    // The factor falls from 1 to 0 in the second after padTime and multiplies the alpha already
    // reduced, so the fade builds up: frames at 0.1, 0.2 and 0.3 past leave 0.9 x 0.8 x 0.7, about
    // half.
    const float keep = 1.0f - std::clamp(currTime - padTime, 0.0f, 1.0f);
    for (const auto& handle : pads)
        if (engine::SpriteRenderer* sprite = handle.Get()) sprite->color.a *= keep;
    if (currTime > padTime + 1.0f) {
        // Stops further strikes before the shot is handed to EndSweep.
        isShotOn = false;
        pads.clear();
        EndSweep();
    }
}

void AttackShot::OnComplete_PadShot() {
    const engine::Vec3 z = targetUnitPos;
    // The zone reaches hitRange to both sides of the fixed centre, whatever the facing: centre 4
    // and range 1.5 cover 2.5 to 5.5.
    for (BaseUnit* unit : shot_kinds::UnitsOnLine(*this, {z.x - hitRange, z.y}, {z.x + hitRange, z.y})) {
        const engine::Handle<engine::GameObject> hit(&unit->Owner());
        PlayHitEffect(unit->GetTransform().Position(), 1.0f);
        unit->Hited(&Owner());
        if (isChain) ChainFrom(hit.Get());
    }
    // The pull follows the strike here, so units are hit where they stood and then drawn to the
    // centre.
    if (isBlackHole) BlackHolePull({z.x - holeDistance, z.y}, 2.0f * holeDistance, z.x, 0.0f);
}

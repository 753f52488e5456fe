/*
 * Helps the attack kinds find units, hit them, and place and turn shots and their effects. The
 * unit searches end in Units, which turns physics hits into BaseUnit pointers, and HitByType uses
 * them to deal the hits. AimPoint takes its point from BasicTargetPos or PointAhead and passes it
 * through Scatter. No state is kept here: the facing d and the spin angle belong to the caller.
 */
#include "skills/ShotKinds.h"

#include "battle/BaseUnit.h"
#include "battle/ShotBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/physics/Physics2D.h"
#include "platform/Log.h"
#include "skills/HitOptionDamage.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>

namespace shot_kinds {
namespace {

// Keeps the order of the hits and removes no duplicates, so an object reported twice yields its
// unit twice.
std::vector<BaseUnit*> Units(const std::vector<engine::RaycastHit2D>& hits) {
    std::vector<BaseUnit*> units;
    units.reserve(hits.size());
    for (const engine::RaycastHit2D& hit : hits)
        if (BaseUnit* unit = hit.Object()->GetComponent<BaseUnit>()) units.push_back(unit);
    return units;
}

} // namespace

float Facing(const ShotBase& shot) {
    const BaseUnit* unit = shot.owner.Get();
    return unit ? static_cast<float>(unit->direction) : 1.0f;
}

std::vector<BaseUnit*> UnitsOnLine(const ShotBase& shot, engine::Vec2 a, engine::Vec2 b) {
    return Units(engine::Physics2D::Of(shot.GetEngine()).LinecastAll(a, b, shot.targetLayer));
}

// With p.x 10 and hitRange 4 the line runs from 8 to 12 for d = 1 and from 12 to 8 for d = -1.
std::vector<BaseUnit*> SegmentUnits(const ShotBase& shot, engine::Vec3 p, float d) {
    const engine::Vec2 start{p.x - d * shot.hitRange * 0.5f, p.y};
    return UnitsOnLine(shot, start, {start.x + d * shot.hitRange, start.y});
}

// d only places the start, and dir alone decides where the ray goes, so the segment is centred on
// p only when dir points along d.
std::vector<BaseUnit*> SegmentRayUnits(const ShotBase& shot, engine::Vec3 p, float d, engine::Vec2 dir) {
    const engine::Vec2 start{p.x - d * shot.hitRange * 0.5f, p.y};
    return Units(engine::Physics2D::Of(shot.GetEngine()).RaycastAll(start, dir, shot.hitRange, shot.targetLayer));
}

// The cut stays on the component and compounds: with splashRate 50 a rate of 100 becomes 50, and a
// second call makes it 25.
void CutSplashRate(ShotBase& shot) {
    if (auto* damage = shot.GetComponent<HitOptionDamage>())
        damage->attackRate *= static_cast<float>(shot.splashRate) / 100.0f;
}

void HitByType(ShotBase& shot, engine::Vec3 p, float d) {
    engine::GameObject* target = shot.targetUnit.Get();
    BaseUnit* targetBody = target ? target->GetComponent<BaseUnit>() : nullptr;
    engine::GameObject& self = shot.Owner();
    switch (shot.hitType) {
    case E_HitType::SINGLE:
        if (targetBody) targetBody->Hited(&self);
        break;
    case E_HitType::EXPLOSION:
        for (BaseUnit* unit : SegmentUnits(shot, p, d))
            unit->Hited(&self);
        break;
    case E_HitType::SPLASH: {
        if (targetBody) targetBody->Hited(&self);
        // This must stay between the direct hit and the others: Hited is given only the shot, so
        // the lower rate has to be on the shot by then.
        CutSplashRate(shot);
        // The target has had its full hit and is skipped below. Without a target the handle is
        // empty and no unit is skipped.
        const engine::Handle<engine::GameObject> kept(target);
        for (BaseUnit* unit : SegmentUnits(shot, p, d))
            if (&unit->Owner() != kept.Get()) unit->Hited(&self);
        break;
    }
    }
}

engine::Vec3 BasicTargetPos(const ShotBase& shot) {
    engine::GameObject* target = shot.targetUnit.Get();
    if (!target) return shot.targetUnitPos;
    if (const BaseUnit* unit = target->GetComponent<BaseUnit>()) return EffectPoint(*unit, shot.hitEffectTargetPoint);
    return target->GetTransform().Position();
}

engine::Vec3 EffectPoint(const BaseUnit& unit, E_HitPosition where) {
    engine::Vec3 e = unit.GetTransform().Position();
    if (where == E_HitPosition::MIDDLE)
        if (const engine::GameObject* centre = unit.pos_center.Get()) e.y = centre->GetTransform().Position().y;
    return e;
}

engine::Vec3 ShotPoint(const BaseUnit& unit) {
    const engine::GameObject* muzzle = unit.pos_shot.Get();
    return muzzle ? muzzle->GetTransform().Position() : unit.GetTransform().Position();
}

// x is measured from the shot, while y and z come from the owner's shot point. A shot at x 2 with
// shotRange 3 and d = -1 gives x -1.
engine::Vec3 PointAhead(const ShotBase& shot, float d) {
    const BaseUnit* unit = shot.owner.Get();
    engine::Vec3 p = unit ? ShotPoint(*unit) : shot.GetTransform().Position();
    p.x = shot.GetTransform().Position().x + d * shot.shotRange;
    p.z -= 0.01f;
    return p;
}

void Scatter(ShotBase& shot, engine::Vec3& p) {
    engine::Random& random = shot.GetEngine().GetRandom();
    p.x += random.Range(-shot.randX, shot.randX);
    p.y += random.Range(-shot.randY, shot.randY);
    p.z -= 0.01f;
}

// Without a target z drops by 0.02 in all, 0.01 in PointAhead and 0.01 in Scatter.
engine::Vec3 AimPoint(ShotBase& shot, float d) {
    engine::Vec3 p = shot.targetUnit ? BasicTargetPos(shot) : PointAhead(shot, d);
    Scatter(shot, p);
    return p;
}

void ShowSpawnEffect(ShotBase& shot, engine::GameObject& model, engine::GameObject* target, float d,
                     float lowerAtTarget) {
    engine::GameObject& effect = shot.GetEngine().Instantiate(model, &shot.Owner());
    if (target) {
        engine::Vec3 at = target->GetTransform().Position();
        at.z -= lowerAtTarget;
        effect.GetTransform().SetPosition(at);
    } else {
        const BaseUnit* unit = shot.owner.Get();
        const engine::Vec3 muzzle = unit ? ShotPoint(*unit) : shot.GetTransform().Position();
        effect.GetTransform().SetPosition(
            {shot.GetTransform().Position().x + d * shot.shotRange, muzzle.y, muzzle.z - 1.0f});
    }
    engine::Vec3 s = effect.GetTransform().LocalScale();
    s.x *= d;
    effect.GetTransform().SetLocalScale(s);
    effect.SetActive(true);
    // Several animators may finish, and the first one destroys the effect, so each callback checks
    // the handle.
    const engine::Handle<engine::GameObject> handle(&effect);
    for (engine::FrameAnimator* anim : effect.GetComponentsInChildren<engine::FrameAnimator>(true)) {
        anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
            if (engine::GameObject* o = handle.Get()) o->Destroy();
        };
        anim->PlayDefault();
    }
}

float FlightTime(const ShotBase& shot, float distance) {
    if (shot.shotSpeed > 0.0f) return distance / shot.shotSpeed;
    platform::Log::Warning("shot " + shot.Owner().Name() + " has no positive shotSpeed; it arrives at once");
    return 0.0f;
}

engine::GameObject* MakePlainBody(ShotBase& shot, float d) {
    engine::GameObject* model = shot.prefab_body.Get();
    if (!model || GX::pd->IsSleepMode()) return nullptr;
    engine::GameObject& made = shot.GetEngine().Instantiate(*model, &shot.Owner());
    made.GetTransform().SetLocalPosition({0, 0, 0});
    engine::Vec3 s = made.GetTransform().LocalScale();
    s.x *= d;
    made.GetTransform().SetLocalScale(s);
    made.SetActive(true);
    return &made;
}

// The step is added per call and not scaled by time; a speed of 0 leaves the rotation untouched.
void SpinShot(ShotBase& shot, float& angle) {
    if (shot.bodyRotateSpeed == 0.0f) return;
    angle += shot.bodyRotateSpeed;
    shot.GetTransform().SetLocalEulerAngles({0, 0, angle});
}

void TurnBody(engine::GameObject& body, engine::Vec3 from, engine::Vec3 to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Equal points would give 0 / 0, which is NaN. With only dx at 0 the quotient is infinite and
    // atan still gives a quarter turn.
    if (dx == 0.0f && dy == 0.0f) return;
    engine::Vec3 e = body.GetTransform().LocalEulerAngles();
    // atan sees only the slope, so the directions (1, 1) and (-1, -1) both add 45 degrees; a body
    // facing left needs its x mirror for the rest.
    e.z += std::atan(dy / dx) * 57.29578f;
    body.GetTransform().SetLocalEulerAngles(e);
}

} // namespace shot_kinds

// The curve and fall kinds of the attack shot: a lob along a jump arc or a Bezier
// curve, and a fall from above onto a landing point.

#include "battle/BaseUnit.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "skills/AttackShot.h"
#include "skills/ShotKinds.h"

#include <algorithm>
#include <cmath>

namespace {
// Measures in x and y and leaves z out, so a difference in depth adds no flight time.
float ArcPlaneDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}
constexpr float kDegrees = 57.29578f;
} // namespace

// ---- the curve kind -------------------------------------------------------------------------------

void AttackShot::PlayShot_CurveShot() {
    const float d = Facing();
    const engine::Vec3 s = GetTransform().Position();
    targetUnitPos = shot_kinds::AimPoint(*this, d);
    const float distance = ArcPlaneDistance(s, targetUnitPos);
    const float t = FlightTime(distance);
    // A target this near gets a straight move, since an arc needs some ground to cover. The test
    // comes before the Bezier one, so isShotOn stays untouched here and the frame update does not
    // move the shot as well.
    if (distance <= minDist) {
        engine::Tweens::Move(GetTransform(), targetUnitPos, t)->OnComplete([this] { OnCompleteTween(); });
    } else if (isBezierCurve) {
        // No tween is started for a Bezier flight. These three fields hand it to
        // Update_BezierCurveShot, which moves the shot frame by frame and reports the landing
        // itself.
        isShotOn = true;
        startPoint = s;
        endPoint = targetUnitPos;
    } else {
        engine::Tweens::Jump(GetTransform(), targetUnitPos, s.y + curveHeight, jumpCount,
                             GameData::GetDurationJumpTween(t))
            ->OnComplete([this] { OnCompleteTween(); });
        // Without a spin of its own the body tips over during the flight, from 40 to -50 degrees
        // when facing right and from -40 to 50 when facing left.
        if (bodyRotateSpeed == 0.0f) {
            GetTransform().SetLocalEulerAngles({0, 0, 40.0f * d});
            const engine::Vec3 e = GetTransform().LocalEulerAngles();
            engine::Tweens::LocalRotate(GetTransform(), {e.x, e.y, -50.0f * d}, t);
        }
    }
    CheckOptionQuake();
}

// The three weights add up to 1, so t = 0 gives p0 and t = 1 gives p2, while p1 only bends the
// path. At t = 0.5 they are 0.25, 0.5 and 0.25.
engine::Vec3 AttackShot::CalcQuadraticBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

void AttackShot::Update_BezierCurveShot() {
    const engine::Vec3 c = startPoint + engine::Vec3{curvePoint.x, curvePoint.y, 0};
    // This equals the length of curvePoint wherever startPoint lies, so working it out before
    // launch does no harm.
    if (firstDistance == 0.0f) firstDistance = ArcPlaneDistance(startPoint, c);
    if (!isShotOn) return;
    currTime += GetEngine().GetTime().DeltaTime();
    const float second = ArcPlaneDistance(c, endPoint);
    // A speed at or below 0 was reported at launch; such a flight lands at once.
    const float duration = shotSpeed > 0.0f ? (firstDistance + second) / shotSpeed : 0.0f;
    // The time is taken from the two straight legs through the control point: legs of 3 and 5 at
    // speed 4 take 2 seconds. A zero duration counts as arrived, which also keeps it out of the
    // division.
    const bool arrived = duration <= 0.0f || currTime / duration > 1.0f;
    const engine::Vec3 p =
        duration > 0.0f ? CalcQuadraticBezierPoint(currTime / duration, startPoint, c, endPoint) : endPoint;
    const engine::Vec3 q = GetTransform().Position();
    // The nose follows the step from the old position to the new one, so this must run before
    // SetPosition. A step with no x change keeps the last angle and avoids dividing by zero.
    // Rising 1 while moving 1 gives 45 degrees facing right and -45 facing left.
    if (p.x != q.x) {
        engine::Vec3 e = GetTransform().LocalEulerAngles();
        e.z = std::atan((p.y - q.y) / std::fabs(p.x - q.x) * Facing()) * kDegrees;
        GetTransform().SetLocalEulerAngles(e);
    }
    GetTransform().SetPosition(p);
    if (arrived) {
        // Cleared before the landing is reported, so the next frame cannot land the shot again.
        isShotOn = false;
        OnCompleteTween();
    }
}

void AttackShot::OnComplete_CurveShot() {
    PlayHitEffect(targetUnitPos, 1.0f);
    HitByType();
    FreeShot();
}

// ---- the fall kind ---------------------------------------------------------------------------------

void AttackShot::PlayShot_FallShot() {
    const float d = Facing();
    const BaseUnit* unit = owner.Get();
    const engine::Vec3 o = unit ? unit->GetTransform().Position() : GetTransform().Position();
    // With no target the shot comes down around a point 3 units ahead of the owner.
    const engine::Vec3 b = targetUnit ? shot_kinds::BasicTargetPos(*this) : o + engine::Vec3{3.0f * d, 0, 0};
    float lo = -randX;
    float hi = randX;
    // Limits the scatter so that the landing point does not fall behind the owner. With the owner
    // at 0, the target at 2, randX 3 and facing right, the offset runs from -2 to 3 and the
    // landing x from 0 to 5.
    if (const float g = std::fabs(b.x - o.x); randX > g) {
        if (d == 1.0f)
            lo = -g;
        else
            hi = g;
    }
    engine::Random& random = GetEngine().GetRandom();
    const float rx = random.Range(lo, hi);
    const float ry = random.Range(-randY, randY);
    targetUnitPos.x = b.x + rx;
    if (isGroundHit) {
        targetUnitPos.y = ry - 0.1f;
        targetUnitPos.z = ry - 0.1f;
    } else {
        targetUnitPos.y = b.y + ry;
        targetUnitPos.z = b.z - 0.01f;
    }
    const float a = isRandomAngle ? static_cast<float>(random.Range(10, 170)) : angle;
    // The start lies on a circle of the given radius around the landing area, mirrored by facing.
    // Angle 135 and radius 6 put it about 4.24 behind and 4.24 above, and the body is turned to
    // -45 degrees when facing right, pointing down and forward.
    const float rad = a / kDegrees;
    GetTransform().SetPosition(
        {b.x + rx + radius * std::cos(rad) * d, b.y + radius * std::sin(rad) - ry, b.z});
    GetTransform().SetLocalEulerAngles({0, 0, d == 1.0f ? a - 180.0f : 180.0f - a});
    engine::Tweens::Move(GetTransform(), targetUnitPos, FlightTime(radius))->OnComplete([this] {
        OnCompleteTween();
    });
}

void AttackShot::OnComplete_FallShot() {
    const engine::Vec3 p = GetTransform().Position();
    const float d = Facing();
    engine::GameObject* target = targetUnit.Get();
    BaseUnit* targetBody = target ? target->GetComponent<BaseUnit>() : nullptr;
    engine::GameObject& self = Owner();
    if (!target) PlayHitEffect(targetUnitPos, 1.0f);
    auto effectOn = [this](const engine::GameObject& object) {
        PlayHitEffect(object.GetTransform().Position(), 1.0f);
    };
    switch (hitType) {
    case E_HitType::SINGLE:
        if (targetBody) {
            if (isGroundHit)
                PlayHitEffect(targetUnitPos, 1.0f);
            else
                effectOn(*target);
            targetBody->Hited(&self);
        }
        break;
    case E_HitType::EXPLOSION:
        if (isGroundHit) PlayHitEffect(targetUnitPos, 1.0f);
        for (BaseUnit* unit : shot_kinds::SegmentUnits(*this, p, d)) {
            if (!isGroundHit) effectOn(unit->Owner());
            unit->Hited(&self);
        }
        break;
    case E_HitType::SPLASH:
        if (targetBody) {
            targetBody->Hited(&self);
            if (isGroundHit)
                PlayHitEffect(targetUnitPos, 1.0f);
            else
                effectOn(*target);
        }
        // The main target has been hit by now, so the cut rate applies to its neighbours alone.
        // The loop skips the target to keep it from being hit a second time.
        shot_kinds::CutSplashRate(*this);
        for (BaseUnit* unit : shot_kinds::SegmentUnits(*this, p, d)) {
            if (&unit->Owner() == target) continue;
            unit->Hited(&self);
            if (!isGroundHit) effectOn(unit->Owner());
        }
        break;
    }
    // The zero width share drops the collider width from the destination, so units are pulled to
    // the x where the shot came down.
    if (isBlackHole)
        BlackHolePull({targetUnitPos.x - holeDistance, targetUnitPos.y}, 2.0f * holeDistance, p.x, 0.0f);
    CheckOptionQuake();
    FreeShot();
}

/*
 * Flies a shot along an arc to an aim point fixed at launch. Launching links the shot to its unit,
 * builds the body and starts a move tween, whose end passes through the inherited OnCompleteTween
 * on the way to the hit. The target's later movement does not bend the flight; the per-frame
 * update adds nothing but spin.
 */
#include "skills/Attack_CurveShot.h"

#include "battle/BaseUnit.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "skills/ShotKinds.h"

#include <cmath>

void Attack_CurveShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetLinks(unit, target);
    shot_kinds::MakePlainBody(*this, static_cast<float>(unit->direction));
    PlayShot();
}

void Attack_CurveShot::OnUpdate() {
    shot_kinds::SpinShot(*this, angle);
}

void Attack_CurveShot::PlayShot() {
    const float d = shot_kinds::Facing(*this);
    const engine::Vec3 s = GetTransform().Position();
    targetUnitPos = shot_kinds::AimPoint(*this, d);
    const float distance = std::hypot(targetUnitPos.x - s.x, targetUnitPos.y - s.y);
    const float t = shot_kinds::FlightTime(*this, distance);
    if (distance <= minDist) {
        engine::Tweens::Move(GetTransform(), targetUnitPos, t)->OnComplete([this] { OnCompleteTween(); });
        return;
    }
    engine::Tweens::Jump(GetTransform(), targetUnitPos, s.y + 0.5f, 1, GameData::GetDurationJumpTween(t))
        ->OnComplete([this] { OnCompleteTween(); });
    // A shot with its own spin skips this tilt. Otherwise facing 1 turns it from 40 to -50 degrees
    // over t, and facing -1 from -40 to 50.
    if (bodyRotateSpeed != 0.0f) return;
    GetTransform().SetLocalEulerAngles({0, 0, 40.0f * d});
    const engine::Vec3 e = GetTransform().LocalEulerAngles();
    engine::Tweens::LocalRotate(GetTransform(), {e.x, e.y, -50.0f * d}, t);
}

void Attack_CurveShot::OnComplete() {
    PlayHitEffect(targetUnitPos, 1.0f);
    shot_kinds::HitByType(*this, GetTransform().Position(), shot_kinds::Facing(*this));
    Free();
}

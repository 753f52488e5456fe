/*
 * Moves a shot in a straight line to an aim point taken once at launch, with the body turned along
 * that path. The end of the move tween leads to the effect, the hit and the quake, after which the
 * shot is freed.
 */
#include "skills/Attack_LineShot.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "skills/ShotKinds.h"

#include <cmath>

void Attack_LineShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetLinks(unit, target);
    body = shot_kinds::MakePlainBody(*this, static_cast<float>(unit->direction));
    PlayShot();
}

void Attack_LineShot::OnUpdate() {
    shot_kinds::SpinShot(*this, angle);
}

void Attack_LineShot::PlayShot() {
    const engine::Vec3 s = GetTransform().Position();
    targetUnitPos = shot_kinds::AimPoint(*this, shot_kinds::Facing(*this));
    // Levelled before the body is turned and the distance measured, so rotation and flight time
    // both match the horizontal path.
    if (isHorizontal) targetUnitPos.y = s.y;
    if (engine::GameObject* made = body.Get()) shot_kinds::TurnBody(*made, s, targetUnitPos);
    const float t = shot_kinds::FlightTime(*this, std::hypot(targetUnitPos.x - s.x, targetUnitPos.y - s.y));
    engine::Tweens::Move(GetTransform(), targetUnitPos, t)->OnComplete([this] { OnCompleteTween(); });
}

void Attack_LineShot::OnComplete() {
    PlayHitEffect(targetUnitPos, 1.0f);
    shot_kinds::HitByType(*this, GetTransform().Position(), shot_kinds::Facing(*this));
    CheckOptionQuake();
    Free();
}

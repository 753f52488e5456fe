/*
 * Drops a shot onto a point chosen at launch. PlayShot picks the landing point, puts the shot
 * `radius` away from it and starts a straight move; the hit, effect and quake follow when that
 * move has ended.
 */
#include "skills/Attack_FallShot.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "skills/ShotKinds.h"

#include <cmath>

void Attack_FallShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetLinks(unit, target);
    shot_kinds::MakePlainBody(*this, static_cast<float>(unit->direction));
    PlayShot();
}

void Attack_FallShot::OnUpdate() {
    shot_kinds::SpinShot(*this, angle2);
}

void Attack_FallShot::PlayShot() {
    const BaseUnit* unit = owner.Get();
    const float d = shot_kinds::Facing(*this);
    const engine::Vec3 o = unit ? unit->GetTransform().Position() : GetTransform().Position();
    const engine::GameObject* target = targetUnit.Get();
    engine::Vec3 b = o + engine::Vec3{3.0f * d, 0, 0};
    // A ground hit ignores where the target stands and lands 2 ahead of the owner; with no target
    // the point is 3 ahead.
    if (target) b = isGroundHit ? o + engine::Vec3{2.0f * d, 0, 0} : target->GetTransform().Position();
    engine::Random& random = GetEngine().GetRandom();
    targetUnitPos = b;
    shot_kinds::Scatter(*this, targetUnitPos);
    const float a = isRandomAngle ? static_cast<float>(random.Range(10, 170)) : angle;
    const float rad = a / 57.29578f;
    // Angle 135, radius 6 and facing 1 start the fall about 4.24 behind and 4.24 above b. Scatter
    // has moved only the landing point, not this start.
    GetTransform().SetPosition({b.x + radius * std::cos(rad) * d, b.y + radius * std::sin(rad), b.z});
    if (unit && unit->direction == 1)
        GetTransform().SetLocalEulerAngles({0, 0, angle - 180.0f});
    else if (unit && unit->direction == -1)
        GetTransform().SetLocalEulerAngles({0, 0, 180.0f - angle});
    engine::Tweens::Move(GetTransform(), targetUnitPos, shot_kinds::FlightTime(*this, radius))->OnComplete([this] {
        OnCompleteTween();
    });
}

void Attack_FallShot::OnComplete() {
    // Set after the fall, so it changes the depth of the effect but not the flight.
    targetUnitPos.z = isGroundHit ? 1.0f : -1.0f;
    PlayHitEffect(targetUnitPos, 1.0f);
    shot_kinds::HitByType(*this, GetTransform().Position(), shot_kinds::Facing(*this));
    CheckOptionQuake();
    Free();
}

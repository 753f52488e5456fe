/*
 * Hits without any flight: the point is chosen and scattered, then OnCompleteTween is called
 * directly.
 */
#include "skills/Attack_InstantShot.h"

#include "engine/GameObject.h"
#include "skills/ShotKinds.h"

void Attack_InstantShot::PlayShot() {
    // Without a target, targetUnitPos keeps the value it already had.
    if (targetUnit) targetUnitPos = shot_kinds::BasicTargetPos(*this);
    shot_kinds::Scatter(*this, targetUnitPos);
    OnCompleteTween();
}

void Attack_InstantShot::OnComplete() {
    PlayHitEffect(targetUnitPos, 1.0f);
    GetTransform().SetPosition(targetUnitPos);
    shot_kinds::HitByType(*this, targetUnitPos, shot_kinds::Facing(*this));
    CheckOptionQuake();
    Free();
}

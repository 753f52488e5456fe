/*
 * Notes where the target stands, if it still exists, then completes and frees itself.
 */
#include "skills/Dash_NoShot.h"

#include "engine/GameObject.h"

void Dash_NoShot::PlayShot() {
    if (const engine::GameObject* target = targetUnit.Get()) targetUnitPos = target->GetTransform().Position();
    OnComplete();
}

void Dash_NoShot::OnComplete() {
    Free();
}

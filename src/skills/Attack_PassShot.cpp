/*
 * Strikes units during the flight, not at its end. Each frame OnComplete collects the units under
 * the shot and hits those not yet on hitNameList, while the tween's end merely frees the shot. The
 * list is cleared at launch, before the flight starts.
 */
#include "skills/Attack_PassShot.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "skills/ShotKinds.h"

#include <algorithm>
#include <cmath>

void Attack_PassShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetLinks(unit, target);
    const float d = static_cast<float>(unit->direction);
    // Kept so that the hits still have a direction if the owner disappears in mid-flight.
    collDir = {d, 0};
    body = shot_kinds::MakePlainBody(*this, d);
    hitNameList.clear();
    PlayShot();
}

void Attack_PassShot::PlayShot() {
    const engine::Vec3 s = GetTransform().Position();
    targetUnitPos = shot_kinds::PointAhead(*this, shot_kinds::Facing(*this));
    const float t = shot_kinds::FlightTime(*this, std::hypot(targetUnitPos.x - s.x, targetUnitPos.y - s.y));
    engine::Tweens::Move(GetTransform(), targetUnitPos, t)->OnComplete([this] { OnCompleteTween(); });
    CheckOptionQuake();
}

void Attack_PassShot::OnCompleteTween() {
    Free();
}

void Attack_PassShot::OnUpdate() {
    OnComplete();
    shot_kinds::SpinShot(*this, angle);
}

void Attack_PassShot::OnComplete() {
    const float d = owner ? shot_kinds::Facing(*this) : collDir.x;
    for (BaseUnit* unit : shot_kinds::SegmentRayUnits(*this, GetTransform().Position(), d, collDir)) {
        const std::string& name = unit->Owner().Name();
        // The shot overlaps a unit for several frames; without this check the unit would be struck
        // in each of them.
        if (std::find(hitNameList.begin(), hitNameList.end(), name) != hitNameList.end()) continue;
        PlayHitEffect(shot_kinds::EffectPoint(*unit, hitEffectTargetPoint), 1.0f);
        unit->Hited(&Owner());
        hitNameList.push_back(name);
    }
}

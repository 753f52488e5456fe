/*
 * Keeps a damaging zone at a fixed place and strikes from the frame update instead of at the end
 * of a flight. Launching resets the clock, and PlayShot fixes the position and switches the pad
 * on. Sleep mode skips the visuals, but the strikes go on.
 */
#include "skills/Attack_PadShot.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "skills/ShotKinds.h"
#include "state/GX.h"
#include "state/PersistData.h"

void Attack_PadShot::Fire(BaseUnit* unit, engine::GameObject* target) {
    if (!unit) return;
    SetLinks(unit, target);
    currTime = 0.0f;
    nextDamgeTime = damageDelayTime;
    if (engine::GameObject* effect = prefab_spawnEffect.Get(); effect && !GX::pd->IsSleepMode())
        shot_kinds::ShowSpawnEffect(*this, *effect, target, static_cast<float>(unit->direction), 1.0f);
    PlayShot();
}

void Attack_PadShot::PlayShot() {
    const float d = shot_kinds::Facing(*this);
    if (const engine::GameObject* target = targetUnit.Get()) {
        targetUnitPos = target->GetTransform().Position();
    } else {
        const BaseUnit* unit = owner.Get();
        targetUnitPos = unit ? shot_kinds::ShotPoint(*unit) : GetTransform().Position();
        targetUnitPos.x = GetTransform().Position().x + d * shotRange;
    }
    targetUnitPos.z += 1.0f;
    if (engine::GameObject* model = prefab_body.Get(); model && !GX::pd->IsSleepMode()) {
        engine::GameObject& made = GetEngine().Instantiate(*model, &Owner());
        made.GetTransform().SetPosition(targetUnitPos);
        made.SetActive(true);
    }
    isPadOn = true;
    CheckOptionQuake();
}

void Attack_PadShot::OnUpdate() {
    // Holds back strikes until PlayShot has set the position, and again once the pad has ended.
    if (!isPadOn) return;
    currTime += GetEngine().GetTime().DeltaTime();
    // The due time advances by the interval, not from the current time, so a late frame does not
    // shift later strikes. With 0.5 and a padTime of 5, short frames give ten strikes, the last in
    // the frame that ends the pad.
    if (currTime > nextDamgeTime) {
        nextDamgeTime += damageDelayTime;
        OnComplete();
    }
    if (currTime > padTime) {
        isPadOn = false;
        Free();
    }
}

void Attack_PadShot::OnComplete() {
    const engine::Vec3 z = targetUnitPos;
    for (BaseUnit* unit : shot_kinds::UnitsOnLine(*this, {z.x - hitRange, z.y}, {z.x + hitRange, z.y})) {
        PlayHitEffect(unit->GetTransform().Position(), 1.0f);
        unit->Hited(&Owner());
    }
}

/*
 * Implements a target that takes hits like a unit but mainly serves to report them. A hit object's
 * options are run against the unit, and changes of hit points go through one method that handles
 * death, gauges and listeners in that order.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DummyUnit.h"

#include "battle/GameManager.h"
#include "battle/PartsUnit.h"
#include "battle/ShotBase.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/physics/Layers.h"
#include "skills/HitBuf.h"
#include "skills/HitOptionBase.h"
#include "state/GX.h"

void DummyUnit::OnStart() {
    GameManager* stage = gm.Get();
    const auto scene = stage ? stage->sceneType : GX::gd->curScene;
    if (scene == GameType::E_SceneType::TEST || !GX::gd->isLoaded) {
        // In a test scene, or before the game data is loaded, the maximum is taken from the
        // current hit points, so the unit starts at full health.
        statData.MaxHealthPoint(statData.HealthPoint());
        FaceByLayer();
    }
    groundPosY = GetTransform().Position().y;
    unitType2 = E_UnitType2::FIXED_UNIT;
    AttachHpBar("HpBar", false);
    if (auto* parts = Owner().GetComponent<PartsUnit>()) {
        partsUnit = parts;
        parts->AttachParts(animator.Get());
    }
}

// The argument is a signed change, not the new value. With 30 hit points left, a change of -50
// stores 0, while the HUD and the listeners still receive -50. Later calls return at once.
void DummyUnit::SetHealthPoint(std::int64_t point) {
    if (isDead) return;
    AddHealthPoint(point);
    GameManager* stage = gm.Get();
    if (statData.HealthPoint() <= 0) {
        // Set before the death effect and Die, so a nested call from either is turned away by the
        // check at the top.
        isDead = true;
        statData.HealthPoint(0);
        if (stage)
            stage->DieEffect(template_dieEff.Get(), GetTransform().Position(), GetTransform().LocalScale(), 1.0f);
        Die();
    }
    CalcHpGage();
    if (stage)
        if (UIManager* hud = stage->um.Get()) hud->CalcMonHpGage(this, point);
    // A copy: a listener may change the list.
    const auto listeners = onHitCallBack;
    for (const auto& listener : listeners)
        if (listener) listener(point);
}

void DummyUnit::Hited(engine::GameObject* shotObject) {
    if (!shotObject) return;
    // Options are kept as handles and looked up again before use, since an earlier step may have
    // removed one.
    std::vector<engine::Handle<HitOptionBase>> options;
    for (const auto& component : shotObject->Components())
        if (auto* option = dynamic_cast<HitOptionBase*>(component.get())) options.emplace_back(option);
    if (isIgnore) return;
    ShotBase* shot = shotObject->GetComponent<ShotBase>();
    if (shot) {
        shot->HitedOption(this);
        if (shot->isDamageColor) SetDamageColor(shot->damageColor);
    }
    for (const auto& handle : options) {
        // Once an option has killed the unit, the remaining ones are skipped.
        if (isDead) break;
        if (HitOptionBase* option = handle.Get()) option->Hited(this, shot);
    }
}

void DummyUnit::SetDebufScale(HitBuf* hitBuf) {
    if (!hitBuf || !animator) return;
    engine::Transform& t = hitBuf->GetTransform();
    // The x scale takes the unit's direction, so -1 mirrors the effect; y becomes 1 and z is kept.
    t.SetLocalScale({static_cast<float>(direction), 1.0f, t.LocalScale().z});
}
#endif

#include "skills/EffectData.h"

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void EffectData::Play(BaseUnit* unit, engine::GameObject* onLayer) {
    if (!effectTemplate.Get() || !onLayer) return;
    target = unit;
    targetPos = {};
    layer = onLayer;
    if (!unit || unit->isDead) return;
    if (delayTime > 0.0f)
        StartRoutine(PlayEffectDelayed());
    else
        PlayEffect();
}

engine::Routine EffectData::PlayEffectDelayed() {
    co_await engine::WaitSeconds(delayTime);
    PlayEffect();
}

void EffectData::PlayEffect() {
    const engine::GameObject* templ = effectTemplate.Get();
    engine::GameObject* onLayer = layer.Get();
    if (!templ) return;
    BaseUnit* unit = target.Get();
    engine::GameObject* parent = unit ? &unit->Owner() : onLayer;
    if (!parent) return;
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        const engine::GameObject* child = templ->Child(i);
        if (!child) continue;
        engine::GameObject& copy = GetEngine().Instantiate(*child, parent);
        engine::Transform& t = copy.GetTransform();
        t.SetLocalPosition({});
        if (isFixedEffect && onLayer) copy.SetParent(onLayer, true);
        const engine::Vec3 at = child->GetTransform().LocalPosition();
        const engine::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x + at.x + targetPos.x, p.y + at.y + targetPos.y, p.z + at.z + targetPos.z});
        copy.SetActive(true);
        if (destroyTime > 1.0f) GetEngine().Destroy(&copy, destroyTime);
    }
}

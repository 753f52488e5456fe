/*
 * Turns one Play call into up to two independent timelines: copies of the template's children, and
 * a dim of the battle background. Play stores the unit or position and the layer, and Start runs
 * each timeline at once or through a delayed routine. The placing code reads those stored members
 * only when the copies are made, so they have to stay as Play set them until the delay has passed.
 */
#include "skills/EffectData.h"

#include "battle/BackgroundEffectMgr.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "state/GX.h"

void EffectData::Play(BaseUnit* unit, engine::GameObject* onLayer) {
    if (!effectTemplate.Get() || !onLayer) return;
    target = unit;
    // Cleared because CheckTransform adds targetPos to each copy; a position left from an earlier
    // Play would shift the pieces off the unit.
    targetPos = {};
    layer = onLayer;
    if (!unit || unit->isDead) return;
    Start();
}

void EffectData::Play(engine::Vec3 position, engine::GameObject* onLayer) {
    if (!effectTemplate.Get() || !onLayer) return;
    target = nullptr;
    targetPos = position;
    layer = onLayer;
    Start();
}

// Both delays count from here, not one after the other: with delayTime 0.5 and bgStartDelayTime 1
// the dim begins 1 s after Play, not 1.5 s.
void EffectData::Start() {
    if (delayTime > 0.0f)
        StartRoutine(PlayEffectDelayed());
    else
        PlayEffect();
    if (!backGroundEffect) return;
    if (bgStartDelayTime > 0.0f)
        StartRoutine(PlayBgEffectDelayed());
    else
        PlayBgEffect();
}

engine::Routine EffectData::PlayEffectDelayed() {
    co_await engine::WaitSeconds(delayTime);
    PlayEffect();
}

engine::Routine EffectData::PlayBgEffectDelayed() {
    co_await engine::WaitSeconds(bgStartDelayTime);
    PlayBgEffect();
}

void EffectData::PlayEffect() {
    const engine::GameObject* templ = effectTemplate.Get();
    if (!templ) return;
    // Looked up again after the delay: if the unit is gone by then, the copies go onto the layer
    // instead.
    BaseUnit* unit = target.Get();
    engine::GameObject* parent = unit ? &unit->Owner() : layer.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        const engine::GameObject* child = templ->Child(i);
        if (!child) continue;
        engine::GameObject& copy = GetEngine().Instantiate(*child, parent);
        CheckTransform(copy, *child);
        copy.SetActive(true);
        auto* anim = copy.GetComponent<engine::FrameAnimator>();
        if (!anim) continue;
        if (auto* sprite = copy.GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = 0;
        const engine::Handle<engine::GameObject> handle(&copy);
        // The callback holds a handle rather than a reference, so it does nothing when the copy
        // was already destroyed with its parent.
        anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
            if (engine::GameObject* o = handle.Get()) o->Destroy();
        };
        anim->PlayDefault();
        // Timed out only above 1 s: a looping copy with a shorter lifetime goes with its parent.
        const engine::AnimationClip* clip = anim->CurrentClip();
        if (clip && clip->loop && destroyTime > 1.0f) GetEngine().Destroy(&copy, destroyTime);
    }
}

void EffectData::CheckTransform(engine::GameObject& copy, const engine::GameObject& child) {
    engine::GameObject* onLayer = layer.Get();
    BaseUnit* unit = target.Get();
    engine::Transform& t = copy.GetTransform();
    copy.SetParent(unit ? &unit->Owner() : onLayer, true);
    t.SetPosition({});
    t.SetLocalEulerAngles({});
    t.SetLocalPosition({});
    if (isFixedEffect) {
        engine::GameObject* fixedTo = onLayer;
        if (!fixedTo)
            if (engine::Camera* cam = engine::Camera::Main(GetEngine())) fixedTo = &cam->Owner();
        if (fixedTo) copy.SetParent(fixedTo, true);
    }
    const engine::Transform& from = child.GetTransform();
    const engine::Vec3 at = from.LocalPosition();
    // Read back rather than taken as zero, since the change of parent for a fixed effect can leave
    // a local offset. Otherwise a child at x 1 played at x 3 ends at local x 4.
    engine::Vec3 p = t.LocalPosition();
    p = {p.x + at.x + targetPos.x, p.y + at.y + targetPos.y, p.z + at.z + targetPos.z};
    engine::Random& random = GetEngine().GetRandom();
    if (isRandomY) p.y += random.Range(randomY.x, randomY.y);
    t.SetLocalPosition(p);
    t.SetLocalEulerAngles(from.LocalEulerAngles());
    // Replaces the child's own rotation completely, its x and y angles included.
    if (isRandomRotate) t.SetLocalEulerAngles({0.0f, 0.0f, random.Range(0.0f, 360.0f)});
    const engine::Vec3 base = from.LocalScale();
    engine::Vec3 scale{base.x, base.y, t.LocalScale().z};
    // RANDOM draws x and y separately, so proportions may change. REGULAR reads only the x bounds:
    // a child scaled (2, 1) with a draw of 1.2 becomes (1.2, 1.2).
    switch (scaleType) {
    case E_ScaleType::RANDOM:
        scale.x *= random.Range(minScale.x, maxScale.x);
        scale.y *= random.Range(minScale.y, maxScale.y);
        break;
    case E_ScaleType::REGULAR: {
        // One draw for both axes, on the template's y scale.
        const float r = random.Range(minScale.x, maxScale.x);
        scale.x = scale.y = base.y * r;
        break;
    }
    case E_ScaleType::NONE:
        break;
    }
    t.SetLocalScale(scale);
}

void EffectData::PlayBgEffect() {
    GameManager* stage = GX::gd->GetGameManagerComponent();
    BackgroundEffectMgr* dim = stage ? stage->bgEffMgr.Get() : nullptr;
    if (!dim) return;
    const engine::Color& c = bgEffectColor;
    dim->OneShotEffect(c.r, c.g, c.b, c.a, bgEffectStartTime, bgWaitTime, bgEffectEndTime);
}

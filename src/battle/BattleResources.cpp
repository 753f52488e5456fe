#include "battle/BattleResources.h"

#include "battle/ResourcePool.h"
#include "battle/Rsc.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/anim/FrameAnimator.h"

#include <string>

namespace BattleResources {
namespace {

engine::Routine ReleaseLater(engine::Handle<engine::GameObject> object, engine::Handle<ResourcePool> pool,
                             float seconds) {
    co_await engine::WaitSeconds(seconds);
    engine::GameObject* o = object.Get();
    if (!o) co_return;
    if (ResourcePool* p = pool.Get(); p && p->poolList.contains(o->Name())) {
        o->SetActive(false);
        p->Free(*o);
    } else {
        o->Destroy();
    }
}

} // namespace

engine::GameObject* Instance(std::string_view name, engine::GameObject* parent) {
    engine::GameObject* copy = Rsc::Instance(name);
    if (copy && parent) copy->SetParent(parent, false);
    return copy;
}

engine::GameObject* Take(GameManager* stage, std::string_view name, engine::GameObject* parent) {
    ResourcePool* pool = stage ? stage->pool.Get() : nullptr;
    engine::GameObject* object = pool ? pool->Load(name) : nullptr;
    if (!object) return Instance(name, parent);
    object->SetParent(parent, false);
    object->SetActive(true);
    return object;
}

void Release(engine::GameObject& object, GameManager* stage, float seconds) {
    engine::Handle<ResourcePool> pool;
    if (stage) pool = stage->pool;
    object.GetEngine().StartRoutine(ReleaseLater(&object, pool, seconds));
}

void EndEffectCopy(engine::GameObject& copy, float destroyTime) {
    if (auto* anim = copy.GetComponentInChildren<engine::FrameAnimator>(true)) {
        const engine::Handle<engine::GameObject> handle(&copy);
        anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
            if (engine::GameObject* o = handle.Get()) o->Destroy();
        };
        anim->PlayDefault();
        if (const engine::AnimationClip* clip = anim->CurrentClip(); clip && !clip->loop) return;
    }
    copy.GetEngine().Destroy(&copy, destroyTime);
}

} // namespace BattleResources

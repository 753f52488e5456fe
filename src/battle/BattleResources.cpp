/*
 * Hands out named battle objects hung under a parent, and arranges how an effect copy ends. A
 * pooled object is preferred and is activated on its way out; with no pool, or none to give, the
 * call falls through to a fresh copy. EndEffectCopy leaves the removal to the animator's
 * completion callback or to a timed destroy.
 */
#include "battle/BattleResources.h"

#include "battle/ResourcePool.h"
#include "battle/Rsc.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/anim/FrameAnimator.h"

#include <functional>
#include <string>
#include <utility>

namespace BattleResources {
engine::GameObject* Instance(std::string_view name, engine::GameObject* parent) {
    engine::GameObject* copy = Rsc::Instance(name);
    if (copy && parent) copy->SetParent(parent, false);
    return copy;
}

engine::GameObject* Take(GameManager* stage, std::string_view name, engine::GameObject* parent) {
    return Take(stage ? stage->pool.Get() : nullptr, name, parent);
}

engine::GameObject* Take(ResourcePool* pool, std::string_view name, engine::GameObject* parent) {
    engine::GameObject* object = pool ? pool->Load(name) : nullptr;
    if (!object) return Instance(name, parent);
    object->SetParent(parent, false);
    object->SetActive(true);
    return object;
}

void EndEffectCopy(engine::GameObject& copy, float destroyTime,
                   std::function<void(engine::FrameAnimator&, const engine::AnimationClip&)> onCompleted) {
    if (auto* anim = copy.GetComponentInChildren<engine::FrameAnimator>(true)) {
        // The callback runs after this call has returned, so it keeps a handle and does nothing if
        // the copy is already gone.
        const engine::Handle<engine::GameObject> handle(&copy);
        if (onCompleted && &anim->Owner() == &copy) {
            anim->onCompleted = std::move(onCompleted);
        } else {
            anim->onCompleted = [handle](engine::FrameAnimator&, const engine::AnimationClip&) {
                if (engine::GameObject* o = handle.Get()) o->Destroy();
            };
        }
        anim->PlayDefault();
        // Returning here keeps the timer from cutting a one-shot clip short; a looping clip or
        // none falls through to it.
        if (const engine::AnimationClip* clip = anim->CurrentClip(); clip && !clip->loop) return;
    }
    copy.GetEngine().Destroy(&copy, destroyTime);
}

} // namespace BattleResources

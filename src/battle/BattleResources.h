#pragma once
// The battle's named templates ("HpBar", "Rush", "DivineGuard", "KNOCKDOWN",
// "MeatPiece", "Blood"): data files under "Prefabs/Battle/".

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/TemplateLibrary.h"

#include <string>
#include <string_view>

namespace BattleResources {

inline constexpr std::string_view kFolder = "Prefabs/Battle/";

/// A copy of the named template under `parent`, or null when there is none.
inline engine::GameObject* Instantiate(engine::Engine& engine, std::string_view name,
                                       engine::GameObject* parent) {
    std::string path(kFolder);
    path += name;
    return engine::TemplateLibrary::Of(engine).Instantiate(path, parent);
}

/// An effect copy ends with its clip when that plays once, else after `destroyTime`.
inline void EndEffectCopy(engine::GameObject& copy, float destroyTime) {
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

// The unit's own status effects: the stun it starts itself and the fit of an effect
// to its sprite.

#include "battle/BaseUnit.h"
#include "battle/Rsc.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "skills/HitBufKinds.h"

namespace {
/// The height of a sprite in world units. The headless renderer keeps no sprite
/// bounds, so every sprite reads as 0 high.
float SpriteHeight(const engine::FrameAnimator& /*animator*/) {
    return 0.0f;
}
} // namespace

void BaseUnit::SetDebufScale(HitBuf* hitBuf) {
    const engine::FrameAnimator* body = animator.Get();
    if (!hitBuf || !body) return;
    const engine::FrameAnimator* effect = hitBuf->animator.Get();
    const float effectHeight = effect ? SpriteHeight(*effect) : 0.0f;
    // An effect sprite of no height keeps its scale rather than taking an infinite one.
    if (effectHeight == 0.0f) return;
    const float f = SpriteHeight(*body) * body->GetTransform().LocalScale().y / effectHeight;
    engine::Transform& t = hitBuf->GetTransform();
    t.SetLocalScale({f * static_cast<float>(direction), f, t.LocalScale().z});
}

void BaseUnit::SetStun(float time) {
    if (GetDebuf(E_BufState::FREEZING) || GetDebuf(E_BufState::STUN)) return;
    engine::GameObject* copy = Rsc::Instance("STUN");
    if (!copy) return;
    copy->SetParent(&Owner(), false);
    copy->GetTransform().SetLocalPosition({0, 0, -0.001f});
    if (auto* stun = copy->GetComponent<HitBufStun>()) stun->Run(this, time, 0, "");
}

/*
 * Moves a pair of panels vertically with tweens and places a particle burst at a given x. Both
 * slides take PopAnimCtrl::isAnimLock before anything moves and give it back when the second
 * panel's tween completes, so a slide requested in between returns false and changes nothing.
 */
#include "ui/ChoicePanels.h"

#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tweens.h"
#include "ui/PopAnimCtrl.h"

namespace choicepanels {

namespace {

void ChoicePanelY(engine::GameObject& panel, float y) {
    auto& t = panel.GetTransform();
    auto p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

} // namespace

bool SlideIn(engine::GameObject* first, engine::GameObject* second, float offY, float restY) {
    if (PopAnimCtrl::isAnimLock || !first || !second) return false;
    PopAnimCtrl::isAnimLock = true;
    // Both panels wait at offY from the start. The second arrives at 0.1 + 0.3 = 0.4 s, after the
    // first, so its completion is the one that frees the lock.
    ChoicePanelY(*first, offY);
    ChoicePanelY(*second, offY);
    engine::Tweens::LocalMoveY(first->GetTransform(), restY, 0.3f)->SetEase(engine::Ease::OutExpo);
    engine::Tweens::LocalMoveY(second->GetTransform(), restY, 0.3f)
        ->SetEase(engine::Ease::OutExpo)
        .SetDelay(0.1f)
        .OnComplete([] { PopAnimCtrl::isAnimLock = false; });
    return true;
}

bool SlideOut(engine::GameObject* first, engine::GameObject* second, float goneY, std::function<void()> done) {
    if (PopAnimCtrl::isAnimLock || !first || !second) return false;
    PopAnimCtrl::isAnimLock = true;
    engine::Tweens::LocalMoveY(first->GetTransform(), goneY, 0.3f);
    engine::Tweens::LocalMoveY(second->GetTransform(), goneY, 0.4f)->OnComplete([done = std::move(done)] {
        // The lock is freed before done runs, so done can start another slide itself.
        PopAnimCtrl::isAnimLock = false;
        if (done) done();
    });
    return true;
}

void PlayBurstAt(engine::ParticleSystem* burst, float x) {
    if (!burst) return;
    auto& t = burst->Owner().GetTransform();
    auto at = t.LocalPosition();
    at.x = x;
    t.SetLocalPosition(at);
    burst->Owner().SetActive(true);
    for (auto* system : burst->Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play();
}

} // namespace choicepanels

/*
 * Small components that write configured values to a renderer on their own object, and two that
 * run on timers. The Apply methods look the renderer up anew on creation and on each show, so
 * showing the object restores its configured order.
 */
#include "ui/RenderOrders.h"

#include "engine/Engine.h"

void RenderOrder::Apply() {
    render = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = render.Get()) r->sortingOrder = order;
}

void RenderQueue::OnStart() {
    // The renderer's own material instance, never the shared material.
    if (auto* r = GetComponent<engine::Renderer>()) r->GetMaterial().SetRenderQueue(queueNum);
}

void SkinnedMeshSortingOrder::SetOrder(std::int32_t n) {
    // Stored even when no renderer is found, so that Apply on the next show uses this order and
    // not the old one.
    sortingOrder = n;
    if (!_renderer) _renderer = GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* r = _renderer.Get()) r->sortingOrder = sortingOrder;
}

void SkinnedMeshSortingOrder::Apply() {
    _renderer = GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer* r = _renderer.Get();
    if (!r) return;
    r->sortingLayerName = sortingLayerName;
    r->sortingOrder = sortingOrder;
}

void AlterSprite::OnShow() {
    idx = 0;
    if (spr_list.size() <= 1) return;
    CoAlterSprite();
    CallRepeating("CoAlterSprite", time, time);
}

void AlterSprite::CoAlterSprite() {
    if (spr_list.empty()) return;
    // The index advances before anything is shown: with three textures the calls show 1, 2, 0, so
    // the first call brings up the second texture.
    idx = (idx + 1) % static_cast<std::int32_t>(spr_list.size());
    for (auto& texture : spr_list)
        if (texture) texture->Owner().SetActive(false);
    if (engine::Texture* shown = spr_list[static_cast<std::size_t>(idx)].Get()) shown->Owner().SetActive(true);
}

void CustomDelayedSpriteAnimator::OnStart() {
    if (!anim) anim = GetComponent<engine::FrameAnimator>();
    if (engine::FrameAnimator* a = anim.Get()) {
        // Switched off so that the animation doesn't start by itself when PlayAnim activates the
        // object.
        a->playAutomatically = false;
        if (a->IsPlaying(a->defaultClip)) a->Stop();
    }
    // The object stays hidden during the delay; the timer must run while it is inactive, since
    // PlayAnim is what shows it.
    Owner().SetActive(false);
    if (isReapeat)
        CallRepeating("PlayAnim", delayTime, repeatTime);
    else
        CallLater("PlayAnim", delayTime);
}

void CustomDelayedSpriteAnimator::PlayAnim() {
    Owner().SetActive(true);
    if (engine::FrameAnimator* a = anim.Get()) a->PlayDefault();
}

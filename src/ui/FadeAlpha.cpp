#include "ui/FadeAlpha.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

/// Collects the handles of every component of a kind on the object and its active children.
/// Creation can run while the tree is still being activated, so each object's own flag
/// up to the root decides.
template <class T>
std::vector<engine::Handle<T>> FindAll(const engine::GameObject& root) {
    std::vector<engine::Handle<T>> found;
    for (T* c : root.GetComponentsInChildren<T>(true)) {
        bool active = true;
        for (const engine::GameObject* o = &c->Owner(); o && o != &root && active; o = o->Parent())
            active = o->ActiveSelf();
        if (active) found.emplace_back(c);
    }
    return found;
}

/// Sets a colour's alpha to `from` and tweens it to `to` (the tween ends with the target).
template <class T, class Get, class Set>
void FadeOne(engine::Engine& engine, T& target, Get get, Set set, float from, float to, float seconds) {
    const engine::Handle<T> handle(&target);
    set(target, get(target).WithAlpha(from));
    auto tween = engine::Tweens::Fade(
        engine, [handle, get] { return handle ? get(*handle) : engine::Color::White(); },
        [handle, set](engine::Color c) {
            if (handle) set(*handle, c);
        },
        to, seconds);
    engine::Tweens::Link(*tween, target.Owner());
}

} // namespace

void FadeAlpha::OnCreate() {
    if (!autoFindList) return;
    if (isUIWidget) widgetList = FindAll<engine::Widget>(Owner());
    if (isFrameSprite) frameSpriteList = FindAll<engine::SpriteRenderer>(Owner());
    if (isBoneAnimation) boneList = FindAll<engine::BoneAnimator>(Owner());
}

void FadeAlpha::OnShow() {
    if (playEnable) Play();
}

void FadeAlpha::Play(float fromAlpha, float toAlpha, float seconds) {
    from = fromAlpha;
    to = toAlpha;
    time = seconds;
    Play();
}

void FadeAlpha::Play() {
    engine::Engine& engine = GetEngine();
    if (isUIWidget)
        for (auto& w : widgetList)
            if (w)
                FadeOne(
                    engine, *w, [](const engine::Widget& x) { return x.color; },
                    [](engine::Widget& x, engine::Color c) { x.color = c; }, from, to, time);
    if (isFrameSprite)
        for (auto& s : frameSpriteList)
            if (s)
                FadeOne(
                    engine, *s, [](const engine::SpriteRenderer& x) { return x.color; },
                    [](engine::SpriteRenderer& x, engine::Color c) { x.color = c; }, from, to, time);
    if (isBoneAnimation)
        for (auto& b : boneList)
            if (b)
                FadeOne(
                    engine, *b, [](const engine::BoneAnimator& x) { return x.color; },
                    [](engine::BoneAnimator& x, engine::Color c) { x.color = c; }, from, to, time);
    CallLater("OnComplete", time + 0.5f);
}

void FadeAlpha::OnComplete() {
    if (engine::GameObject* receiver = FadeAlphaComplete.Get()) receiver->CallMethod("FadeAlphaComplete");
}

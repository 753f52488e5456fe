#pragma once
// A tween of the alpha of a widget's or renderer's `color`, stopped with its object.

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"

template <class W>
engine::FloatTween FadeColor(W& target, float alpha, float seconds) {
    engine::Handle<W> handle = &target;
    auto tween = engine::Tweens::Fade(
        target.GetEngine(), [handle] { return handle ? handle->color : engine::Color{}; },
        [handle](engine::Color c) {
            if (W* w = handle.Get()) w->color = c;
        },
        alpha, seconds);
    engine::Tweens::Link(*tween, target.Owner());
    return tween;
}

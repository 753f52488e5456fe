/*
 * Hooks the dust animator's completion once at creation and starts both animators' default clips
 * on each show. The completion deactivates the owner, which leaves it ready for the next show; the
 * shield clip has no part in when that happens.
 */
#pragma once
// A dust and shield flash that plays each time it is shown and hides itself when the
// dust clip ends.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"

class CounterEffect : public engine::Component {
public:
    engine::Handle<engine::FrameAnimator> anm_dust;
    engine::Handle<engine::FrameAnimator> anm_shield;

    void AnimationCompleted() { Owner().SetActive(false); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("anm_dust", &CounterEffect::anm_dust).Add("anm_shield", &CounterEffect::anm_shield);
    }

private:
    void OnCreate() override {
        if (engine::FrameAnimator* dust = anm_dust.Get()) {
            // The callback holds a handle instead of a bare this and tests it first, so a
            // completion that comes after the component is gone does nothing.
            const engine::Handle<CounterEffect> self(this);
            dust->onCompleted = [self](engine::FrameAnimator&, const engine::AnimationClip&) {
                if (self) self->AnimationCompleted();
            };
        }
    }
    void OnShow() override {
        if (engine::FrameAnimator* dust = anm_dust.Get()) dust->PlayDefault();
        if (engine::FrameAnimator* shield = anm_shield.Get()) shield->PlayDefault();
    }
};

/*
 * Restarts a light clip, two text tweens and a sprite fade on each show. The end of the light clip
 * alone deactivates the object, through a callback hooked once at creation.
 */
#include "ui/EffectLevelUp.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WidgetTweens.h"

void EffectLevelUp::OnCreate() {
    if (engine::FrameAnimator* anim = anm_light.Get()) {
        const engine::Handle<engine::GameObject> self(&Owner());
        anim->onCompleted = [self](engine::FrameAnimator&, const engine::AnimationClip&) {
            if (engine::GameObject* o = self.Get()) o->SetActive(false);
        };
    }
}

void EffectLevelUp::OnShow() {
    if (engine::FrameAnimator* anim = anm_light.Get()) anim->PlayDefault();
    if (engine::GameObject* text = txt_up.Get()) {
        // The casts give both pointers the one type a braced list needs; a missing tween stays
        // null and is skipped.
        for (auto* tween : {static_cast<engine::WidgetTween*>(text->GetComponent<engine::TweenPosition>()),
                            static_cast<engine::WidgetTween*>(text->GetComponent<engine::TweenAlpha>())})
            if (tween) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
    }
    engine::Sprite* sprite = spr_fg_eff.Get();
    if (!sprite) return;
    // The fade of the previous show ends at alpha 0, so the sprite is made opaque again before the
    // next one starts.
    sprite->color = engine::Color::White();
    const engine::Handle<engine::Sprite> handle(sprite);
    auto fade = engine::Tweens::Fade(
        GetEngine(), [handle] { return handle ? handle->color : engine::Color::White(); },
        [handle](engine::Color c) {
            if (handle) handle->color = c;
        },
        0.0f, kFadeTime);
    engine::Tweens::Link(*fade, sprite->Owner());
}

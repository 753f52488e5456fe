/*
 * Tints the battle scene by running tween sequences on the alpha of one full-screen sprite. Each
 * effect sets the colour at alpha 0, shows the sprite and passes its sequence to Run, which ends
 * the one before it. isAnim keeps a second dim out and is cleared by OnCompleteEndEffect, the last
 * step of each sequence that fades out.
 */
#include "battle/BackgroundEffectMgr.h"

#include "battle/ShotBase.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

using engine::Tweens;

namespace {
constexpr float kFlashIn = 0.2f;
constexpr float kFlashOut = 0.3f;
} // namespace

void BackgroundEffectMgr::OnCreate() {
    if (engine::SpriteRenderer* dim = spr_dim.Get()) dim->Owner().SetActive(false);
}

void BackgroundEffectMgr::OnDestroy() {
    if (effect_) effect_->Kill();
    effect_.reset();
}

void BackgroundEffectMgr::OneShotEffect(float r, float g, float b, float a, float fadeStartTime,
                                        float waitTime, float fadeEndTime) {
    if (isAnim) return;
    isAnim = true;
    // The colour starts transparent; the given alpha is the peak the first fade reaches. With
    // times 0.2, 1.0 and 0.3 the manager is idle again after 1.5 seconds.
    ShowDim({r, g, b, 0.0f});
    engine::SequencePtr seq = Tweens::NewSequence(GetEngine());
    seq->Append(FadeTo(a, fadeStartTime)).AppendInterval(waitTime).Append(FadeTo(0.0f, fadeEndTime));
    seq->AppendCallback([this] { OnCompleteEndEffect(); });
    Run(std::move(seq));
}

void BackgroundEffectMgr::OneShotEffect(const ShotBase& shot) {
    const engine::Color c = shot.bgColor;
    OneShotEffect(c.r, c.g, c.b, c.a, shot.bgFadeStartTime, shot.bgWaitTime, shot.bgFadeEndTime);
}

// Leaves isAnim as it is. Over an idle manager, a new dim may cut the flash short; over a running
// dim, new ones stay refused until the flash ends and clears the flag.
void BackgroundEffectMgr::FlashEffect() {
    ShowDim({1.0f, 1.0f, 1.0f, 0.0f});
    engine::SequencePtr seq = Tweens::NewSequence(GetEngine());
    seq->Append(FadeTo(1.0f, kFlashIn)).Append(FadeTo(0.0f, kFlashOut));
    seq->AppendCallback([this] { OnCompleteEndEffect(); });
    Run(std::move(seq));
}

bool BackgroundEffectMgr::StartEffect(engine::Color colour, float fadeStartTime) {
    if (isAnim) return false;
    isAnim = true;
    ShowDim({colour.r, colour.g, colour.b, 0.0f});
    engine::SequencePtr seq = Tweens::NewSequence(GetEngine());
    // No closing callback here: the dim holds and isAnim stays set until a later EndEffect or
    // flash finishes.
    seq->Append(FadeTo(colour.a, fadeStartTime));
    Run(std::move(seq));
    return true;
}

// Replaces a fade-in that is still running, so the fade-out goes on from the alpha reached so far.
void BackgroundEffectMgr::EndEffect(float fadeEndTime, float waitTime) {
    engine::SequencePtr seq = Tweens::NewSequence(GetEngine());
    seq->AppendInterval(waitTime).Append(FadeTo(0.0f, fadeEndTime));
    seq->AppendCallback([this] { OnCompleteEndEffect(); });
    Run(std::move(seq));
}

void BackgroundEffectMgr::OnCompleteEndEffect() {
    if (engine::SpriteRenderer* dim = spr_dim.Get()) dim->Owner().SetActive(false);
    // Cleared even when the sprite is gone, or every later dim would be refused.
    isAnim = false;
}

void BackgroundEffectMgr::ShowDim(engine::Color colour) {
    if (engine::SpriteRenderer* dim = spr_dim.Get()) {
        dim->color = colour;
        dim->Owner().SetActive(true);
    }
}

void BackgroundEffectMgr::Run(engine::SequencePtr next) {
    // Two live sequences would both write the same alpha, and the older one's closing callback
    // would hide the sprite in the middle of the new effect.
    if (effect_) effect_->Kill();
    // The callbacks reach this manager: the sequence dies with it.
    const engine::Handle<BackgroundEffectMgr> self(this);
    next->SetLink([self] { return static_cast<bool>(self); });
    effect_ = std::move(next);
}

engine::FloatTween BackgroundEffectMgr::FadeTo(float alpha, float seconds) {
    // The tween holds a handle to the sprite, not this manager. If the sprite is gone, it reads 0
    // and writes nothing, and the sequence still runs its time.
    const engine::Handle<engine::SpriteRenderer> dim = spr_dim;
    return Tweens::To(
        GetEngine(), [dim] { return dim ? dim->color.a : 0.0f; },
        [dim](float a) {
            if (dim) dim->color.a = a;
        },
        alpha, seconds);
}

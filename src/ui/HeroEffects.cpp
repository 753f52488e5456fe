/*
 * Plays the guard, speed-up and level-up effects by activating their objects and starting clips,
 * sounds and tweens. The two aura effects start from OnShow, so showing the object is what plays
 * them, and a completion callback hides it again. Callbacks capture handles instead of raw
 * pointers because they may run after their target is gone.
 */
#include "ui/HeroEffects.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

void PlaySound(engine::Engine& engine, const std::string& clip) {
    if (!clip.empty()) engine::Audio::Of(engine).PlayOneShot(clip, GX::pd->sfxVolume);
}

} // namespace

void BoneGuard::OnCreate() {
    if (engine::BoneAnimator* bone = bone_animation.Get()) bone->Stop();
}

void BoneGuard::PlayGuard() {
    if (!snd_start.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_start, pd->sfxVolume);
    // The object is shown even without a bone animator; only the clips are skipped then.
    Owner().SetActive(true);
    if (engine::BoneAnimator* bone = bone_animation.Get()) {
        bone->Play("guard_start", false);
        bone->Queue("guard_idle", true);
    }
}

void BoneGuard::PlayHit() {
    engine::BoneAnimator* bone = bone_animation.Get();
    if (!bone) return;
    // Cutting the running clip lets a new hit restart the reaction at once, even during
    // guard_start or an earlier guard_hit.
    bone->Stop();
    bone->Play("guard_hit", false);
    bone->Queue("guard_idle", true);
}

void SpeedUpEffect::OnCreate() {
    // Playback is left to OnShow, which rewinds and sets the completion callback before it starts
    // the clip.
    if (engine::FrameAnimator* anim = animatior.Get()) anim->playAutomatically = false;
}

void SpeedUpEffect::OnShow() {
    engine::FrameAnimator* anim = animatior.Get();
    if (!anim) return;
    anim->Stop();
    anim->Rewind();
    const engine::Handle<engine::GameObject> self(&Owner());
    // Set before PlayDefault so that the callback is in place for this run of the clip.
    anim->onCompleted = [self](engine::FrameAnimator&, const engine::AnimationClip&) {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    };
    anim->PlayDefault();
}

void LevelUpEffect::OnCreate() {
    if (engine::FrameAnimator* anim = anm_levelup.Get()) {
        // Installed once at creation and kept for every later show, unlike the speed-up aura's
        // callback, which is set on each show.
        const engine::Handle<LevelUpEffect> self(this);
        anim->onCompleted = [self](engine::FrameAnimator&, const engine::AnimationClip&) {
            if (self) self->AnimationCompleted();
        };
    }
}

void LevelUpEffect::OnShow() {
    PlaySound(GetEngine(), snd_up);
    if (engine::FrameAnimator* anim = anm_levelup.Get())
        anim->PlayDefault();
    else // no flash to end it: the level sprite's rise and fade (0.7 s) do
        CallLater("LevelUpDone", 0.7f, [this] { AnimationCompleted(); });
    engine::SpriteRenderer* level = spr_level.Get();
    if (!level) return;
    engine::Transform& t = level->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    // An earlier show left the sprite at height 1.5 with alpha 0, so both are reset before the
    // rise from 1.0 to 1.5 begins again.
    p.y = 1.0f;
    t.SetLocalPosition(p);
    engine::Tweens::LocalMoveY(t, 1.5f, 0.5f);
    level->color.a = 1.0f;
    const engine::Handle<engine::SpriteRenderer> sprite(level);
    auto fade = engine::Tweens::Fade(
        GetEngine(), [sprite] { return sprite ? sprite->color : engine::Color::White(); },
        [sprite](engine::Color c) {
            if (sprite) sprite->color = c;
        },
        0.0f, 0.5f);
    // A delay of 0.2 s plus a fade of 0.5 s ends at 0.7 s, the time the hide without a flash waits
    // for. Change these together.
    fade->SetDelay(0.2f);
    engine::Tweens::Link(*fade, level->Owner());
}

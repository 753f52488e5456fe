/*
 * Plays clips of sprite names and writes the current frame's name to the object's SpriteRenderer.
 * Starting, rewinding and updating each move the track first and then call ShowFrame, so the
 * sprite follows the track's time at once.
 */
#include "engine/anim/FrameAnimator.h"

#include "engine/Engine.h"
#include "engine/render/Renderers.h"

namespace engine {

const AnimationClip* FrameAnimator::FindClip(std::string_view name) const {
    return engine::FindClip(clips, name);
}

float FrameAnimator::ClipLength(std::string_view name) const {
    return engine::ClipLength(clips, name);
}

bool FrameAnimator::Play(std::string_view name) {
    // A clip that is already playing goes on, so repeated calls do not restart it.
    if (IsPlaying(name)) return true;
    return PlayFromFrame(name, 0);
}

bool FrameAnimator::PlayFromFrame(std::string_view name, int frame) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) return false;
    track_.Start(clip, 1, clip->loop);
    // Frame 3 at 12 fps skips to 0.25 s. Without an fps the clip starts at time 0 whatever the
    // frame.
    if (frame > 0 && clip->fps > 0) {
        // Skip ahead silently: events before the start frame do not fire.
        track_.Advance(static_cast<float>(frame) / clip->fps, {}, {});
    }
    ShowFrame();
    return true;
}

void FrameAnimator::Rewind() {
    track_.Rewind();
    ShowFrame();
}

int FrameAnimator::CurrentFrame() const {
    return track_.Clip() ? track_.Clip()->FrameAt(track_.Time()) : 0;
}

std::string FrameAnimator::CurrentSprite() const {
    const AnimationClip* clip = track_.Clip();
    if (!clip || clip->frames.empty()) return {};
    // FrameAt clamps to the list, so the index is valid once the list is known not to be empty.
    return clip->frames[static_cast<std::size_t>(CurrentFrame())];
}

void FrameAnimator::ShowFrame() {
    // Runs every frame: the frame's name is compared in place and copied only when it changes.
    const AnimationClip* clip = track_.Clip();
    if (!clip || clip->frames.empty()) return;
    const std::string& name = clip->frames[static_cast<std::size_t>(CurrentFrame())];
    // An unnamed frame leaves the previous sprite in place.
    if (name.empty()) return;
    if (auto* sprite = GetComponent<SpriteRenderer>(); sprite && sprite->spriteName != name)
        sprite->spriteName = name;
}

void FrameAnimator::OnCreate() {
    if (playAutomatically && !autoPlayed_ && !defaultClip.empty()) {
        autoPlayed_ = true;
        PlayDefault();
    }
}

void FrameAnimator::OnUpdate() {
    if (!track_.Playing()) return;
    track_.Advance(GetEngine().GetTime().DeltaTime() * speed, relayEvent_, relayEnd_);
    ShowFrame();
}

} // namespace engine

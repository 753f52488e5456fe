/*
 * Plays one clip at a time on a track and follows it with queued clips. OnUpdate spends the
 * frame's scaled time on delays and clips in turn, carrying what one leaves over into the next.
 * Begin and EndCurrent wrap the track's start and clear with the onStart and onEnd calls, and
 * Deliver passes on events. The track and the queue hold pointers into clips, so that list must
 * not be resized while they are in use.
 */
#include "engine/anim/BoneAnimator.h"

#include "engine/Engine.h"

namespace engine {

const AnimationClip* BoneAnimator::FindClip(std::string_view name) const {
    // The engine:: prefix reaches the free function; the bare name would find this member.
    return engine::FindClip(clips, name);
}

float BoneAnimator::ClipLength(std::string_view name) const {
    return engine::ClipLength(clips, name);
}

bool BoneAnimator::IsPlaying(std::string_view clip) const {
    return track_.Playing() && track_.Clip() && track_.Clip()->name == clip;
}

std::string BoneAnimator::CurrentClip() const {
    return track_.Playing() && track_.Clip() ? track_.Clip()->name : std::string();
}

void BoneAnimator::EndCurrent() {
    if (track_.Clip() && onEnd) {
        // The name is copied and the track emptied first, so an onEnd handler sees no current
        // clip.
        const std::string name = track_.Clip()->name;
        track_.Clear();
        onEnd(name);
        return;
    }
    track_.Clear();
}

void BoneAnimator::Begin(const AnimationClip& clip, bool loop) {
    track_.Start(&clip, 1, loop);
    if (onStart) onStart(clip.name);
}

bool BoneAnimator::SwapMaterial(const MaterialPtr& from, MaterialPtr to) {
    // Without this test a null `from` would match an empty entry.
    if (!from) return false;
    for (MaterialPtr& entry : materials)
        if (entry == from) {
            entry = std::move(to);
            return true;
        }
    return false;
}

bool BoneAnimator::Play(std::string_view name, bool loop) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) return false;
    queue_.clear();
    waiting_ = -1;
    EndCurrent();
    Begin(*clip, loop);
    return true;
}

bool BoneAnimator::Queue(std::string_view name, bool loop, float delay) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) return false;
    if (!track_.Playing() && queue_.empty() && waiting_ < 0) {
        if (delay <= 0) {
            Begin(*clip, loop);
            return true;
        }
        // The wait is counted in waiting_, so the entry itself carries no delay; other entries
        // keep theirs until the clip before them ends.
        waiting_ = delay;
        queue_.push_back({clip, loop, 0});
        return true;
    }
    queue_.push_back({clip, loop, delay});
    return true;
}

void BoneAnimator::Stop() {
    queue_.clear();
    waiting_ = -1;
    EndCurrent();
}

void BoneAnimator::Deliver(const AnimationClip& clip, const ClipEvent& event) {
    const std::string name = clip.name; // handlers may replace the clip
    if (onAnyEvent) onAnyEvent(name, event);
    if (const auto it = eventHandlers_.find(event.name); it != eventHandlers_.end()) {
        // A copy, since a handler may bind another one to the same event and so grow the list.
        const auto handlers = it->second;
        for (const auto& handler : handlers)
            handler(name, event);
    }
    // Listeners may remove themselves (or others) while the event is delivered.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, listener] : listeners_)
        if (listener.first == event.name) ids.push_back(id);
    for (const std::uint64_t id : ids)
        if (const auto it = listeners_.find(id); it != listeners_.end()) {
            // Looked up again and copied: a listener removed by an earlier one is skipped, and one
            // that removes itself stays alive until it returns.
            const EventHandler handler = it->second.second;
            handler(name, event);
        }
}

void BoneAnimator::OnCreate() {
    if (!defaultClip.empty() && !track_.Clip()) Play(defaultClip, defaultLoop);
}

void BoneAnimator::OnUpdate() {
    float dt = GetEngine().GetTime().DeltaTime() * timeScale;
    // Example at speed 1: with dt 0.25, a clip with 0.1 left and a next one delayed by 0.05, the
    // next clip starts and advances by 0.1. The guard bounds frames in which clips without length
    // keep following each other.
    for (int guard = 0; guard < 64 && dt > 0; ++guard) {
        if (!track_.Playing()) {
            if (queue_.empty()) return;
            if (waiting_ > 0) {
                if (dt < waiting_) {
                    waiting_ -= dt;
                    return;
                }
                dt -= waiting_;
            }
            waiting_ = -1;
            // Copied and popped before Begin, whose onStart handler may change the queue.
            const Entry next = queue_.front();
            queue_.pop_front();
            Begin(*next.clip, next.loop);
        }
        const AnimationClip* playing = track_.Clip();
        // With a clip waiting, a looping clip ends at the end of its current pass.
        track_.SetStopAtPassEnd(!queue_.empty());
        const float left = track_.Advance(
            dt, [this](const AnimationClip& clip, const ClipEvent& event) { Deliver(clip, event); },
            [this](const AnimationClip& clip) {
                if (onComplete) onComplete(clip.name);
            });
        // Goes on only if the same clip ended by itself; a handler that replaced, restarted or
        // cleared it has already settled what plays.
        if (track_.Clip() != playing || track_.Playing() || left < 0) return;
        // The clip ended: the queue goes on with the time left over.
        EndCurrent();
        if (queue_.empty()) return;
        waiting_ = queue_.front().delay > 0 ? queue_.front().delay : -1;
        dt = left;
        // With no time left the loop would exit, so an undelayed clip starts here rather than a
        // frame later.
        if (dt <= 0 && waiting_ < 0) {
            const Entry next = queue_.front();
            queue_.pop_front();
            Begin(*next.clip, next.loop);
            return;
        }
    }
}

} // namespace engine

/*
 * Finds clips by name, maps a time to a frame, and steps a playing track through its clip. Advance
 * cuts a time step into passes over the clip and hands each stretch to FireEvents, which needs the
 * events in time order. Handlers may start, rewind or clear the same track, so generation_ is
 * compared afterwards and an outdated step gives up. The track only points at its clip, which must
 * outlive its use.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::Duration() const {
    if (length > 0) return length;
    if (fps > 0 && !frames.empty()) return static_cast<float>(frames.size()) / fps;
    return 0;
}

int AnimationClip::FrameAt(float t) const {
    if (frames.empty()) return 0;
    const float rate = fps > 0 ? fps : static_cast<float>(frames.size()) / std::max(Duration(), 1e-6f);
    // The small addition lifts a time just short of a frame's start: 0.299999 s at 10 fps gives
    // 2.99999, then 3.00009, so frame 3.
    const int frame = static_cast<int>(std::floor(t * rate + 1e-4f));
    return std::clamp(frame, 0, static_cast<int>(frames.size()) - 1);
}

void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name) {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

float ClipLength(const std::vector<AnimationClip>& clips, std::string_view name) {
    const AnimationClip* clip = FindClip(clips, name);
    return clip ? clip->Duration() : 0.0f;
}

void ClipTrack::Start(const AnimationClip* clip, float speed, bool loop) {
    clip_ = clip;
    speed_ = speed;
    loop_ = loop;
    time_ = 0;
    playing_ = clip != nullptr;
    fresh_ = true;
    ++generation_;
}

void ClipTrack::Rewind() {
    time_ = 0;
    fresh_ = true;
    ++generation_;
}

void ClipTrack::Clear() {
    clip_ = nullptr;
    playing_ = false;
    time_ = 0;
    ++generation_;
}

bool ClipTrack::FireEvents(float from, float to, bool inclusive, const EventHandler& onEvent) {
    if (!onEvent) return true;
    const unsigned generation = generation_;
    const AnimationClip* clip = clip_;
    // Frame times add up in floats; an event counts as reached within a small tolerance, and the
    // same tolerance keeps it from firing again on the next step.
    constexpr float eps = 1e-5f;
    for (const ClipEvent& event : clip->events) {
        if (event.time > to + eps) break;
        if (event.time > from + eps || (inclusive && event.time >= from - eps)) {
            onEvent(*clip, event);
            if (generation != generation_) return false;
        }
    }
    return true;
}

float ClipTrack::Advance(float dt, const EventHandler& onEvent, const EndHandler& onEnd) {
    if (!playing_ || !clip_) return -1;
    const unsigned generation = generation_;
    const float length = clip_->Duration();
    const float step = std::max(0.0f, dt * speed_);
    bool inclusive = fresh_;
    // Cleared before any handler runs, so a Start or Rewind made by a handler keeps its own mark.
    fresh_ = false;
    float from = time_;
    float to = time_ + step;
    int wraps = 0;
    while (to >= length - 1e-5f) {
        if (!FireEvents(from, length, inclusive, onEvent)) return -1;
        const AnimationClip& clip = *clip_;
        if (!loop_ || stopAtPassEnd_) {
            // The track is already stopped when onEnd runs, so a handler can start a new clip
            // without it being overwritten here.
            time_ = length;
            playing_ = false;
            // Dividing by the speed gives engine seconds: 0.4 s past the end at speed 2 leaves
            // 0.2.
            const float left = speed_ > 0 ? std::max(0.0f, to - length) / speed_ : 0.0f;
            if (onEnd) onEnd(clip);
            return left;
        }
        if (length <= 0) break; // a looping clip without length stands still
        if (onEnd) onEnd(clip);
        if (generation != generation_) return -1;
        to = std::max(0.0f, to - length);
        from = 0;
        inclusive = true;
        // After 1000 wraps in one step the remaining whole passes are skipped, without events or
        // end calls, to bound the loop.
        if (++wraps > 1000) to = std::fmod(to, length);
    }
    if (length > 0 && !FireEvents(from, to, inclusive, onEvent)) return -1;
    time_ = length > 0 ? to : 0;
    return -1;
}

} // namespace engine

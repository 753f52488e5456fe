#pragma once
// Animation clips as data: a name, a length, looping, and events at times. Frame clips also list
// the sprite names of their frames.

#include "engine/template/FieldDecl.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// @brief A named event at a time of its clip ("shot", "hit"), with optional values.
struct ClipEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("time", &ClipEvent::time)
            .Add("name", &ClipEvent::name)
            .Add("int", &ClipEvent::intValue)
            .Add("float", &ClipEvent::floatValue)
            .Add("string", &ClipEvent::stringValue);
    }
};

/// @brief One clip. Events are kept in time order.
struct AnimationClip {
    std::string name;
    float length = 0; ///< seconds; frame clips of length 0 take frames / fps
    bool loop = false;
    std::vector<ClipEvent> events;
    std::vector<std::string> frames; ///< sprite names, for frame clips
    float fps = 0;

    /// The length in seconds, derived from the frames when not given.
    [[nodiscard]] float Duration() const;
    /// The frame shown at time t (0 for a clip without frames).
    [[nodiscard]] int FrameAt(float t) const;
    void SortEvents();

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("name", &AnimationClip::name)
            .Add("length", &AnimationClip::length)
            .Add("loop", &AnimationClip::loop)
            .Add("events", &AnimationClip::events)
            .Add("frames", &AnimationClip::frames)
            .Add("fps", &AnimationClip::fps);
    }
};

/// The clip of that name in a list, or null.
[[nodiscard]] const AnimationClip* FindClip(const std::vector<AnimationClip>& clips, std::string_view name);
/// The length of the clip of that name in a list (0 when there is none).
[[nodiscard]] float ClipLength(const std::vector<AnimationClip>& clips, std::string_view name);

/// @brief A playing clip: its time and speed, and the events and ends it passes while advancing.
///
/// Events fire when play passes their time: the first advance after a start includes time 0, later
/// ones fire for times after the previous position and up to the new one. A looping clip fires its
/// loop end every time it wraps; a clip that does not loop stops at its end, which fires once, and
/// the time beyond the end is returned so that a queued clip can go on with it.
class ClipTrack {
public:
    using EventHandler = std::function<void(const AnimationClip&, const ClipEvent&)>;
    using EndHandler = std::function<void(const AnimationClip&)>;

    void Start(const AnimationClip* clip, float speed = 1, bool loop = false);
    void Stop() { playing_ = false; }
    void Resume() { playing_ = clip_ != nullptr; }
    void Rewind();
    void Clear();

    /// Advances by dt seconds of engine time (times the speed); returns the time left over after a
    /// non-looping clip ended in this step, in engine seconds, or a negative value while it runs.
    float Advance(float dt, const EventHandler& onEvent, const EndHandler& onEnd);

    [[nodiscard]] const AnimationClip* Clip() const { return clip_; }
    [[nodiscard]] bool Playing() const { return playing_; }
    [[nodiscard]] bool Loop() const { return loop_; }
    [[nodiscard]] float Time() const { return time_; }
    [[nodiscard]] float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    /// A looping clip then ends at the end of its current pass, like one that does not loop.
    void SetStopAtPassEnd(bool stop) { stopAtPassEnd_ = stop; }

private:
    /// False once a handler restarted or cleared the track.
    bool FireEvents(float from, float to, bool inclusive, const EventHandler& onEvent);

    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool fresh_ = false;
    bool stopAtPassEnd_ = false;
    unsigned generation_ = 0; ///< changes on every start, rewind and clear
};

} // namespace engine

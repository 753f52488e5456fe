#pragma once
// The sprite frame animator: clips of sprite names played on the sprite of its object.

#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteRenderer;

/// @brief Plays frame clips on the SpriteRenderer of its object, in scaled time. A clip that loops
/// wraps; one that does not stays on its last frame and reports its completion. The default clip
/// plays when the animator is first shown, when `playAutomatically` is set.
class FrameAnimator : public Component {
public:
    using CompletedHandler = std::function<void(FrameAnimator&, const AnimationClip&)>;
    using EventHandler = std::function<void(FrameAnimator&, const AnimationClip&, const ClipEvent&)>;

    std::vector<AnimationClip> clips;
    std::string defaultClip;
    bool playAutomatically = true;
    /// Multiplies every clip's speed.
    float speed = 1;

    /// Called when a clip that does not loop reaches its end (not copied with the object).
    CompletedHandler onCompleted;
    /// Called for each clip event as play passes it (not copied with the object).
    EventHandler onEvent;

    FrameAnimator() = default;
    FrameAnimator(const FrameAnimator& other)
        : Component(other), clips(other.clips), defaultClip(other.defaultClip),
          playAutomatically(other.playAutomatically), speed(other.speed) {}

    /// Plays the clip from frame 0 unless it is already playing; false for an unknown clip.
    bool Play(std::string_view clip);
    /// Plays the clip from a frame, restarting it even when it plays.
    bool PlayFromFrame(std::string_view clip, int frame);
    /// Plays the default clip from frame 0.
    bool PlayDefault() { return PlayFromFrame(defaultClip, 0); }
    void Stop() { track_.Stop(); }
    /// Back to frame 0 of the current clip (it keeps playing or stays stopped).
    void Rewind();

    [[nodiscard]] bool IsPlaying() const { return track_.Playing(); }
    /// Inline: units ask this several times a frame.
    [[nodiscard]] bool IsPlaying(std::string_view clip) const {
        return track_.Playing() && track_.Clip() && track_.Clip()->name == clip;
    }
    [[nodiscard]] const AnimationClip* CurrentClip() const { return track_.Clip(); }
    [[nodiscard]] int CurrentFrame() const;
    /// The sprite name of the current frame (empty without a clip).
    [[nodiscard]] std::string CurrentSprite() const;
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;
    /// The clip's length in seconds (0 for an unknown clip).
    [[nodiscard]] float ClipLength(std::string_view name) const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("clips", &FrameAnimator::clips)
            .Add("defaultClip", &FrameAnimator::defaultClip)
            .Add("playAutomatically", &FrameAnimator::playAutomatically)
            .Add("speed", &FrameAnimator::speed);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowFrame();

    ClipTrack track_;
    bool autoPlayed_ = false;
    /// The track's handlers, made once per animator (each update hands them on).
    ClipTrack::EventHandler relayEvent_ = [this](const AnimationClip& clip, const ClipEvent& event) {
        if (onEvent) onEvent(*this, clip, event);
    };
    ClipTrack::EndHandler relayEnd_ = [this](const AnimationClip& clip) {
        if (!clip.loop && onCompleted) onCompleted(*this, clip);
    };
};

} // namespace engine

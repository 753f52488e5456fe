#pragma once
// The bone-animation player: named clips on one track, a queue of next clips, user events.

#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// @brief Plays bone clips by name in scaled time. Play replaces the current clip and empties the
/// queue; Queue adds a clip that starts when the current one completes (the end of a clip that does
/// not loop, or the end of the current pass of one that loops), after its delay, carrying on with
/// the time left over. User events are delivered with the name of the clip they belong to.
class BoneAnimator : public Component {
public:
    /// (clip name, event)
    using EventHandler = std::function<void(const std::string&, const ClipEvent&)>;
    /// (clip name)
    using ClipHandler = std::function<void(const std::string&)>;

    std::vector<AnimationClip> clips;
    std::string defaultClip;
    bool defaultLoop = true;
    /// Multiplies the speed of every clip.
    float timeScale = 1;
    /// The mesh colour (tints) and the source materials of the skeleton (an entry may be empty).
    Color color = Color::White();
    std::vector<MaterialPtr> materials;

    BoneAnimator() = default;
    BoneAnimator(const BoneAnimator& other)
        : Component(other), clips(other.clips), defaultClip(other.defaultClip),
          defaultLoop(other.defaultLoop), timeScale(other.timeScale), color(other.color),
          materials(other.materials) {}

    /// Puts `to` in place of the first source material that is `from` (the same material, not
    /// one of the same name); false when the list holds no such entry.
    bool SwapMaterial(const MaterialPtr& from, MaterialPtr to);

    /// Plays the clip now from its start; false (and nothing changes) for an unknown clip.
    bool Play(std::string_view clip, bool loop);
    /// Queues a clip after the current one (or plays it now when nothing plays).
    bool Queue(std::string_view clip, bool loop, float delay = 0);
    /// Stops and empties the track and the queue.
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return track_.Playing(); }
    [[nodiscard]] bool IsPlaying(std::string_view clip) const;
    /// The playing clip's name, empty when none.
    [[nodiscard]] std::string CurrentClip() const;
    [[nodiscard]] float CurrentTime() const { return track_.Time(); }
    /// The speed of the playing clip (on top of timeScale); reset to 1 by every Play.
    void SetClipSpeed(float speed) { track_.SetSpeed(speed); }
    [[nodiscard]] float ClipSpeed() const { return track_.Speed(); }
    [[nodiscard]] bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;
    /// The clip's length in seconds (0 for an unknown clip).
    [[nodiscard]] float ClipLength(std::string_view name) const;
    [[nodiscard]] std::size_t QueuedCount() const { return queue_.size(); }

    /// Binds a handler to a user event by name; every event of that name reaches it (any clip).
    void OnEvent(std::string eventName, EventHandler handler) {
        eventHandlers_[std::move(eventName)].push_back(std::move(handler));
    }
    /// Binds a handler to a user event by name until it is removed; returns its id (never 0).
    std::uint64_t AddEventListener(std::string eventName, EventHandler handler) {
        listeners_[++lastListener_] = {std::move(eventName), std::move(handler)};
        return lastListener_;
    }
    /// Removes a listener added by AddEventListener; nothing for an unknown id.
    void RemoveEventListener(std::uint64_t id) { listeners_.erase(id); }
    /// Every event, whatever its name.
    EventHandler onAnyEvent;
    /// A clip started, completed (every pass of a looping clip) or ended (replaced, stopped or done).
    ClipHandler onStart, onComplete, onEnd;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("clips", &BoneAnimator::clips)
            .Add("defaultClip", &BoneAnimator::defaultClip)
            .Add("defaultLoop", &BoneAnimator::defaultLoop)
            .Add("timeScale", &BoneAnimator::timeScale)
            .Add("color", &BoneAnimator::color)
            .Add("materials", &BoneAnimator::materials);
    }

private:
    struct Entry {
        const AnimationClip* clip;
        bool loop;
        float delay;
    };
    void OnCreate() override;
    void OnUpdate() override;
    void Begin(const AnimationClip& clip, bool loop);
    void EndCurrent();
    void Deliver(const AnimationClip& clip, const ClipEvent& event);

    ClipTrack track_;
    std::deque<Entry> queue_;
    float waiting_ = -1; ///< seconds left before the queue's head starts, while nothing plays
    std::map<std::string, std::vector<EventHandler>, std::less<>> eventHandlers_;
    std::map<std::uint64_t, std::pair<std::string, EventHandler>> listeners_;
    std::uint64_t lastListener_ = 0;
};

} // namespace engine

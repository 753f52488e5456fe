#pragma once
// The runner owns the playing tweens and advances them once per frame.

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

/// @brief Plays top-level tweens. A tween added during an update starts with the next update; a
/// tween appended to a sequence leaves the runner, its sequence drives it from then on.
class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete; // deleted on purpose: tweens point at their runner's frame
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// A float, vector or colour tween through a getter and a setter, playing from the next update.
    template <class T, class Get, class Set>
    std::shared_ptr<ValueTween<T>> To(Get get, Set set, T to, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
        Add(tween);
        return tween;
    }
    /// An empty sequence, playing from the next update.
    [[nodiscard]] SequencePtr NewSequence();
    /// A tween that only waits (with a completion callback it is a delayed call).
    std::shared_ptr<IntervalTween> Delay(float seconds, Tween::Callback callback);

    void Add(TweenPtr tween);

    /// Advances scaled tweens by scaledDt and unscaled ones by unscaledDt, then drops finished ones.
    void Update(float scaledDt, float unscaledDt);

    /// True while a top-level tween with that id is active and not paused.
    [[nodiscard]] bool IsTweening(const TweenId& id) const;
    /// Kills every top-level tween with that id; returns how many.
    int Kill(const TweenId& id, bool complete = false);
    /// Kills every top-level tween of that target; returns how many.
    int KillTarget(const void* target, bool complete = false);
    [[nodiscard]] bool IsTweeningTarget(const void* target) const;
    void KillAll(bool complete = false);
    /// Top-level tweens alive (playing or paused).
    [[nodiscard]] std::size_t Count() const;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);
    template <class Match>
    [[nodiscard]] bool AnyPlaying(Match match) const;

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;
};

} // namespace engine

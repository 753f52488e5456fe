/*
 * Plays top-level tweens from two lists: Add queues into added_, and Update moves that queue into
 * tweens_, advances the tweens there and sweeps out the dead ones. Killing removes nothing from
 * the lists, so between updates they can hold dead or nested tweens, and the queries and kills
 * test for both again.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {

SequencePtr TweenRunner::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

std::shared_ptr<IntervalTween> TweenRunner::Delay(float seconds, Tween::Callback callback) {
    auto tween = std::make_shared<IntervalTween>(seconds);
    tween->OnComplete(std::move(callback));
    Add(tween);
    return tween;
}

void TweenRunner::Add(TweenPtr tween) {
    if (tween) added_.push_back(std::move(tween));
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    const auto alive = [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); };
    // A tween killed or put into a sequence before its first update is dropped here; the sequence
    // holds its own share.
    for (auto& tween : added_)
        if (alive(tween)) tweens_.push_back(std::move(tween));
    added_.clear();
    // Index loop: callbacks may add tweens (they go to added_) or kill any tween.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr tween = tweens_[i];
        if (!alive(tween)) continue;
        tween->Advance(tween->IsUnscaled() ? unscaledDt : scaledDt);
    }
    std::erase_if(tweens_, [&](const TweenPtr& t) { return !alive(t); });
}

template <class Match>
int TweenRunner::KillWhere(Match match, bool complete) {
    int killed = 0;
    const auto kill = [&](std::vector<TweenPtr>& list) {
        // Index loop on a list that completion callbacks may grow.
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Held by value: a completion callback that adds a tween can reallocate added_, and a
            // reference into it would dangle.
            TweenPtr tween = list[i];
            if (match(*tween) && tween->IsActive() && !tween->IsNested()) {
                tween->Kill(complete);
                ++killed;
            }
        }
    };
    // The queue comes second, so a matching tween that a completion callback adds during the first
    // pass is killed too.
    kill(tweens_);
    kill(added_);
    return killed;
}

template <class Match>
bool TweenRunner::AnyPlaying(Match match) const {
    const auto playing = [&](const TweenPtr& t) { return match(*t) && t->IsPlaying() && !t->IsNested(); };
    return std::any_of(tweens_.begin(), tweens_.end(), playing) ||
           std::any_of(added_.begin(), added_.end(), playing);
}

bool TweenRunner::IsTweening(const TweenId& id) const {
    return AnyPlaying([&](const Tween& t) { return t.Id() == id; });
}

bool TweenRunner::IsTweeningTarget(const void* target) const {
    return AnyPlaying([&](const Tween& t) { return t.Target() == target; });
}

// An empty id equals that of tweens that were never given one, so it kills those.
int TweenRunner::Kill(const TweenId& id, bool complete) {
    return KillWhere([&](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenRunner::KillTarget(const void* target, bool complete) {
    return KillWhere([&](const Tween& t) { return t.Target() == target; }, complete);
}

void TweenRunner::KillAll(bool complete) {
    // Works on a copy, so tweens added by completion callbacks are not visited and live on, unlike
    // in KillWhere.
    auto all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    for (auto& tween : all)
        if (tween->IsActive() && !tween->IsNested()) tween->Kill(complete);
    // Killed tweens leave the lists at the end of the next update (this may run inside one).
}

std::size_t TweenRunner::Count() const {
    const auto alive = [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); };
    return std::count_if(tweens_.begin(), tweens_.end(), alive) +
           std::count_if(added_.begin(), added_.end(), alive);
}

} // namespace engine

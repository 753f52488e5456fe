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

bool TweenRunner::IsTweening(const TweenId& id) const {
    const auto match = [&](const TweenPtr& t) { return t->Id() == id && t->IsPlaying() && !t->IsNested(); };
    return std::any_of(tweens_.begin(), tweens_.end(), match) ||
           std::any_of(added_.begin(), added_.end(), match);
}

int TweenRunner::Kill(const TweenId& id, bool complete) {
    int killed = 0;
    const auto kill = [&](std::vector<TweenPtr>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            TweenPtr tween = list[i];
            if (tween->Id() == id && tween->IsActive() && !tween->IsNested()) {
                tween->Kill(complete);
                ++killed;
            }
        }
    };
    kill(tweens_);
    kill(added_);
    return killed;
}

void TweenRunner::KillAll(bool complete) {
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

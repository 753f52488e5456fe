/*
 * Moves a tween's position along its delay and loops and renders the eased value at each step.
 * Advance and Complete work out a target position, GotoOn turns it into a loop number and a time
 * within that loop, and Render applies the result. A Sequence is a tween whose Render moves its
 * children to the matching time. Completion callbacks run from Finish, and completeFired_ keeps a
 * tween that stays at its end from repeating them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

double Tween::TotalDuration() const {
    return TotalOf(LoopDuration());
}

double Tween::TotalOf(double loopLength) const {
    if (loops_ == kInfinite) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: a delay of 0.5 and three loops of 2 give 6.5.
    return delay_ + loopLength * loops_;
}

// Returns the time this tween did not use: at 0.9 of a total of 1, a dt of 0.25 leaves 0.15. An
// inactive tween, or one whose link has ended, hands back all of dt, while a paused one hands back
// 0.
float Tween::Advance(float dt) {
    if (!IsActive()) return dt;
    if (paused_) return 0;
    if (link_ && !link_()) {
        killed_ = true;
        return dt;
    }
    // One reading of the loop length serves the whole step (a sequence sums its children for it).
    const double loopLength = LoopDuration();
    const double total = TotalOf(loopLength);
    double target = position_ + dt;
    float left = 0;
    if (target >= total) {
        left = static_cast<float>(target - total);
        target = total;
    }
    GotoOn(target, true, loopLength, total);
    return left;
}

void Tween::Goto(double position, bool forward) {
    const double loopLength = LoopDuration();
    GotoOn(position, forward, loopLength, TotalOf(loopLength));
}

void Tween::GotoOn(double position, bool forward, double loopLength, double total) {
    position = std::clamp(position, 0.0, total);
    position_ = position;
    if (position < delay_) {
        if (started_) Render(0, 0, 0);
        return;
    }
    if (!started_) {
        started_ = true;
        OnStart();
        loopLength = LoopDuration(); // the start may shape the tween
    }
    // With a delay of 1, three loops of 2 and position 4.5, local is 3.5, loop is 1 and t is 0.75.
    // At position 7 the division gives loop 3, which is turned back into the end of loop 2.
    const double local = position - delay_;
    const bool finite = loops_ != kInfinite;
    int loop = 0;
    double t = 1;
    if (loopLength <= 0) {
        loop = finite ? loops_ - 1 : 0;
    } else {
        const double whole = std::floor(local / loopLength);
        // The cap keeps the cast to int in range after very many short loops; t still uses the
        // uncapped count.
        loop = whole > 1e9 ? 1000000000 : static_cast<int>(whole);
        t = (local - whole * loopLength) / loopLength;
        if (finite && loop >= loops_) {
            loop = loops_ - 1;
            t = 1;
        }
    }
    float raw = static_cast<float>(t);
    if (!Forward(loop)) raw = 1.0f - raw;
    Render(Evaluate(ease_, raw), raw, loop);

    // Moving below the end arms the callback again; arriving at the end while running backward
    // does not fire it.
    if (position < total) {
        completeFired_ = false;
    } else if (forward && !completeFired_) {
        Finish();
    }
}

void Tween::Finish() {
    completeFired_ = true;
    // A child is not marked complete here, as its sequence may take it back or run it again in a
    // later loop.
    if (!parent_) complete_ = true;
    if (onComplete_) {
        // The callback may start new tweens or kill this one; keep it alive while it runs.
        auto callback = onComplete_;
        callback();
    }
}

void Tween::Complete() {
    if (!IsActive()) return;
    if (loops_ == kInfinite) {
        const double loopLength = LoopDuration();
        const double local = std::max(0.0, position_ - delay_);
        const double loopEnd = loopLength > 0 ? (std::floor(local / loopLength) + 1) * loopLength : 0;
        // Stops just short of the loop's end, since exactly on it GotoOn would show the next loop.
        // With loops of 2, no delay and position 3, the target is just under 4. The total is
        // infinite and never reached, so Finish is called separately.
        Goto(delay_ + loopEnd - 1e-9, true);
        if (!completeFired_) Finish();
        complete_ = true;
        return;
    }
    Goto(TotalDuration(), true);
    complete_ = true;
}

void Tween::Kill(bool complete) {
    if (complete) Complete();
    killed_ = true;
}

void Tween::Rewind() {
    // started_ stays true, so OnStart does not run again on the next pass.
    if (started_) Render(0, 0, 0);
    position_ = 0;
    completeFired_ = false;
}

// --- Sequence ------------------------------------------------------------------------------------

void Sequence::Add(double start, TweenPtr tween) {
    assert(tween && !tween->parent_ && "a tween can sit in one sequence only");
    // A sequence inside itself would make LoopDuration recurse without end.
    if (!tween || tween.get() == this) return;
    if (tween->loops_ == kInfinite) tween->loops_ = 1; // an endless child would never hand time on
    tween->parent_ = this;
    children_.push_back({start, std::move(tween)});
}

float Sequence::LoopDuration() const {
    double end = 0;
    for (const Child& child : children_) {
        const Tween& t = *child.tween;
        // A child made endless after it joined counts one loop.
        const double span =
            t.loops_ == kInfinite ? t.delay_ + static_cast<double>(t.LoopDuration()) : t.TotalDuration();
        end = std::max(end, child.start + span);
    }
    return static_cast<float>(end);
}

Sequence& Sequence::Append(TweenPtr tween) {
    // Read before Add, which can lengthen the sequence. Join reuses this start: after appending 2
    // s and then 1 s, a joined tween starts at 2.
    lastStart_ = LoopDuration();
    Add(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Add(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween) {
    Add(std::max(0.0f, at), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(std::make_shared<IntervalTween>(seconds));
}

Sequence& Sequence::AppendCallback(Callback callback) {
    // A tween of zero length is at its end as soon as the sequence reaches its start, so its
    // completion serves as the callback.
    auto call = std::make_shared<IntervalTween>(0.0f);
    call->OnComplete(std::move(callback));
    return Append(std::move(call));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    auto call = std::make_shared<IntervalTween>(0.0f);
    call->OnComplete(std::move(callback));
    return Insert(at, std::move(call));
}

void Sequence::MoveChildren(double local, bool forward) {
    const auto visit = [&](Child& child) {
        Tween& tween = *child.tween;
        if (!tween.IsActive() || (tween.link_ && !tween.link_())) return;
        // Forward, a child is reached once the position passes its start; backward, every child
        // that has moved must be taken back.
        if (forward ? local < child.start : (tween.position_ <= 0 && !tween.started_)) return;
        tween.Goto(std::clamp(local - child.start, 0.0, tween.TotalDuration()), forward);
    };
    if (forward) {
        for (std::size_t i = 0; i < children_.size(); ++i)
            visit(children_[i]);
    } else {
        // Going back in reverse order lets the child added first write last when several change
        // the same value.
        for (std::size_t i = children_.size(); i-- > 0;)
            visit(children_[i]);
    }
}

void Sequence::Render(float eased, float, int loop) {
    if (renderedOnce_ && loop > renderedLoop_) {
        // Finish every loop passed in this step before entering the new one, so callbacks and end
        // values of the loops crossed are not skipped.
        const int from = std::max(renderedLoop_, loop - 1000);
        for (int l = from; l < loop; ++l) {
            const bool forward = Forward(l);
            MoveChildren(forward ? LoopDuration() : 0.0, forward);
            if (Loops() == kInfinite || l + 1 < Loops()) {
                if (loopType_ == LoopType::Restart) {
                    for (std::size_t i = children_.size(); i-- > 0;)
                        children_[i].tween->Rewind();
                } else {
                    for (auto& child : children_)
                        child.tween->completeFired_ = false;
                }
            }
        }
    }
    renderedLoop_ = loop;
    renderedOnce_ = true;
    // The sequence's own ease bends its children's time: an eased value of 0.5 in a 4 s loop puts
    // them at 2 s.
    MoveChildren(static_cast<double>(eased) * LoopDuration(), Forward(loop));
}

void Sequence::Rewind() {
    for (std::size_t i = children_.size(); i-- > 0;)
        children_[i].tween->Rewind();
    renderedLoop_ = 0;
    // With this false, the next Render takes its loop as the first and does not play out earlier
    // ones.
    renderedOnce_ = false;
    position_ = 0;
    completeFired_ = false;
}

} // namespace engine

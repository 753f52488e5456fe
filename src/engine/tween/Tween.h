#pragma once
// Tweens: timed changes of a value with easing, delay, loops and callbacks, and sequences of them.
//
// Every tween has one timeline: its start delay, then its loops. Moving a tween means going to a
// position on that timeline (Goto); advancing by a frame's time is a Goto to the old position plus the
// step, and what is left beyond the end is handed back to the caller. A sequence places its children
// at fixed start times on its own timeline, so time that overruns one child is never lost: it is
// already the next child's time.

#include "engine/tween/Ease.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoopType { Restart, Yoyo };

class Sequence;

/// @brief Identifier of a tween, for the by-id queries and kills; an integer or a name.
struct TweenId {
    TweenId() = default;
    TweenId(long long number) : text(std::to_string(number)) {}
    TweenId(std::string name) : text(std::move(name)) {}
    TweenId(const char* name) : text(name) {}
    [[nodiscard]] bool Empty() const { return text.empty(); }
    bool operator==(const TweenId&) const = default;
    std::string text;
};

/// @brief Base of every tween and sequence. Setters return the tween for chaining.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfinite = -1;

    virtual ~Tween() = default;
    Tween() = default;
    Tween(const Tween&) = delete; // deleted on purpose: a tween is owned by its runner or sequence
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        return *this;
    }
    /// count loops (kInfinite for endless); yoyo plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart) {
        loops_ = count == 0 ? 1 : count;
        loopType_ = type;
        return *this;
    }
    Tween& SetId(TweenId id) {
        id_ = std::move(id);
        return *this;
    }
    /// Unscaled tweens follow real frame time, not the time scale.
    Tween& SetUpdate(bool unscaled) {
        unscaled_ = unscaled;
        return *this;
    }
    /// What the tween animates, for kills by target (the object of a transform tween).
    Tween& SetTarget(const void* target) {
        target_ = target;
        return *this;
    }
    Tween& OnComplete(Callback callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    /// The tween kills itself (without completing) once alive() answers false, before it touches
    /// its target again. Transform and widget tweens link themselves to their object.
    Tween& SetLink(std::function<bool()> alive) {
        link_ = std::move(alive);
        return *this;
    }

    [[nodiscard]] Ease GetEase() const { return ease_; }
    [[nodiscard]] float Delay() const { return delay_; }
    [[nodiscard]] int Loops() const { return loops_; }
    [[nodiscard]] const TweenId& Id() const { return id_; }
    [[nodiscard]] const void* Target() const { return target_; }
    [[nodiscard]] bool IsUnscaled() const { return unscaled_; }
    /// Length of one loop, without delay.
    [[nodiscard]] virtual float LoopDuration() const = 0;
    /// Delay plus every loop; infinity for endless loops.
    [[nodiscard]] double TotalDuration() const;
    [[nodiscard]] double Position() const { return position_; }

    /// Alive: neither killed nor completed.
    [[nodiscard]] bool IsActive() const { return !killed_ && !complete_; }
    [[nodiscard]] bool IsPlaying() const { return IsActive() && !paused_; }
    [[nodiscard]] bool IsComplete() const { return complete_; }
    [[nodiscard]] bool IsNested() const { return parent_ != nullptr; }

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    /// Stops the tween. With complete, it first jumps to its end (end values, completion callback;
    /// an endless tween jumps to the end of its current loop).
    void Kill(bool complete = false);
    /// Jumps to the end and completes.
    void Complete();

    /// Advances by dt seconds of its own clock and returns the time left beyond its end (0 while it
    /// still runs). A paused or finished tween returns dt untouched when finished, 0 when paused.
    float Advance(float dt);
    /// Goes to a position on the full timeline (delay included), rendering the state there. Only a
    /// forward move that reaches the end fires the completion callback.
    void Goto(double position, bool forward = true);

protected:
    /// Captures start values; called once, when the delay has passed for the first time.
    virtual void OnStart() {}
    /// Renders the state at eased progress `eased` of one loop (raw progress `t`); loop counts the
    /// loops played before this one.
    virtual void Render(float eased, float t, int loop) = 0;
    /// Goes back to the state before the first loop, without callbacks (sequence restarts).
    virtual void Rewind();
    [[nodiscard]] bool Started() const { return started_; }
    [[nodiscard]] bool Forward(int loop) const { return loopType_ != LoopType::Yoyo || loop % 2 == 0; }

private:
    friend class Sequence;
    friend class TweenRunner;
    void Finish();
    /// TotalDuration for a loop of that length.
    [[nodiscard]] double TotalOf(double loopLength) const;
    /// Goto with the loop length and total already read.
    void GotoOn(double position, bool forward, double loopLength, double total);

    Ease ease_ = Ease::Default;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenId id_;
    const void* target_ = nullptr;
    bool unscaled_ = false;
    Callback onComplete_;
    std::function<bool()> link_;

    double position_ = 0;
    bool started_ = false;
    bool completeFired_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    Sequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

/// @brief A tween of a value of type T through a getter and a setter. T needs +, - and * float.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T to, float duration)
        : get_(std::move(get)), set_(std::move(set)), to_(to), duration_(duration > 0 ? duration : 0) {}

    /// Starts from this value instead of the one read when the tween starts.
    ValueTween& From(T from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }
    /// The end value is an offset from the start value.
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }

    [[nodiscard]] float LoopDuration() const override { return duration_; }
    [[nodiscard]] const T& StartValue() const { return from_; }
    [[nodiscard]] const T& EndValue() const { return end_; }

protected:
    void OnStart() override {
        if (!hasFrom_) from_ = get_();
        end_ = relative_ ? from_ + to_ : to_;
    }
    void Render(float eased, float, int) override { set_(from_ + (end_ - from_) * eased); }

    Getter get_;
    Setter set_;
    T from_{};
    T to_{};
    T end_{};
    float duration_ = 0;
    bool hasFrom_ = false;
    bool relative_ = false;
};

/// @brief Waits, or calls a callback at its end (zero length).
class IntervalTween final : public Tween {
public:
    explicit IntervalTween(float duration) : duration_(duration > 0 ? duration : 0) {}
    [[nodiscard]] float LoopDuration() const override { return duration_; }

protected:
    void Render(float, float, int) override {}

private:
    float duration_;
};

/// @brief Children at start times on one timeline: Append puts a child after everything so far,
/// Join beside the last appended child, Insert at a given time.
class Sequence final : public Tween {
public:
    Sequence() { SetEase(Ease::Linear); }
    /// Children are taken by reference for chaining (`Append(t->SetEase(...))`); every tween is
    /// made shared, and the sequence shares it from then on.
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float at, Tween& tween) { return Insert(at, tween.shared_from_this()); }
    Sequence& Append(TweenPtr tween);
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

    /// The end of the last child; children's settings changed after they joined count too.
    [[nodiscard]] float LoopDuration() const override;
    [[nodiscard]] std::size_t Size() const { return children_.size(); }

protected:
    void Render(float eased, float t, int loop) override;
    void Rewind() override;

private:
    struct Child {
        double start;
        TweenPtr tween;
    };
    void Add(double start, TweenPtr tween);
    void MoveChildren(double local, bool forward);

    std::vector<Child> children_;
    double lastStart_ = 0;
    int renderedLoop_ = 0;
    bool renderedOnce_ = false;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace engine

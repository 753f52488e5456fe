#pragma once
// Resumable routines on C++20 coroutines. A routine is a member coroutine of a
// component that returns Routine and waits with co_await:
//
//     engine::Routine Blink() {
//         while (true) {
//             co_await engine::WaitSeconds(0.5f);
//             Toggle();
//         }
//     }
//     ...
//     StartRoutine(Blink());
//
// The engine resumes it from the frame loop; it belongs to its component and
// ends when the component is destroyed or its object is deactivated.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Engine;
class Component;
class AsyncOperation;
class RoutineHandle;

enum class RoutineState { Running, Succeeded, Failed, Aborted };

namespace detail {

struct RoutineRecord;
struct AsyncState;

/// What a suspended routine waits for.
struct Wait {
    enum Kind { None, NextFrame, EndOfFrame, ScaledUntil, RealUntil, Condition, Operation, Other };
    Kind kind = None;
    std::int64_t frame = 0;          ///< frame in which the wait began
    double until = 0;                ///< ScaledUntil / RealUntil deadline
    std::function<bool()> condition; ///< Condition: resume when true
    std::shared_ptr<const AsyncState> operation;
    std::shared_ptr<RoutineRecord> other;
};

} // namespace detail

/// @brief The return type of a routine coroutine. It owns the coroutine until it
/// is started (Component::StartRoutine); an unstarted Routine destroys it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::Wait wait;
        detail::RoutineRecord* record = nullptr;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete; // deleted on purpose: one owner per coroutine
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// `co_await SubRoutine()` starts it for the same owner and waits for its end.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

    [[nodiscard]] Handle Release() noexcept { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
struct RoutineRecord {
    Routine::Handle coroutine;
    Engine* engine = nullptr;
    Component* owner = nullptr; ///< null for routines the engine itself runs
    RoutineState state = RoutineState::Running;
    bool running = false;    ///< inside resume()
    bool abortAsked = false; ///< stop requested while running
    std::uint64_t lastPhase = 0;
};
} // namespace detail

/// @brief Refers to a started routine; stays valid (and reports the final state)
/// after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}

    [[nodiscard]] RoutineState State() const { return record_ ? record_->state : RoutineState::Aborted; }
    [[nodiscard]] bool Running() const { return record_ && record_->state == RoutineState::Running; }
    [[nodiscard]] bool Empty() const { return !record_; }
    /// Stops the routine (a no-op once it ended).
    void Stop() const;

    /// `co_await handle` waits until that routine ends.
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
    [[nodiscard]] const std::shared_ptr<detail::RoutineRecord>& Record() const { return record_; }

private:
    std::shared_ptr<detail::RoutineRecord> record_;
};

/// Waits for the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the end of the current frame (after every late update).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits scaled seconds (stands still while the time scale is 0).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits real seconds: ignores the time scale and counts through a suspension.
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the condition holds; checked once per frame, not before the next one.
/// A condition that captures owning values (shared pointers) is awaited as a named
/// object: GCC 12 destroys the temporaries of a co_await expression twice.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Waits while the condition holds.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

} // namespace engine

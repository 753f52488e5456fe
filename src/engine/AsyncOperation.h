#pragma once
// An operation that finishes over several frames (a scene load, a request):
// progress, completion, and activation that the caller can hold back.

#include "engine/Routine.h"

#include <memory>

namespace engine {

namespace detail {
struct AsyncState {
    float progress = 0;
    bool done = false;
    bool failed = false;
    bool allowActivation = true;
};
} // namespace detail

/// @brief Shared view of one asynchronous operation. Copies see the same state.
class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<detail::AsyncState>()) {}

    [[nodiscard]] float Progress() const { return state_->progress; }
    [[nodiscard]] bool Done() const { return state_->done; }
    [[nodiscard]] bool Failed() const { return state_->failed; }
    /// While false, a scene load stops at progress 0.9 and does not activate.
    [[nodiscard]] bool AllowActivation() const { return state_->allowActivation; }
    void SetAllowActivation(bool allow) { state_->allowActivation = allow; }

    /// For the code that runs the operation.
    void SetProgress(float progress) { state_->progress = progress; }
    void Finish(bool failed = false) {
        state_->progress = 1;
        state_->done = true;
        state_->failed = failed;
    }

    /// `co_await operation` waits until it is done.
    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

    friend bool operator==(const AsyncOperation&, const AsyncOperation&) = default;

private:
    std::shared_ptr<detail::AsyncState> state_;
};

} // namespace engine

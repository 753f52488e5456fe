/*
 * Suspends and resumes routines on behalf of the engine. Each await_suspend writes a Wait into the
 * coroutine's promise; StepRoutines polls those with Ready and hands due routines to Resume, which
 * runs them to their next suspension. Finish and Abort set the final state, then Unlink destroys
 * the coroutine and WakeWaitersOf resumes whoever awaited it. The promise's record pointer ties
 * the two sides together, so a routine must be launched through Start.
 */
#include "engine/Routine.h"

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

Engine& Engine::Of(Routine::Handle h) {
    return *h.promise().record->engine;
}

namespace {
detail::Wait& WaitOf(Routine::Handle h) {
    return h.promise().wait;
}
} // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& w = WaitOf(h);
    w.kind = detail::Wait::NextFrame;
    // Ready compares this stamp with the current frame count, so the wait cannot end in the frame
    // it began.
    w.frame = Engine::Of(h).GetTime().FrameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    auto& w = WaitOf(h);
    Engine& engine = Engine::Of(h);
    w.kind = detail::Wait::EndOfFrame;
    w.frame = engine.GetTime().FrameCount();
    // Without this flag StepRoutines skips the end-of-frame pass altogether.
    engine.endOfFrameWaits_ = true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& w = WaitOf(h);
    Time& time = Engine::Of(h).GetTime();
    w.kind = detail::Wait::ScaledUntil;
    w.frame = time.FrameCount();
    // The deadline is fixed here: at scaled time 10, a wait of 0.5 is due at 10.5.
    w.until = time.Now() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    auto& w = WaitOf(h);
    Time& time = Engine::Of(h).GetTime();
    w.kind = detail::Wait::RealUntil;
    w.frame = time.FrameCount();
    w.until = time.Realtime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& w = WaitOf(h);
    w.kind = detail::Wait::Condition;
    w.frame = Engine::Of(h).GetTime().FrameCount();
    // The condition moves into the promise, so a WaitUntil object serves one wait.
    w.condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    auto& w = WaitOf(h);
    w.kind = detail::Wait::Condition;
    w.frame = Engine::Of(h).GetTime().FrameCount();
    // Stored negated, so Ready handles both condition waits with one kind.
    w.condition = [c = std::move(condition)] { return !c(); };
}

void AsyncOperation::await_suspend(Routine::Handle h) const {
    auto& w = WaitOf(h);
    w.kind = detail::Wait::Operation;
    w.frame = Engine::Of(h).GetTime().FrameCount();
    w.operation = state_;
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    auto& w = WaitOf(h);
    w.kind = detail::Wait::Other;
    w.frame = Engine::Of(h).GetTime().FrameCount();
    // Sharing the record keeps its final state readable after the engine has dropped it from
    // routines_.
    w.other = record_;
}

void RoutineHandle::Stop() const {
    if (record_ && record_->engine && record_->state == RoutineState::Running)
        record_->engine->Abort(*record_);
}

void Routine::await_suspend(Handle awaiting) {
    Engine& engine = Engine::Of(awaiting);
    // The sub-routine runs to its first wait inside this call, before the awaiting routine's own
    // wait is written. If it ends right there, WakeWaitersOf finds no waiter, and Ready later sees
    // the ended record.
    const RoutineHandle sub = engine.Start(awaiting.promise().record->owner, std::move(*this));
    auto& w = WaitOf(awaiting);
    w.kind = detail::Wait::Other;
    w.frame = engine.GetTime().FrameCount();
    w.other = sub.Record();
    // A sub-routine that already ended is picked up at the next routine step.
}

// --- the engine's side --------------------------------------------------------------------

RoutineHandle Engine::Start(Component* owner, Routine routine) {
    // Ownership of the coroutine passes from the Routine object to the record; from here on Unlink
    // destroys it.
    const Routine::Handle h = routine.Release();
    if (!h) return {};
    auto record = std::make_shared<detail::RoutineRecord>();
    record->coroutine = h;
    record->engine = this;
    record->owner = owner;
    // Must be set before the first Resume, because every await_suspend reaches the engine through
    // it.
    h.promise().record = record.get();
    routines_.push_back(record);
    if (owner) owner->routines_.push_back(record);
    Resume(record); // runs to its first wait, like a plain call
    return RoutineHandle(record);
}

void Engine::Resume(std::shared_ptr<detail::RoutineRecord> alive) {
    detail::RoutineRecord& record = *alive; // `alive` keeps it while it runs
    record.running = true;
    // Marks the routine as served in this pass, so one woken early by WakeWaitersOf is not stepped
    // again when the loop reaches it.
    record.lastPhase = phase_;
    // Cleared before resuming; clearing afterwards would erase the wait the coroutine has just
    // written.
    record.coroutine.promise().wait = {};
    record.coroutine.resume();
    record.running = false;
    // Tested before done(), so a routine that stopped itself ends as Aborted even if it then ran
    // to its end. running is already false here, otherwise Abort would only defer again.
    if (record.abortAsked) {
        Abort(record);
    } else if (record.coroutine.done()) {
        Finish(record);
    }
}

void Engine::Unlink(detail::RoutineRecord& record) {
    // Destroying the coroutine also destroys its locals. It must be suspended at this point, which
    // is why Abort defers while running is set.
    if (record.coroutine) {
        record.coroutine.destroy();
        record.coroutine = nullptr;
    }
    if (Component* owner = record.owner) {
        record.owner = nullptr;
        std::erase_if(owner->routines_, [&](const auto& r) { return r.get() == &record; });
    }
}

void Engine::Finish(detail::RoutineRecord& record) {
    // Copied out first, because the promise goes away with the coroutine in Unlink.
    const std::exception_ptr error = record.coroutine.promise().error;
    record.state = error ? RoutineState::Failed : RoutineState::Succeeded;
    if (error) {
        try {
            // Errors stop here as log entries: a routine awaiting this one resumes normally and
            // can learn of the failure only from the state.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            platform::Log::Write(platform::LogType::Exception, std::string("routine: ") + e.what());
        } catch (...) {
            platform::Log::Write(platform::LogType::Exception, "routine: unknown exception");
        }
    }
    Unlink(record);
    WakeWaitersOf(record);
}

void Engine::Abort(detail::RoutineRecord& record) {
    if (record.state != RoutineState::Running) return;
    if (record.running) { // stopped from inside itself: end it once it suspends
        record.abortAsked = true;
        return;
    }
    record.state = RoutineState::Aborted;
    Unlink(record);
    WakeWaitersOf(record);
}

void Engine::WakeWaitersOf(const detail::RoutineRecord& record) {
    if (tearingDown_) return;
    // Resumed waiters may start routines and grow routines_, which would invalidate a loop over
    // it. The copy also keeps each record alive, and the state is rechecked because an earlier
    // waiter may have ended a later one.
    const auto snapshot = routines_;
    for (const auto& r : snapshot) {
        if (r->state != RoutineState::Running || r->running || !r->coroutine) continue;
        const auto& w = r->coroutine.promise().wait;
        if (w.kind == detail::Wait::Other && w.other.get() == &record) Resume(r);
    }
}

bool Engine::Ready(const detail::Wait& w, bool endOfFrame) const {
    constexpr double kEpsilon = 1e-6;
    if (endOfFrame) return w.kind == detail::Wait::EndOfFrame;
    switch (w.kind) {
    case detail::Wait::None:
    case detail::Wait::NextFrame:
        return w.frame < time_.FrameCount();
    case detail::Wait::EndOfFrame:
        return false;
    case detail::Wait::ScaledUntil:
        // The tolerance absorbs rounding in the clock: with until at 10.5, a time of 10.4999995
        // already counts.
        return time_.Now() + kEpsilon >= w.until;
    case detail::Wait::RealUntil:
        return time_.Realtime() + kEpsilon >= w.until;
    case detail::Wait::Condition:
        // The frame test comes first, so the condition is not called in the frame the wait began.
        return w.frame < time_.FrameCount() && w.condition && w.condition();
    case detail::Wait::Operation:
        return !w.operation || w.operation->done;
    case detail::Wait::Other:
        // Any end releases the waiter, including failure and abort.
        return !w.other || w.other->state != RoutineState::Running;
    }
    return true;
}

void Engine::StepRoutines(bool endOfFrame) {
    ++phase_;
    // The end-of-frame pass resumes only routines that wait for it, and most frames have none.
    const bool run = !endOfFrame || std::exchange(endOfFrameWaits_, false);
    // Fixing the count leaves routines started during the pass for the next one: with three
    // routines, a fourth added by the second is not visited.
    const std::size_t n = run ? routines_.size() : 0;
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        const detail::RoutineRecord& record = *routines_[i];
        if (record.state != RoutineState::Running || record.running || record.lastPhase == phase_) continue;
        if (!Ready(record.coroutine.promise().wait, endOfFrame)) continue;
        Resume(routines_[i]); // a copy of the pointer keeps it alive while it runs
    }
    // Ended records are removed only after the loop, so indices do not shift while it runs.
    std::erase_if(routines_, [](const auto& r) { return r->state != RoutineState::Running; });
}

} // namespace engine

/*
 * Turns a component's requests to be enabled, destroyed, timed or run as a routine into calls on
 * its Engine, which keeps the shared lists. The component's own flags decide whether a request
 * goes through; once destroying_ is set, new timers and routines are refused. Methods called by
 * name are found in the type's method table.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "platform/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
Engine& Component::GetEngine() const {
    return owner_->GetEngine();
}
const std::string& Component::Name() const {
    return owner_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new value is already stored, so a component without an owner still remembers it; only
    // showing and hiding are skipped.
    if (destroying_ || !owner_) return;
    Engine& engine = GetEngine();
    if (enabled) {
        // Checking shown_ on both paths keeps Show and Hide paired.
        if (owner_->ActiveInHierarchy() && created_ && !shown_) engine.Show(*this);
    } else if (shown_) {
        engine.Hide(*this, false); // a disabled component keeps its routines
    }
}

void Component::Destroy() {
    if (destroying_) return;
    // Set before queueing, so that repeated calls queue the component once.
    destroying_ = true;
    GetEngine().QueueDestroy(*this);
}

void Component::OnUpdate() {
    hasUpdate_ = false; // not overridden: leave the per-frame list for good
    Engine& engine = GetEngine();
    if (updateIndex_ >= 0) {
        // The slot is emptied, not erased, because erasing would shift later entries and make the
        // updateIndex_ of their components wrong. The hole is counted in updateHoles_.
        engine.updaters_[static_cast<std::size_t>(updateIndex_)] = nullptr;
        updateIndex_ = -1;
        ++engine.updateHoles_;
    }
}

void Component::OnLateUpdate() {
    hasLateUpdate_ = false;
    Engine& engine = GetEngine();
    if (lateIndex_ >= 0) {
        engine.lateUpdaters_[static_cast<std::size_t>(lateIndex_)] = nullptr;
        lateIndex_ = -1;
        ++engine.lateHoles_;
    }
}

TimerHandle Component::CallLater(std::string_view method, float delay) {
    const auto* invoke = type_->methods.Find(method);
    if (!invoke) {
        platform::Log::Error("CallLater: " + type_->name + " has no method \"" + std::string(method) + "\"");
        return {};
    }
    // The method name also becomes the timer's name, so CancelCalls(method) finds it. The method
    // runs with an empty argument.
    return CallLater(method, delay, [this, invoke] { (*invoke)(*this, {}); });
}

TimerHandle Component::CallRepeating(std::string_view method, float delay, float interval) {
    const auto* invoke = type_->methods.Find(method);
    if (!invoke) {
        platform::Log::Error("CallRepeating: " + type_->name + " has no method \"" + std::string(method) +
                             "\"");
        return {};
    }
    return CallRepeating(method, delay, interval, [this, invoke] { (*invoke)(*this, {}); });
}

TimerHandle Component::CallLater(std::string_view name, float delay, std::function<void()> fn) {
    if (destroying_) return {};
    Engine& engine = GetEngine();
    // The 0 is the repeat interval of a single call, which is why CallRepeating refuses intervals
    // of 0 or less.
    return engine.timers_.Add(this, name, engine.time_.Now() + delay, 0, std::move(fn));
}

TimerHandle Component::CallRepeating(std::string_view name, float delay, float interval,
                                     std::function<void()> fn) {
    if (interval <= 0) {
        platform::Log::Error("CallRepeating: the interval of \"" + std::string(name) + "\" must be above 0");
        return {};
    }
    if (destroying_) return {};
    Engine& engine = GetEngine();
    return engine.timers_.Add(this, name, engine.time_.Now() + delay, interval, std::move(fn));
}

void Component::CancelCalls() {
    // A null name selects all of this component's timers; the overload below limits it to one
    // name.
    GetEngine().timers_.CancelOwned(*this, nullptr);
}
void Component::CancelCalls(std::string_view name) {
    GetEngine().timers_.CancelOwned(*this, &name);
}

bool Component::CancelCall(TimerHandle timer) {
    Timers& timers = GetEngine().timers_;
    // Only timers listed by this component can be cancelled here; a handle from another component
    // returns false.
    if (std::find(timers_.begin(), timers_.end(), timer.slot) == timers_.end()) return false;
    return timers.Cancel(timer);
}

bool Component::IsCallPending() const {
    return GetEngine().timers_.Pending(*this, nullptr);
}
bool Component::IsCallPending(std::string_view name) const {
    return GetEngine().timers_.Pending(*this, &name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroying_ || !owner_->ActiveInHierarchy()) {
        platform::Log::Warning("StartRoutine: " + type_->name + " on \"" + Name() +
                               "\" is not active; the routine does not start");
        return {};
    }
    return GetEngine().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Iterates over a copy, so the loop stays valid if Abort removes records from routines_.
    const auto running = routines_;
    for (const auto& record : running)
        GetEngine().Abort(*record);
}

// False means either an unknown name, which is not logged, or an argument of the wrong type, which
// is.
bool Component::CallMethod(std::string_view name, const std::any& argument) {
    const auto* invoke = type_->methods.Find(name);
    if (!invoke) return false;
    if ((*invoke)(*this, argument)) return true;
    platform::Log::Warning("CallMethod: the argument does not fit " + type_->name + "." + std::string(name));
    return false;
}

} // namespace engine

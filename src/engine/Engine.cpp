/*
 * Runs the frame loop and moves components through their lifecycle: created, shown, started,
 * updated, hidden, destroyed. Each frame starts queued components, runs updates, timers, scenes
 * and routines in a fixed order, and leaves destruction and list clean-up to its end. Hooks can
 * change the tree while it is being walked, so the code works from handles, snapshots and lists
 * with null holes instead of erasing in place. Instantiate copies a tree in two passes, objects
 * first and components second, so that handles inside the copy can point to the copied parts.
 */
#include "engine/Engine.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <thread>
#include <vector>

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
/// Live engines in order of creation; the newest is the current one.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> live;
    return live;
}
} // namespace

namespace {

// Takes a null component too: a hook that unregistered itself before throwing has already left a
// null in its update list.
void LogHookFailure(const char* hook, const Component* c, const char* what) {
    std::string text =
        std::string(hook) + " of " + (c ? c->Type().name + " on \"" + c->Name() + "\"" : "a component");
    platform::Log::Write(platform::LogType::Exception, text + ": " + what);
}

} // namespace

// Logs an exception from a hook and swallows it, so one failing component does not end the frame
// or cut a lifecycle step short. State set before the call therefore stands even when the hook
// throws.
template <class Fn>
void Engine::Guarded(const char* hook, Component& c, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogHookFailure(hook, &c, e.what());
    } catch (...) {
        LogHookFailure(hook, &c, "unknown exception");
    }
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), resources_(options_.resourceRoot) {
    time_.SetFrameStep(options_.frameStep);
    application_.SetFacts(options_.facts);
    scenes_ = std::make_unique<SceneManager>(*this);
    // Settings are saved after the broadcast so that changes made by the quit hooks are stored
    // too.
    quitHook_ = application_.onQuit.Connect([this] {
        Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
        SaveSettings();
    });
    LiveEngines().push_back(this);
    current_ = this;
    lastWall_ = std::chrono::steady_clock::now();
}

Engine::~Engine() {
    // Must come first: from here on QueueDestroy ignores requests, as no later frame will flush
    // the queue.
    tearingDown_ = true;
    scenes_->DestroyAll();
    // Walks a copy of the list, so an Abort that changes routines_ cannot disturb the loop.
    for (const auto& record : std::vector(routines_))
        Abort(*record);
    routines_.clear();
    timers_.Clear();
    while (!services_.empty())
        services_.pop_back(); // newest first
    std::erase(LiveEngines(), this);
    // The newest engine still alive becomes current again, or none when this was the last.
    current_ = LiveEngines().empty() ? nullptr : LiveEngines().back();
}

Engine& Engine::Current() {
    assert(current_ && "no engine exists");
    return *current_;
}

// --- frame loop -------------------------------------------------------------------------

void Engine::Frame() {
    RunFrame(time_.FrameStep());
}

// Zero or a negative length falls back to the normal frame step.
void Engine::LongFrame(float seconds) {
    RunFrame(seconds > 0 ? seconds : time_.FrameStep());
}

void Engine::RunFrame(float step) {
    assert(!inFrame_ && "Frame() called from inside a frame");
    inFrame_ = true;
    struct FrameScope { // also when a builder or a frame hook throws out of the frame
        bool& flag;
        ~FrameScope() { flag = false; }
    } scope{inFrame_};
    // Without realTime the elapsed time equals the step, so simulated time does not depend on how
    // fast the machine runs.
    double realElapsed = step;
    if (options_.realTime) {
        const auto now = std::chrono::steady_clock::now();
        realElapsed = std::chrono::duration<double>(now - lastWall_).count();
        lastWall_ = now;
    }
    time_.BeginFrame(step, realElapsed);
    timers_.BeginFrame();
    input_.BeginFrame(time_.FrameCount());

    // Starting comes before the updates, so a component gets OnStart and its first OnUpdate in the
    // same frame.
    RunStartStep();
    hooks_[static_cast<int>(FramePhase::BeforeUpdate)].Emit();
    RunUpdates();
    hooks_[static_cast<int>(FramePhase::AfterUpdate)].Emit();
    timers_.Run(time_.Now());
    scenes_->Step();
    StepRoutines(false);
    RunLateUpdates();
    hooks_[static_cast<int>(FramePhase::AfterLateUpdate)].Emit();
    StepRoutines(true);
    hooks_[static_cast<int>(FramePhase::EndOfFrame)].Emit();
    // Destruction waits until here so that objects destroyed during the frame stay valid for the
    // hooks and routines still running in it. The second flush handles whatever the scene swap
    // queued, instead of leaving it for the next frame.
    FlushDestroyed();
    scenes_->SwapIfReady();
    FlushDestroyed();
    // Entries move to new indices here, so this has to run while neither update list is being
    // walked.
    Compact();
}

void Engine::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void Engine::AdvanceSeconds(double seconds) {
    // The small slack keeps rounding in the summed steps from costing an extra frame: a clock that
    // ends less than 1e-9 short of the target counts as there.
    const double until = time_.UnscaledNow() + seconds - 1e-9;
    while (time_.UnscaledNow() < until)
        Frame();
}

// Tests the condition before each frame and once more after the last. With maxFrames 0 it is
// tested once and no frame runs.
bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

void Engine::Run() {
    auto next = std::chrono::steady_clock::now();
    while (!application_.QuitRequested()) {
        Frame();
        if (options_.realTime) { // the step is read each frame: the frame rate may change
            const auto step = std::chrono::duration<double>(time_.FrameStep());
            // The deadline advances by whole steps instead of restarting from the present, so work
            // time is absorbed: with a 20 ms step, a frame that took 5 ms sleeps about 15. After
            // an overrun sleep_until returns at once until the loop has caught up.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
            std::this_thread::sleep_until(next);
        }
    }
}

void Engine::Suspend(double seconds) {
    // The flag changes before each broadcast, so the hooks already see the new state.
    application_.paused_ = true;
    BroadcastPause(true);
    time_.Suspend(seconds);
    // Restarts the wall clock measurement; otherwise the next frame would also count the real time
    // spent in here.
    if (options_.realTime) lastWall_ = std::chrono::steady_clock::now();
    application_.paused_ = false;
    BroadcastPause(false);
}

void Engine::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    application_.onPause.Emit(paused);
    if (paused) SaveSettings(); // a suspended application may be killed without a quit
}

void Engine::SaveSettings() {
    auto& settings = platform::SettingsStore::Current();
    if (settings.Dirty()) settings.Save();
}

void Engine::Broadcast(const char* hook, const std::function<void(Component&)>& call) {
    // Every created component on an active object, in tree order; a snapshot, as hooks may change the tree.
    std::vector<Handle<Component>> targets;
    ForEachRoot([&](const GameObject& root) {
        root.Visit(false, [&](const GameObject& o) {
            for (const auto& c : o.components_)
                if (c->created_ && !c->destroying_) targets.emplace_back(c.get());
            return true;
        });
        return true;
    });
    // A handle gives null when an earlier hook in this loop has removed its component, so the rest
    // of the snapshot stays usable.
    for (const auto& target : targets)
        if (Component* c = target.Get()) Guarded(hook, *c, [&] { call(*c); });
}

Connection Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return hooks_[static_cast<int>(phase)].Connect(std::move(hook));
}

// --- lifecycle ------------------------------------------------------------------------

void Engine::Create(Component& c) {
    if (c.created_) return;
    // Set before the hook runs, so a nested call during OnCreate returns early and a hook that
    // throws is not run again.
    c.created_ = true;
    Guarded("OnCreate", c, [&] { c.OnCreate(); });
}

// A component that has started goes straight back to the update lists; a new one waits in the
// start queue. startQueued_ keeps it to one entry when it is shown, hidden and shown again before
// the next start step.
void Engine::Show(Component& c) {
    c.shown_ = true;
    Guarded("OnShow", c, [&] { c.OnShow(); });
    if (!c.shown_) return; // hidden again by its own hook
    if (c.started_) {
        RegisterUpdates(c);
    } else if (!c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

// The component leaves the update lists before OnHide runs, so hiding it in the middle of a frame
// also drops an update it had not yet received.
void Engine::Hide(Component& c, bool stopRoutines) {
    c.shown_ = false;
    UnregisterUpdates(c);
    if (stopRoutines) c.StopAllRoutines();
    Guarded("OnHide", c, [&] { c.OnHide(); });
}

// An index of -1 means "not in the list", which makes a repeated call harmless. The stored index
// lets removal find the entry without a search.
void Engine::RegisterUpdates(Component& c) {
    if (c.hasUpdate_ && c.updateIndex_ < 0) {
        c.updateIndex_ = static_cast<std::int32_t>(updaters_.size());
        updaters_.push_back(&c);
    }
    if (c.hasLateUpdate_ && c.lateIndex_ < 0) {
        c.lateIndex_ = static_cast<std::int32_t>(lateUpdaters_.size());
        lateUpdaters_.push_back(&c);
    }
}

void Engine::UnregisterUpdates(Component& c) {
    if (c.updateIndex_ >= 0) {
        // Leaves a hole instead of erasing, because RunList may be walking this list and the other
        // components' stored indices must stay right until Compact.
        updaters_[static_cast<std::size_t>(c.updateIndex_)] = nullptr;
        c.updateIndex_ = -1;
        ++updateHoles_;
    }
    if (c.lateIndex_ >= 0) {
        lateUpdaters_[static_cast<std::size_t>(c.lateIndex_)] = nullptr;
        c.lateIndex_ = -1;
        ++lateHoles_;
    }
}

void Engine::Compact() {
    const auto compact = [](std::vector<Component*>& list, std::size_t& holes,
                            std::int32_t Component::*index) {
        if (holes == 0) return;
        std::size_t out = 0;
        // Slides the entries down in order and rewrites their indices: [A, null, C] becomes [A, C]
        // with C's index going from 2 to 1. The write position never passes the read position, so
        // working in place is sound.
        for (Component* c : list) {
            if (!c) continue;
            c->*index = static_cast<std::int32_t>(out);
            list[out++] = c;
        }
        list.resize(out);
        holes = 0;
    };
    compact(updaters_, updateHoles_, &Component::updateIndex_);
    compact(lateUpdaters_, lateHoles_, &Component::lateIndex_);
}

void Engine::RunStartStep() {
    // The queue is moved out first, so components shown by an OnStart land in a fresh queue and
    // start next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (const auto& handle : queue) {
        Component* c = handle.Get();
        if (!c) continue;
        // Cleared before the checks: a component hidden by now is dropped without OnStart and must
        // be able to queue again when it is next shown.
        c->startQueued_ = false;
        if (!c->shown_ || c->started_ || c->destroying_) continue;
        c->started_ = true;
        Guarded("OnStart", *c, [&] { c->OnStart(); });
        // OnStart may have hidden or disabled the component, in which case it must stay out of the
        // update lists.
        if (c->shown_) RegisterUpdates(*c);
    }
}

// One try block covers a whole run of calls, and the outer loop re-enters it after a failure. If
// entry 2 of 5 throws, it is logged, i becomes 3 and the remaining two still run. Entries are read
// by index each time, since a hook may make the vector grow and move its storage.
template <void (Component::*Hook)()>
void Engine::RunList(const std::vector<Component*>& list, const char* hook) {
    // Only shown components that override the hook are in the list; ones added
    // during the loop wait for the next frame.
    const std::size_t n = list.size();
    std::size_t i = 0;
    while (i < n) {
        try {
            for (; i < n; ++i)
                if (Component* c = list[i]) (c->*Hook)();
        } catch (const std::exception& e) {
            LogHookFailure(hook, list[i], e.what());
            ++i;
        } catch (...) {
            LogHookFailure(hook, list[i], "unknown exception");
            ++i;
        }
    }
}

void Engine::RunUpdates() {
    RunList<&Component::OnUpdate>(updaters_, "OnUpdate");
}
void Engine::RunLateUpdates() {
    RunList<&Component::OnLateUpdate>(lateUpdaters_, "OnLateUpdate");
}

// --- destruction --------------------------------------------------------------------------

void Engine::QueueDestroy(Object& object) {
    if (tearingDown_) return;
    destroyQueue_.emplace_back(&object);
}

void Engine::FlushDestroyed() {
    // Indexing with a fresh size check each round also handles entries added by hooks during the
    // flush. An object queued twice is skipped the second time, as its handle then gives null.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) { // hooks may queue more
        Object* object = destroyQueue_[i].Get();
        if (!object) continue;
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            DestroyNow(*go);
        } else {
            // Relies on the queue holding nothing but game objects and components.
            DestroyNow(static_cast<Component&>(*object));
        }
    }
    destroyQueue_.clear();
}

void Engine::DestroyNow(GameObject& object) {
    object.destroying_ = true;
    object.dead_ = true;
    object.RefreshActive();  // hides the whole tree, parent first
    RunDestroyHooks(object); // children first, then the object's components last to first
    // Hooks have finished by this point, while the object was still attached to its parent or
    // scene. Detach hands over ownership, and the reset ends the object, so the reference must not
    // be used afterwards.
    auto owned = object.Detach();
    owned.reset();
}

void Engine::RunDestroyHooks(GameObject& object) {
    object.destroying_ = true;
    object.dead_ = true;
    // A snapshot, as OnDestroy hooks may change the child list. The parent test below skips a
    // child that a sibling's hook has moved elsewhere.
    std::vector<GameObject*> children;
    for (const auto& child : object.children_)
        children.push_back(child.get());
    for (GameObject* child : children)
        if (child->parent_ == &object) RunDestroyHooks(*child);
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
        Component& c = **it;
        c.destroying_ = true;
        if (c.created_) Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
        // Done after OnDestroy so that calls and routines the hook itself started end too.
        timers_.CancelOwned(c, nullptr);
        c.StopAllRoutines();
        // Records are shared and can outlive the component, so their pointer back to it is
        // cleared.
        for (const auto& record : c.routines_)
            record->owner = nullptr;
        c.routines_.clear();
        UnregisterUpdates(c);
    }
}

// Follows the same order as RunDestroyHooks, but for a single component whose object lives on.
// Hiding comes first, so OnHide precedes OnDestroy.
void Engine::DestroyNow(Component& c) {
    c.destroying_ = true;
    if (c.shown_) {
        Hide(c, true);
    } else {
        c.StopAllRoutines();
    }
    if (c.created_) Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
    timers_.CancelOwned(c, nullptr);
    c.StopAllRoutines();
    for (const auto& record : c.routines_)
        record->owner = nullptr;
    c.routines_.clear();
    UnregisterUpdates(c);
    auto& list = c.owner_->components_;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    // Ownership is taken out before the erase, so the destructor runs at the end of this function,
    // when the owner's list no longer contains the component.
    auto owned = std::move(*it);
    list.erase(it);
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object) return;
    // The timer holds a handle, not the pointer, as the object may be destroyed some other way
    // before the delay ends.
    Handle<GameObject> target(object);
    CallLater(delay, [target] {
        if (GameObject* o = target.Get()) o->Destroy();
    });
}

// --- objects ------------------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name) {
    return scenes_->Active().CreateObject(std::move(name));
}

namespace {

/// Redirects handles into the source tree to the matching copies: the source slots in order
/// (one sorted list rather than a node per entry: a shot or an effect is copied many times a
/// second).
struct TreeRemap final : detail::CopyRemap {
    struct Target {
        std::uint32_t sourceSlot, sourceGeneration, slot, generation;
    };
    std::vector<Target> map;
    void Add(std::uint32_t sourceSlot, std::uint32_t sourceGeneration, std::uint32_t slot, std::uint32_t generation) {
        map.push_back({sourceSlot, sourceGeneration, slot, generation});
    }
    // Must run after the last Add and before the first Map, whose binary search needs the entries
    // sorted by source slot.
    void Seal() {
        std::sort(map.begin(), map.end(), [](const Target& a, const Target& b) { return a.sourceSlot < b.sourceSlot; });
    }
    // Both slot and generation must match. With an entry from (7, 2) to (40, 1), the handle (7, 2)
    // becomes (40, 1), while an older (7, 1) returns false and keeps its values, as does a handle
    // to anything outside the tree.
    bool Map(std::uint32_t& slot, std::uint32_t& generation) const override {
        const auto it = std::lower_bound(map.begin(), map.end(), slot,
                                         [](const Target& t, std::uint32_t s) { return t.sourceSlot < s; });
        if (it == map.end() || it->sourceSlot != slot || it->sourceGeneration != generation) return false;
        slot = it->slot;
        generation = it->generation;
        return true;
    }
};

struct PendingCopy {
    GameObject* target;
    const Component* source;
    std::uint32_t slot;
};

} // namespace

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
    return Place(CopyTree(original), parent, nullptr);
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent, Vec3 worldPosition) {
    return Place(CopyTree(original), parent, &worldPosition);
}

GameObject& Engine::Place(std::unique_ptr<GameObject> root, GameObject* parent, const Vec3* worldPosition) {
    // Taken before the move below, which leaves root null.
    GameObject& ref = *root;
    if (parent) {
        parent->AdoptChild(std::move(root), parent->children_.size());
    } else {
        scenes_->Active().Adopt(std::move(root));
    }
    if (worldPosition) ref.GetTransform().SetPosition(*worldPosition); // before OnCreate sees it
    // Activation comes last, once the tree has its parent and position, so the hooks it triggers
    // see the final placement.
    ref.RefreshActive();
    return ref;
}

std::unique_ptr<GameObject> Engine::CopyTree(const GameObject& original) {
    TreeRemap remap;
    std::vector<PendingCopy> copies;
    // First the objects, with identities reserved for every component copy...
    const std::function<std::unique_ptr<GameObject>(const GameObject&)> copyTree =
        [&](const GameObject& source) {
            auto copy = std::unique_ptr<GameObject>(new GameObject(*this, source.name_));
            copy->layer_ = source.layer_;
            copy->activeSelf_ = source.activeSelf_;
            copy->transform_.CopyLocalFrom(source.transform_);
            remap.Add(source.Slot(), source.Generation(), copy->Slot(), copy->Generation());
            for (const auto& c : source.components_) {
                // Parts being destroyed are left out of the copy and of the remap, so handles to
                // them are not redirected.
                if (c->destroying_) continue;
                std::uint32_t generation = 0;
                // The identity is fixed before the component exists, so a component copied early
                // can already refer to one that is copied later.
                const std::uint32_t slot = detail::HandleTable::Reserve(generation);
                remap.Add(c->Slot(), c->Generation(), slot, generation);
                copies.push_back({copy.get(), c.get(), slot});
            }
            for (const auto& child : source.children_) {
                if (child->destroying_) continue;
                auto childCopy = copyTree(*child);
                childCopy->parent_ = copy.get();
                copy->children_.push_back(std::move(childCopy));
            }
            return copy;
        };
    auto root = copyTree(original);
    remap.Seal();
    // ...then the components, whose copied handles are redirected as they are made.
    detail::CopyRemap::active = &remap;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const PendingCopy& p = copies[i];
        if (!p.source->type_->copy) {
            platform::Log::Error("Instantiate: " + p.source->type_->name +
                                 " cannot be copied; the copy goes without it");
            // No component will take this reserved slot, so it is given back.
            detail::HandleTable::Release(p.slot);
            continue;
        }
        // The object constructed next takes this slot instead of a new one; the assertion below
        // checks that it was used.
        detail::HandleTable::pendingSlot = p.slot;
        std::unique_ptr<Component> copy;
        try {
            copy = p.source->type_->copy(*p.source);
        } catch (...) {
            // The remap and pending slot are shared state that would affect later copies, so both
            // are reset before rethrowing. Slots reserved for components not yet reached are
            // released as well.
            detail::CopyRemap::active = nullptr;
            detail::HandleTable::pendingSlot = 0;
            for (std::size_t j = i + 1; j < copies.size(); ++j)
                detail::HandleTable::Release(copies[j].slot);
            throw;
        }
        assert(detail::HandleTable::pendingSlot == 0 && copy->Slot() == p.slot);
        // Component's copy constructor carries over the enabled flag but not the owner or type, so
        // both are set here.
        copy->owner_ = p.target;
        copy->type_ = p.source->type_;
        p.target->components_.push_back(std::move(copy));
    }
    detail::CopyRemap::active = nullptr;
    return root;
}

// The active scene is searched first, so its object wins over one of the same name among the kept
// ones.
GameObject* Engine::FindObject(std::string_view nameOrPath) const {
    if (GameObject* found = scenes_->Active().Find(nameOrPath)) return found;
    return scenes_->Kept().Find(nameOrPath);
}

void Engine::ForEachRoot(const std::function<bool(const GameObject&)>& fn) const {
    // A false from fn ends the whole walk, including the scene not yet visited.
    for (const Scene* scene : {&scenes_->Active(), &scenes_->Kept()})
        for (const auto& root : scene->roots_)
            if (!root->hiddenFromSearch_ && !fn(*root)) return;
}

TimerHandle Engine::CallLater(float delay, std::function<void()> fn, std::string_view name) {
    // Has no owning component, so destroying a component does not cancel it.
    return timers_.Add(nullptr, name, time_.Now() + delay, 0, std::move(fn));
}

std::size_t Engine::RoutineCount() const {
    // Counts by state, since the list can also hold records that are no longer running.
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(), [](const auto& r) { return r->state == RoutineState::Running; }));
}

} // namespace engine

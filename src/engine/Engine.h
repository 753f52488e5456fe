#pragma once
// The engine: one object that owns the scenes, the frame loop, the clocks, the
// delayed calls, the routines, input, random numbers and application state.
// Tests create one, drive it frame by frame and throw it away.

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Signal.h"
#include "engine/Time.h"
#include "engine/Timers.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct EngineOptions {
    float frameStep = 1.0f / 60.0f;
    std::uint64_t seed = 1;
    /// Pace frames to the wall clock (Run) and read real time from it.
    bool realTime = false;
    std::filesystem::path resourceRoot = Resources::DefaultRoot();
    ApplicationFacts facts = ApplicationFacts::FromSettings();
    /// Name of the scene that is active before any load.
    std::string firstScene = "Untitled";
};

/// Points of the frame where subsystems can hook in (see AddFrameHook).
enum class FramePhase {
    BeforeUpdate,    ///< after the start step, before the first OnUpdate
    AfterUpdate,     ///< after every OnUpdate, before delayed calls and routines
    AfterLateUpdate, ///< after every OnLateUpdate, before end-of-frame routines
    EndOfFrame,      ///< after end-of-frame routines, before destruction and scene swaps
};

/// @brief One running engine. The most recently created live engine is Current().
///
/// One frame: clocks and input, start step, [BeforeUpdate hooks], updates,
/// [AfterUpdate hooks], delayed calls, asynchronous scene loads, routines, late
/// updates, [AfterLateUpdate hooks], end-of-frame routines, [EndOfFrame hooks],
/// destruction, scene swap.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete; // deleted on purpose: owns every object
    Engine& operator=(const Engine&) = delete;

    /// The engine the game's global accessors use (the newest live one); asserts that one exists.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* CurrentOrNull() { return current_; }

    // --- the frame loop ------------------------------------------------------------------

    /// Runs one frame.
    void Frame();
    /// Runs `count` frames.
    void Frames(int count);
    /// Runs one frame that lasts `seconds` instead of the frame step: a hitch.
    void LongFrame(float seconds);
    /// Runs frames until at least `seconds` of unscaled time have passed.
    void AdvanceSeconds(double seconds);
    /// Runs frames until `condition` holds (checked after each frame) or `maxFrames`
    /// ran; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    /// Runs until the application quits (paced to the wall clock in real-time mode).
    void Run();
    [[nodiscard]] bool InFrame() const { return inFrame_; }

    /// A suspension of the application for `seconds`: pause event, real time moves
    /// on by `seconds` (scaled and unscaled time do not), resume event. Unsaved
    /// settings (SettingsStore::Current) are saved on the pause, as on a quit.
    void Suspend(double seconds);

    [[nodiscard]] Time& GetTime() { return time_; }
    [[nodiscard]] Application& GetApplication() { return application_; }
    [[nodiscard]] Random& GetRandom() { return random_; }
    [[nodiscard]] Input& GetInput() { return input_; }
    [[nodiscard]] Resources& GetResources() { return resources_; }
    [[nodiscard]] SceneManager& GetScenes() { return *scenes_; }

    /// Subscribes to a point of every frame: how subsystems (tweens, network
    /// polling) plug into the loop without being components.
    [[nodiscard]] Connection AddFrameHook(FramePhase phase, std::function<void()> hook);

    // --- objects ---------------------------------------------------------------------------

    /// A new active root object in the active scene.
    GameObject& CreateObject(std::string name);
    /// Copies `original` and everything under it (components through their copy
    /// constructors; handles into the copied tree point at the copies). The copy
    /// keeps the original's name and goes under `parent` (null: a root of the
    /// active scene); its OnCreate / OnShow run now when it is active.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, GameObject* parent, Vec3 worldPosition);

    void Destroy(GameObject* object) {
        if (object) object->Destroy();
    }
    void Destroy(Component* component) {
        if (component) component->Destroy();
    }
    /// Destroys the object after `delay` scaled seconds.
    void Destroy(GameObject* object, float delay);

    /// An active object by name, in the active scene, then among the kept objects.
    [[nodiscard]] GameObject* FindObject(std::string_view nameOrPath) const;
    /// The first component of class T on an active object (active scene, then kept).
    template <class T>
    [[nodiscard]] T* FindComponent(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachRoot([&](const GameObject& root) {
            found = root.GetComponentInChildren<T>(includeInactive);
            return found == nullptr;
        });
        return found;
    }

    /// Every component of class T on an active object (active scene, then kept), in tree order.
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> all;
        ForEachRoot([&](const GameObject& root) {
            const auto found = root.GetComponentsInChildren<T>(includeInactive);
            all.insert(all.end(), found.begin(), found.end());
            return true;
        });
        return all;
    }

    /// The persistent manager of class T: the one in the scene when there is one,
    /// else a new object named after the class carrying it; either way kept across
    /// scene loads. Later calls return the same component while it lives.
    template <class T>
    T& Persistent() {
        auto& slot = persistent_[std::type_index(typeid(T))];
        if (auto* known = static_cast<T*>(slot.Get())) return *known;
        T* found = FindComponent<T>(true);
        if (!found) found = &CreateObject(TypeOf<T>().name).template AddComponent<T>();
        found->Owner().KeepAcrossLoads();
        slot = found;
        return *found;
    }

    /// The engine's one T, made on first use (from the engine when T takes an
    /// Engine&, else by default) and destroyed with the engine, after its objects,
    /// in the reverse order of creation: per-engine state of a subsystem (a physics
    /// world, a tween runner) without a scene object.
    template <class T>
    T& Service() {
        for (const auto& [type, service] : services_)
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(service.get());
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            made = std::make_shared<T>(*this);
        } else {
            made = std::make_shared<T>();
        }
        T& ref = *made;
        services_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

    // --- delayed calls and routines not tied to a component -------------------------------

    TimerHandle CallLater(float delay, std::function<void()> fn, std::string_view name = {});
    bool CancelCall(TimerHandle timer) { return timers_.Cancel(timer); }
    [[nodiscard]] bool IsCallPending(TimerHandle timer) const { return timers_.Pending(timer); }
    /// A routine that only ends by itself or by Stop (or with the engine).
    RoutineHandle StartRoutine(Routine routine) { return Start(nullptr, std::move(routine)); }

    /// Counts for tests and benchmarks.
    [[nodiscard]] std::size_t UpdateCount() const { return updaters_.size() - updateHoles_; }
    [[nodiscard]] std::size_t PendingCallCount() const { return timers_.Count(); }
    [[nodiscard]] std::size_t RoutineCount() const;

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend class RoutineHandle;
    friend struct NextFrame;
    friend struct EndOfFrame;
    friend struct WaitSeconds;
    friend struct WaitRealSeconds;
    friend struct WaitUntil;
    friend struct WaitWhile;
    friend class Routine;
    friend class AsyncOperation;

    void RunFrame(float step);

    // lifecycle steps (called by GameObject / Component)
    void Show(Component& c);
    void Hide(Component& c, bool stopRoutines);
    void Create(Component& c);
    void RegisterUpdates(Component& c);
    void UnregisterUpdates(Component& c);
    void QueueDestroy(Object& object);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void RunDestroyHooks(GameObject& object);
    void FlushDestroyed();
    void Compact();
    void RunStartStep();
    void RunUpdates();
    void RunLateUpdates();
    template <void (Component::*Hook)()>
    void RunList(const std::vector<Component*>& list, const char* hook);
    void BroadcastPause(bool paused);
    void Broadcast(const char* hook, const std::function<void(Component&)>& call);
    void SaveSettings();
    void ForEachRoot(const std::function<bool(const GameObject&)>& fn) const;
    [[nodiscard]] std::unique_ptr<GameObject> CopyTree(const GameObject& original);
    GameObject& Place(std::unique_ptr<GameObject> root, GameObject* parent, const Vec3* worldPosition);

    // routines
    RoutineHandle Start(Component* owner, Routine routine);
    void Resume(std::shared_ptr<detail::RoutineRecord> record);
    void Unlink(detail::RoutineRecord& record);
    void WakeWaitersOf(const detail::RoutineRecord& record);
    void Finish(detail::RoutineRecord& record);
    void Abort(detail::RoutineRecord& record);
    void StepRoutines(bool endOfFrame);
    [[nodiscard]] bool Ready(const detail::Wait& wait, bool endOfFrame) const;
    static Engine& Of(Routine::Handle h);

    template <class Fn>
    void Guarded(const char* hook, Component& c, Fn&& fn);

    static Engine* current_;

    EngineOptions options_;
    Time time_;
    Application application_{time_};
    Random random_;
    Input input_;
    Resources resources_;
    Timers timers_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::size_t updateHoles_ = 0;
    std::size_t lateHoles_ = 0;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<std::shared_ptr<detail::RoutineRecord>> routines_;
    std::uint64_t phase_ = 0;
    bool endOfFrameWaits_ = false; ///< a routine waits for the end of the frame
    std::unordered_map<std::type_index, Handle<Component>> persistent_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    Signal<> hooks_[4];
    Connection quitHook_;

    bool inFrame_ = false;
    bool tearingDown_ = false;
    std::chrono::steady_clock::time_point lastWall_;
};

} // namespace engine

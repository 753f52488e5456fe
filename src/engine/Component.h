#pragma once
// The base of every behaviour attached to a game object.

#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

/// Identifies one pending delayed call.
struct TimerHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    [[nodiscard]] bool Empty() const { return generation == 0; }
    friend bool operator==(TimerHandle, TimerHandle) = default;
};

/// @brief A behaviour on a game object. The engine calls its hooks:
///
/// - OnCreate once, when it is first on an active object (at once when added to one);
/// - OnShow each time it becomes enabled on an active object, OnHide each time that ends;
/// - OnStart once, before its first update, in the frame after it was first shown;
/// - OnUpdate every frame, then OnLateUpdate after every update, while shown;
/// - OnDestroy once, at the end of the frame in which it (or its object) was destroyed.
///
/// Hooks are private virtuals: override them in any section; the engine calls them.
/// A class that does not override OnUpdate / OnLateUpdate costs nothing per frame.
/// Copying (Instantiate) uses the copy constructor: keep references to other
/// objects in Handle fields, which a copy redirects into the copied tree.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete; // deleted on purpose: identity and state stay
    ~Component() override;

    [[nodiscard]] GameObject& Owner() const { return *owner_; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Engine& GetEngine() const;
    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] const ComponentType& Type() const { return *type_; }

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not yet destroyed.
    [[nodiscard]] bool ActiveAndEnabled() const { return shown_; }
    [[nodiscard]] bool Started() const { return started_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    /// Destroys this component at the end of the frame.
    void Destroy();

    // --- delayed and repeating calls, in scaled time ---------------------------------
    // They keep running while the object is hidden and end with the component.

    /// Calls the method of that name (see ComponentType) after `delay` seconds.
    /// Logs an error and returns an empty handle when the class has no such method.
    TimerHandle CallLater(std::string_view method, float delay);
    /// Calls the method after `delay`, then every `interval` seconds (interval > 0).
    TimerHandle CallRepeating(std::string_view method, float delay, float interval);
    /// The typed forms: `fn` runs; `name` is what cancels and queries see.
    TimerHandle CallLater(std::string_view name, float delay, std::function<void()> fn);
    TimerHandle CallRepeating(std::string_view name, float delay, float interval, std::function<void()> fn);
    /// Cancels every pending call of this component.
    void CancelCalls();
    /// Cancels every pending call of that name.
    void CancelCalls(std::string_view name);
    /// Cancels one call; false when it already ran or was cancelled.
    bool CancelCall(TimerHandle timer);
    [[nodiscard]] bool IsCallPending() const;
    [[nodiscard]] bool IsCallPending(std::string_view name) const;

    // --- routines ---------------------------------------------------------------------

    /// Runs the routine at once up to its first wait and resumes it from the frame loop.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    // --- methods by name ----------------------------------------------------------------

    /// Calls this component's method of that name; false when it has none or the
    /// argument does not fit.
    bool CallMethod(std::string_view name, const std::any& argument = {});

private:
    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnHide() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    friend class Engine;
    friend class GameObject;
    friend class Timers;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::int32_t updateIndex_ = -1;
    std::int32_t lateIndex_ = -1;
    bool enabled_ = true;
    bool created_ = false;     // OnCreate ran
    bool shown_ = false;       // between OnShow and OnHide
    bool started_ = false;     // OnStart ran
    bool startQueued_ = false; // waiting for the start step
    bool destroying_ = false;  // Destroy was asked
    bool hasUpdate_ = true;    // cleared when the base OnUpdate runs once
    bool hasLateUpdate_ = true;
    std::vector<std::uint32_t> timers_;                            // pending delayed calls
    std::vector<std::shared_ptr<detail::RoutineRecord>> routines_; // running routines
};

} // namespace engine

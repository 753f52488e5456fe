#pragma once
// Where a touch on the screen goes: to a control of a UI tree drawn under it first, else to the
// topmost object of the world under it, seen through the world camera, that takes a tap.

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/render/Camera.h"

#include <functional>
#include <optional>

namespace engine {

class Engine;
class GameObject;

/// @brief Hands every touch that begins to what is drawn under it, once per touch:
/// - a UI tree (the objects under a `UiRoot`, whose position is the screen's centre and whose
///   `manualHeight` units span the screen's height) takes the touch when a shown widget with a
///   usable button or toggle on its object lies under it: the topmost (deepest panel, then
///   deepest widget, then last in tree order) is tapped, and the world gets nothing;
/// - else the world point under the touch, through the world view, goes to the nearest (least z,
///   then last shown) object whose shown box collider holds the point and that has a component
///   taking "OnClick"; each of its components that takes it is called. Colliders of objects that
///   take no tap are passed over, not in the way.
class TouchRouter {
public:
    /// The view the world is seen through now; none when no world is shown.
    using ViewSource = std::function<std::optional<WorldView>()>;

    explicit TouchRouter(Engine& engine);
    TouchRouter(const TouchRouter&) = delete; // deleted on purpose: its frame hook points at it
    TouchRouter& operator=(const TouchRouter&) = delete;

    /// The engine's router, made (and hooked into the frame) on first use.
    [[nodiscard]] static TouchRouter& Of(Engine& engine);
    /// Makes the engine's router: from the next frame on, touches reach what is under them.
    static void Install(Engine& engine) { (void)Of(engine); }

    /// Replaces the world view's source; while it shows none (or is null) the first `Camera` of
    /// the engine shows the world.
    void SetWorldView(ViewSource source) { viewSource_ = std::move(source); }
    [[nodiscard]] std::optional<WorldView> CurrentView() const;

    /// The object a touch at the screen pixel would reach: the UI's control or the world's, or null.
    [[nodiscard]] GameObject* TargetAt(Vec2 screen) const;
    /// Delivers a touch at the screen pixel; false when nothing took it.
    bool Deliver(Vec2 screen);
    /// The screen pixel where the object is drawn: the centre of its shown collider (else its
    /// position), through its UI tree or the world view; none when it is hidden, no view shows
    /// it, or the point lies off the screen.
    [[nodiscard]] std::optional<Vec2> ScreenPointOf(const GameObject& object) const;

private:
    [[nodiscard]] GameObject* WidgetAt(Vec2 screen) const;
    [[nodiscard]] GameObject* WorldObjectAt(Vec2 screen) const;
    void RouteBeganTouches();

    Engine& engine_;
    ViewSource viewSource_;
    Connection hook_;
};

} // namespace engine

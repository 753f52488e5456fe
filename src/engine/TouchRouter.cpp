/*
 * Finds what lies under a new touch and taps it. A frame hook passes each touch that began to
 * Deliver, which asks WidgetAt first and WorldObjectAt only when no control was hit. TargetAt
 * makes the same choice without calling anything, and ScreenPointOf goes the other way, from an
 * object to its pixel. UI trees are measured in units around the screen's centre, the world
 * through CurrentView.
 */
#include "engine/TouchRouter.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

// At least 1 by 1, so that PixelsPerUnit is never 0 and ScreenToUi can divide by it.
Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width() > 0 ? Screen::Width() : 1),
            static_cast<float>(Screen::Height() > 0 ? Screen::Height() : 1)};
}

bool OnScreen(Vec2 p) {
    const Vec2 size = ScreenSize();
    return p.x >= 0 && p.x <= size.x && p.y >= 0 && p.y <= size.y;
}

/// Screen pixels per unit of a UI tree: its design height spans the screen's.
float PixelsPerUnit(const UiRoot& root) {
    // A manualHeight of 720 on a screen 1440 pixels high gives 2 pixels per unit.
    return ScreenSize().y / static_cast<float>(root.manualHeight > 0 ? root.manualHeight : 1);
}

/// A point of a UI tree in its root's units, the root's position at the screen's centre.
Vec2 UiPointOf(const UiRoot& root, Vec3 world) {
    const Vec3 local = root.GetTransform().InverseTransformPoint(world);
    return {local.x, local.y};
}

Vec2 UiToScreen(const UiRoot& root, Vec2 ui) {
    // At 2 pixels per unit, the point (100, 50) lies 200 pixels across and 100 up the y axis from
    // the centre. ScreenToUi is the exact inverse, so the two must change together.
    return ScreenSize() * 0.5f + ui * PixelsPerUnit(root);
}

Vec2 ScreenToUi(const UiRoot& root, Vec2 screen) {
    return (screen - ScreenSize() * 0.5f) * (1.0f / PixelsPerUnit(root));
}

/// The widget's area in its root's units.
Box2 UiAreaOf(const UiRoot& root, const Widget& widget) {
    const Vec3 rootScale = root.GetTransform().LossyScale();
    const Vec3 scale = widget.GetTransform().LossyScale();
    // The root's own scale is divided out, as the area is in root units: a widget 200 wide at
    // scale 0.5 under a root at 0.25 covers 400. The absolute value keeps a mirrored widget's size
    // positive, and a root scale of 0 gives an area of no size.
    const float sx = rootScale.x != 0 ? std::fabs(scale.x / rootScale.x) : 0.0f;
    const float sy = rootScale.y != 0 ? std::fabs(scale.y / rootScale.y) : 0.0f;
    return Box2::FromCenter(UiPointOf(root, widget.GetTransform().Position()),
                            {widget.width * sx, widget.height * sy});
}

/// A button that can be pressed or a toggle that can be clicked on the object.
bool TakesUiTouch(const GameObject& object) {
    // A button that is off does not end the test: a toggle on the same object can still take the
    // touch.
    if (const auto* button = object.GetComponent<Button>();
        button && button->ActiveAndEnabled() && button->isEnabled)
        return true;
    const auto* toggle = object.GetComponent<Toggle>();
    return toggle && toggle->ActiveAndEnabled();
}

/// A shown component that takes "OnClick".
bool TakesTap(const Component& component) {
    return component.ActiveAndEnabled() && component.Type().methods.Find("OnClick");
}

bool TakesWorldTap(const GameObject& object) {
    for (const auto& component : object.Components())
        if (TakesTap(*component)) return true;
    return false;
}

int PanelDepth(const GameObject& object) {
    const Panel* panel = object.GetComponentInParent<Panel>();
    // Widgets under no panel rank as if on a panel of depth 0.
    return panel ? panel->depth : 0;
}

} // namespace

TouchRouter::TouchRouter(Engine& engine)
    : engine_(engine), hook_(engine.AddFrameHook(FramePhase::BeforeUpdate, [this] { RouteBeganTouches(); })) {
}

TouchRouter& TouchRouter::Of(Engine& engine) {
    return engine.Service<TouchRouter>();
}

std::optional<WorldView> TouchRouter::CurrentView() const {
    // Asked anew on each call, so a source may show a view at one time and leave the world to the
    // camera at another.
    if (viewSource_)
        if (std::optional<WorldView> view = viewSource_()) return view;
    const Camera* camera = Camera::Main(engine_);
    if (!camera) return std::nullopt;
    return camera->View();
}

void TouchRouter::RouteBeganTouches() {
    // The touches are copied: what a tap runs may queue input or change the scene.
    const std::vector<Touch> touches = engine_.GetInput().Touches();
    for (const Touch& touch : touches)
        if (touch.phase == TouchPhase::Began) Deliver(touch.position);
}

GameObject* TouchRouter::WidgetAt(Vec2 screen) const {
    const Widget* best = nullptr;
    int bestPanel = 0;
    for (const UiRoot* root : engine_.FindComponents<UiRoot>()) {
        if (!root->ActiveAndEnabled()) continue;
        const Vec2 point = ScreenToUi(*root, screen);
        for (const Widget* widget : root->Owner().GetComponentsInChildren<Widget>()) {
            if (!widget->Visible() || !TakesUiTouch(widget->Owner()) ||
                !UiAreaOf(*root, *widget).Contains(point))
                continue;
            const int panel = PanelDepth(widget->Owner());
            // Later in tree order is drawn later: it wins a tie.
            if (!best || panel > bestPanel || (panel == bestPanel && widget->depth >= best->depth)) {
                best = widget;
                bestPanel = panel;
            }
        }
    }
    return best ? &best->Owner() : nullptr;
}

GameObject* TouchRouter::WorldObjectAt(Vec2 screen) const {
    const std::optional<WorldView> view = CurrentView();
    if (!view) return nullptr;
    const Vec2 point = view->ScreenToWorld(screen);
    GameObject* best = nullptr;
    float bestZ = 0;
    // In show order: a later collider at the same depth is drawn over an earlier one.
    for (BoxCollider2D* collider : Physics2D::Of(engine_).OverlapBoxAll(point, {0, 0})) {
        GameObject& object = collider->Owner();
        if (!TakesWorldTap(object)) continue;
        const float z = object.GetTransform().Position().z;
        // Less z is nearer. For depths 5, 2, 2 in show order the third object is chosen, because
        // an equal z replaces the earlier one.
        if (!best || z <= bestZ) {
            best = &object;
            bestZ = z;
        }
    }
    return best;
}

GameObject* TouchRouter::TargetAt(Vec2 screen) const {
    if (GameObject* widget = WidgetAt(screen)) return widget;
    return WorldObjectAt(screen);
}

bool TouchRouter::Deliver(Vec2 screen) {
    if (GameObject* widget = WidgetAt(screen)) {
        if (auto* button = widget->GetComponent<Button>();
            button && button->ActiveAndEnabled() && button->isEnabled)
            return button->Tap();
        // No null check is needed: WidgetAt returns only objects that pass TakesUiTouch, so
        // without a usable button there is a toggle. Keep both tests alike.
        return widget->GetComponent<Toggle>()->Click();
    }
    GameObject* object = WorldObjectAt(screen);
    if (!object) return false;
    // Collected first: a handler may hide or destroy the object's components.
    std::vector<Handle<Component>> takers;
    for (const auto& component : object->Components())
        if (TakesTap(*component)) takers.emplace_back(component.get());
    bool taken = false;
    for (const Handle<Component>& taker : takers)
        if (Component* c = taker.Get()) taken = c->CallMethod("OnClick") || taken;
    return taken;
}

std::optional<Vec2> TouchRouter::ScreenPointOf(const GameObject& object) const {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    Vec3 at = object.GetTransform().Position();
    if (const auto* collider = object.GetComponent<BoxCollider2D>();
        collider && collider->ActiveAndEnabled()) {
        const Vec2 centre = collider->WorldBox().Center();
        // Only x and y come from the collider; z stays the object's own for the conversion into UI
        // units.
        at = {centre.x, centre.y, at.z};
    }
    std::optional<Vec2> screen;
    // An object under a UI root is placed by that tree alone; the world view is used only for
    // objects outside one.
    if (const UiRoot* root = object.GetComponentInParent<UiRoot>()) {
        screen = UiToScreen(*root, UiPointOf(*root, at));
    } else if (const std::optional<WorldView> view = CurrentView()) {
        screen = view->WorldToScreen({at.x, at.y});
    }
    if (!screen || !OnScreen(*screen)) return std::nullopt;
    return screen;
}

} // namespace engine

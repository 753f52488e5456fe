/*
 * Places grid children in cells and scrolls content under a panel's clip region. Scrolling goes
 * through MoveRelative, which moves the object and shifts the clip offset the opposite way, then
 * refreshes the bars. Content and view boxes are both measured in the scroll view's own space,
 * where scrolling changes the view box and leaves the content in place. Drag amounts, restriction
 * and bar sizes are all derived from these two boxes. A drag records a speed that EndDrag may turn
 * into momentum, which OnUpdate then wears down.
 */
#include "engine/ui/Layout.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The walk starts at the panel's own object, and objects without a panel leave the product alone:
// 0.5 under a parent of 0.5 gives 0.25.
float Panel::FinalAlpha() const {
    float a = 1;
    for (const GameObject* o = &Owner(); o; o = o->Parent())
        if (const Panel* panel = o->GetComponent<Panel>()) a *= panel->alpha;
    return a;
}

// --- Grid ----------------------------------------------------------------------------------------

std::vector<GameObject*> Grid::Cells() const {
    std::vector<GameObject*> cells;
    const GameObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        GameObject* child = owner.Child(i);
        // A child waiting to be destroyed takes no cell, so the ones after it close the gap.
        if (child->PendingDestroy() || (hideInactive && !child->ActiveSelf())) continue;
        cells.push_back(child);
    }
    return cells;
}

void Grid::Reposition() {
    ++repositions_;
    repositionNow = false;
    const auto cells = Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto index = static_cast<int>(i);
        // With maxPerLine 3, index 4 gives along 1 and across 1: the second cell of the second
        // line. Lines grow downwards, hence the negative y below, and each child keeps its z.
        const int along = maxPerLine > 0 ? index % maxPerLine : index;
        const int across = maxPerLine > 0 ? index / maxPerLine : 0;
        Transform& t = cells[i]->GetTransform();
        const float z = t.LocalPosition().z;
        if (arrangement == Arrangement::Horizontal)
            t.SetLocalPosition(
                {cellWidth * static_cast<float>(along), -cellHeight * static_cast<float>(across), z});
        else
            t.SetLocalPosition(
                {cellWidth * static_cast<float>(across), -cellHeight * static_cast<float>(along), z});
    }
}

void Grid::OnLateUpdate() {
    if (repositionNow) Reposition();
}

// --- ScrollView ----------------------------------------------------------------------------------

Panel* ScrollView::GetPanel() const {
    return GetComponent<Panel>();
}

Box2 ScrollView::ViewBounds() const {
    if (const Panel* panel = GetPanel()) return panel->ViewBounds();
    return {};
}

Box2 ScrollView::ContentBounds() const {
    const Transform& self = Owner().GetTransform();
    // Widget corners go to world space and back into this object's space, so the view's own
    // position cancels out and the box stays comparable with the clip region.
    const Affine toPanel = self.World().Inverse();
    bool any = false;
    Box2 bounds;
    Owner().Visit(false, [&](const GameObject& o) {
        if (&o == &Owner()) return true;
        for (const auto& c : o.Components()) {
            const auto* widget = dynamic_cast<const Widget*>(c.get());
            if (!widget || !widget->Enabled()) continue;
            const Affine toWorld = o.GetTransform().World();
            const float hw = widget->width / 2, hh = widget->height / 2;
            // All four corners are needed, because under a rotation any of them can be the
            // outermost.
            for (Vec3 corner : {Vec3{-hw, -hh, 0}, Vec3{hw, hh, 0}, Vec3{-hw, hh, 0}, Vec3{hw, -hh, 0}}) {
                const Vec3 p = toPanel.Apply(toWorld.Apply(corner));
                // The first corner seeds the box; starting from the default box could pull in a
                // point that no widget covers.
                if (!any) {
                    bounds = {{p.x, p.y}, {p.x, p.y}};
                    any = true;
                }
                bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
                bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
            }
        }
        return true;
    });
    return bounds;
}

void ScrollView::MoveRelative(Vec3 delta) {
    Transform& t = Owner().GetTransform();
    t.SetLocalPosition(t.LocalPosition() + delta);
    // Moving the content up by 50 lowers the clip offset by 50, so the visible window stays put on
    // screen.
    if (Panel* panel = GetPanel()) panel->clipOffset = panel->clipOffset - Vec2{delta.x, delta.y};
    UpdateScrollBars();
}

void ScrollView::UpdateScrollBars() {
    // SetValue below runs the bar's onChange, whose handler from OnStart would move the content
    // and come back here. The flag breaks that loop.
    if (updatingBars_ || (!horizontalScrollBar.Get() && !verticalScrollBar.Get())) return;
    updatingBars_ = true;
    const Vec2 amount = DragAmount();
    const Vec2 content = ContentBounds().Size();
    const Vec2 view = ViewBounds().Size();
    if (ScrollBar* bar = horizontalScrollBar.Get()) {
        // A view of 300 over content of 1200 gives a bar of 0.25; with no content the bar fills
        // its track.
        bar->barSize = content.x > 0 ? std::clamp(view.x / content.x, 0.0f, 1.0f) : 1.0f;
        bar->SetValue(amount.x);
    }
    if (ScrollBar* bar = verticalScrollBar.Get()) {
        bar->barSize = content.y > 0 ? std::clamp(view.y / content.y, 0.0f, 1.0f) : 1.0f;
        bar->SetValue(amount.y);
    }
    updatingBars_ = false;
}

void ScrollView::OnStart() {
    // A bar the player drags moves the content (the guard keeps the view's own updates out).
    const Handle<ScrollView> self(this);
    for (auto* bar : {horizontalScrollBar.Get(), verticalScrollBar.Get()}) {
        if (!bar) continue;
        // The bar's list may outlive this view, so the callback holds a handle and does nothing
        // once the view is gone.
        Add(bar->onChange, [self] {
            ScrollView* view = self.Get();
            if (!view || view->updatingBars_) return;
            view->updatingBars_ = true;
            // An axis without a bar keeps its present amount while the other one moves.
            const Vec2 now = view->DragAmount();
            const float x = view->horizontalScrollBar.Get() ? view->horizontalScrollBar->value : now.x;
            const float y = view->verticalScrollBar.Get() ? view->verticalScrollBar->value : now.y;
            view->SetDragAmount(x, y);
            view->updatingBars_ = false;
        });
    }
    UpdateScrollBars();
}

void ScrollView::MoveAbsolute(Vec3 position) {
    MoveRelative(position - Owner().GetTransform().LocalPosition());
}

namespace {
/// The view centre on one axis for a drag amount: 0 puts the view at the content's start edge
/// (`startIsMax`: top for y), 1 at its end edge.
float CenterFor(float amount, float contentMin, float contentMax, float viewSize, bool startIsMax) {
    // For y with content 0 to 1000 and a view of 200, the centre runs from 900 at the top to 100
    // at the end, so an amount of 0.25 gives 700.
    const float startCenter = startIsMax ? contentMax - viewSize / 2 : contentMin + viewSize / 2;
    const float endCenter = startIsMax ? contentMin + viewSize / 2 : contentMax - viewSize / 2;
    return startCenter + (endCenter - startCenter) * amount;
}
float AmountFor(float center, float contentMin, float contentMax, float viewSize, bool startIsMax) {
    const float startCenter = startIsMax ? contentMax - viewSize / 2 : contentMin + viewSize / 2;
    const float endCenter = startIsMax ? contentMin + viewSize / 2 : contentMax - viewSize / 2;
    const float span = endCenter - startCenter;
    // Content as large as the view leaves no distance to divide by and counts as being at the
    // start.
    return std::fabs(span) < 1e-6f ? 0.0f : (center - startCenter) / span;
}
} // namespace

void ScrollView::SetDragAmount(float x, float y) {
    const Box2 content = ContentBounds();
    const Box2 view = ViewBounds();
    const Vec2 center = view.Center();
    // The content moves against the view, so the delta is the present centre minus the wanted one.
    // An axis that the movement excludes stays at zero.
    Vec3 delta;
    if (movement != Movement::Vertical)
        delta.x = center.x - CenterFor(x, content.min.x, content.max.x, view.Size().x, false);
    if (movement != Movement::Horizontal)
        delta.y = center.y - CenterFor(y, content.min.y, content.max.y, view.Size().y, true);
    MoveRelative(delta);
}

Vec2 ScrollView::DragAmount() const {
    const Box2 content = ContentBounds();
    const Box2 view = ViewBounds();
    const Vec2 center = view.Center();
    return {AmountFor(center.x, content.min.x, content.max.x, view.Size().x, false),
            AmountFor(center.y, content.min.y, content.max.y, view.Size().y, true)};
}

void ScrollView::ResetPosition() {
    SetDragAmount(0, 0);
}

bool ScrollView::ShouldMove() const {
    const Vec2 content = ContentBounds().Size();
    const Vec2 view = ViewBounds().Size();
    const bool x = content.x > view.x + 1e-3f, y = content.y > view.y + 1e-3f;
    switch (movement) {
    case Movement::Horizontal:
        return x;
    case Movement::Vertical:
        return y;
    case Movement::Unrestricted:
        return x || y;
    }
    return false;
}

bool ScrollView::RestrictWithinBounds() {
    const Box2 content = ContentBounds();
    const Box2 view = ViewBounds();
    // How far the view must move (in panel space) to sit inside the content, or at its start when
    // the content is smaller than the view.
    const auto axis = [](float cMin, float cMax, float vMin, float vMax, bool startIsMax) {
        // The start edges are aligned when the content fits. Otherwise a view of -1100 to -900
        // over content of -1000 to 0 must shift by 100, and the content moves by -100.
        if (cMax - cMin <= vMax - vMin) return startIsMax ? cMax - vMax : cMin - vMin;
        if (vMin < cMin) return cMin - vMin;
        if (vMax > cMax) return cMax - vMax;
        return 0.0f;
    };
    Vec3 viewShift;
    if (movement != Movement::Vertical)
        viewShift.x = axis(content.min.x, content.max.x, view.min.x, view.max.x, false);
    if (movement != Movement::Horizontal)
        viewShift.y = axis(content.min.y, content.max.y, view.min.y, view.max.y, true);
    // Tiny remainders from rounding do not count as a move.
    if (std::fabs(viewShift.x) < 1e-4f && std::fabs(viewShift.y) < 1e-4f) return false;
    MoveRelative(-viewShift);
    return true;
}

void ScrollView::Drag(Vec2 delta) {
    if (disableDragIfFits && !ShouldMove()) return;
    // A new drag takes over from any momentum still running.
    coasting_ = false;
    Vec3 d{delta.x, delta.y, 0};
    if (movement == Movement::Vertical) d.x = 0;
    if (movement == Movement::Horizontal) d.y = 0;
    MoveRelative(d);
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    // Only the latest step sets the speed; a frame without elapsed time gives zero instead of a
    // division by zero.
    velocity_ = dt > 0 ? Vec2{d.x / dt, d.y / dt} : Vec2{};
}

void ScrollView::EndDrag() {
    momentum_ = velocity_ * momentumAmount;
    // Cleared so that a second EndDrag without a drag in between starts no new momentum.
    velocity_ = {};
    coasting_ = momentumAmount > 0 && std::hypot(momentum_.x, momentum_.y) > 1.0f;
    // While coasting, the restriction waits for OnUpdate to bring the content to rest.
    if (!coasting_ && restrictWithinPanel) RestrictWithinBounds();
    Execute(onDragFinished);
}

void ScrollView::OnUpdate() {
    if (!coasting_) return;
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    MoveRelative({momentum_.x * dt, momentum_.y * dt, 0});
    // Exponential decay makes the speed depend on elapsed time and not on the frame count. From
    // 1000 units per second it falls to the stopping speed of 1 in about 0.77 seconds.
    momentum_ = momentum_ * std::exp(-9.0f * dt);
    if (std::hypot(momentum_.x, momentum_.y) <= 1.0f) {
        coasting_ = false;
        if (restrictWithinPanel) RestrictWithinBounds();
    }
}

// --- DragForwarder -------------------------------------------------------------------------------

void DragForwarder::OnStart() {
    // A view that is already set is kept; the search begins at the parent.
    if (!scrollView.Get()) {
        if (GameObject* parent = Owner().Parent()) scrollView = parent->GetComponentInParent<ScrollView>();
    }
}

void DragForwarder::Drag(Vec2 delta) {
    if (ScrollView* view = scrollView.Get()) view->Drag(delta);
}

void DragForwarder::EndDrag() {
    if (ScrollView* view = scrollView.Get()) view->EndDrag();
}

} // namespace engine

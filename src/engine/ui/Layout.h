#pragma once
// The widget toolkit's containers: the UI root, panels with clipping, grids and scroll views.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Geometry2D.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"

#include <vector>

namespace engine {

/// @brief The root of a UI tree, with the design size its layouts are made for.
class UiRoot : public Component {
public:
    int manualWidth = 720;
    int manualHeight = 1280;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("manualWidth", &UiRoot::manualWidth).Add("manualHeight", &UiRoot::manualHeight);
    }
};

/// @brief A panel: the alpha of everything under it and an optional clip region (centre and size in
/// the panel's units) moved by the clip offset.
class Panel : public Component {
public:
    enum class Clipping { None, SoftClip };

    float alpha = 1;
    int depth = 0;
    Clipping clipping = Clipping::None;
    Vec2 clipCenter;
    Vec2 clipSize{100, 100};
    Vec2 clipOffset;
    Vec2 clipSoftness;

    /// The visible area in the panel's own space: the clip region moved by the offset.
    [[nodiscard]] Box2 ViewBounds() const { return Box2::FromCenter(clipCenter + clipOffset, clipSize); }
    /// The alpha on screen: this panel's times those above it.
    [[nodiscard]] float FinalAlpha() const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("alpha", &Panel::alpha)
            .Add("depth", &Panel::depth)
            .Add("clipping", &Panel::clipping)
            .Add("clipCenter", &Panel::clipCenter)
            .Add("clipSize", &Panel::clipSize)
            .Add("clipOffset", &Panel::clipOffset)
            .Add("clipSoftness", &Panel::clipSoftness);
    }
};

/// @brief Lays its children out in cells, row by row (horizontal) or column by column (vertical),
/// `maxPerLine` to a line (0: one line). Inactive children are skipped when `hideInactive`.
class Grid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    /// Reposition at the next late update.
    bool repositionNow = false;

    /// Places the children now.
    void Reposition();
    [[nodiscard]] int RepositionCount() const { return repositions_; }
    /// The children placed, in order.
    [[nodiscard]] std::vector<GameObject*> Cells() const;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("arrangement", &Grid::arrangement)
            .Add("cellWidth", &Grid::cellWidth)
            .Add("cellHeight", &Grid::cellHeight)
            .Add("maxPerLine", &Grid::maxPerLine)
            .Add("hideInactive", &Grid::hideInactive);
    }

private:
    void OnStart() override { Reposition(); }
    void OnLateUpdate() override;
    int repositions_ = 0;
};

/// @brief A scroll view over its children, on an object with a Panel whose clip region is the view.
/// Moving the content moves this object and shifts the panel's clip offset the other way, so the
/// view stays where it is on screen. Drag amounts run from 0 (start: left / top) to 1 (end).
class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Vertical;
    /// Restrict the content inside the view when a drag ends.
    bool restrictWithinPanel = true;
    /// Share of the drag speed the content keeps after a drag ends (0: it stops at once). The kept
    /// speed dies down over real time; the content springs back inside the view once it stops.
    float momentumAmount = 0;
    /// When the content fits inside the view, it cannot be dragged.
    bool disableDragIfFits = false;
    /// Scroll bars that show the position (value: the drag amount; size: the visible share) and,
    /// when the player drags them, move the content.
    Handle<ScrollBar> horizontalScrollBar;
    Handle<ScrollBar> verticalScrollBar;

    /// Moves the content by `delta` (the panel's clip offset follows).
    void MoveRelative(Vec3 delta);
    /// Moves the content to this local position.
    void MoveAbsolute(Vec3 position);
    /// Places the content by drag amounts (0..1 each).
    void SetDragAmount(float x, float y);
    /// The drag amounts of the current position.
    [[nodiscard]] Vec2 DragAmount() const;
    /// Back to the start of the content.
    void ResetPosition();
    /// Moves the content back inside the view; true when it had to move.
    bool RestrictWithinBounds();

    /// A drag by the player: moves along the allowed axes.
    void Drag(Vec2 delta);
    /// The drag ended: runs onDragFinished, and restricts when asked (at once, or once the content
    /// has stopped when it has momentum).
    void EndDrag();
    std::vector<EventDelegate> onDragFinished;

    /// The bounds of every widget below the view, in the panel's space (empty box when none).
    [[nodiscard]] Box2 ContentBounds() const;
    /// The visible area in the panel's space.
    [[nodiscard]] Box2 ViewBounds() const;
    [[nodiscard]] bool ShouldMove() const;
    /// Moving on by momentum after a drag.
    [[nodiscard]] bool Coasting() const { return coasting_; }

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("movement", &ScrollView::movement)
            .Add("restrictWithinPanel", &ScrollView::restrictWithinPanel)
            .Add("momentumAmount", &ScrollView::momentumAmount)
            .Add("disableDragIfFits", &ScrollView::disableDragIfFits)
            .Add("horizontalScrollBar", &ScrollView::horizontalScrollBar,
                 Optional("a view without this bar scrolls by dragging alone"))
            .Add("verticalScrollBar", &ScrollView::verticalScrollBar,
                 Optional("a view without this bar scrolls by dragging alone"))
            .Add("onDragFinished", &ScrollView::onDragFinished);
    }

    /// Brings the scroll bars in line with the content's position.
    void UpdateScrollBars();

private:
    void OnStart() override;
    void OnUpdate() override;
    [[nodiscard]] Panel* GetPanel() const;
    bool updatingBars_ = false;
    Vec2 velocity_; ///< of the last drag step, UI units per second
    Vec2 momentum_; ///< kept after the drag ended
    bool coasting_ = false;
};

/// @brief Forwards drags on a widget (a list cell) to a scroll view.
class DragForwarder : public Component {
public:
    Handle<ScrollView> scrollView;

    void Drag(Vec2 delta);
    void EndDrag();

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("scrollView", &DragForwarder::scrollView);
    }

private:
    /// Without a scroll view set, the nearest one above.
    void OnStart() override;
};

} // namespace engine

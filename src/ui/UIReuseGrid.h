#pragma once
// The recycling list: a fixed pool of cells reused for any number of entries while the
// scroll view moves. The screen keeps its own data; the grid holds one small record per
// row carrying its index, and asks a cell to draw "entry i" whenever it comes to show
// another entry.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Geometry2D.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Panel;
}

/// One entry of a recycling list.
class IReuseCellData {
public:
    virtual ~IReuseCellData() = default;
    [[nodiscard]] virtual std::int32_t Index() const = 0;
    virtual void SetIndex(std::int32_t value) = 0;
};

/// An entry that carries nothing but its index.
class ReuseCellData : public IReuseCellData {
public:
    [[nodiscard]] std::int32_t Index() const override { return index_; }
    void SetIndex(std::int32_t value) override { index_ = value; }

private:
    std::int32_t index_ = 0;
};

using ReuseCellPtr = std::shared_ptr<IReuseCellData>;

/// Base of every cell component of a recycling list.
class UIReuseScrollViewCell : public engine::Component {
public:
    [[nodiscard]] virtual std::int32_t Index() const { return 0; }
    /// Draws the given entry.
    virtual void UpdateData(const ReuseCellPtr& CellData) = 0;
};

/// The drag scroll view a recycling grid lives in. Its content box is set from outside
/// (`SetBounds`); it never measures its children. Moving the content moves this object and
/// shifts the panel's clip offset the other way.
class UIReuseScrollView : public engine::Component {
public:
    // Defined in the source, so that the units that add or copy one call them.
    UIReuseScrollView();
    UIReuseScrollView(const UIReuseScrollView& other);
    ~UIReuseScrollView() override;
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };
    enum class ESPRING_DIRECTION { None, Left, Right };

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    bool smoothDragStart = true;
    bool iOSDragEmulation = true;
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35;
    engine::Handle<engine::ScrollBar> horizontalScrollBar;
    engine::Handle<engine::ScrollBar> verticalScrollBar;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    engine::Vec2 customMovement{1, 0};
    engine::Vec2 relativePositionOnReset{0, 0};
    std::vector<engine::EventDelegate> onDragFinished;

    [[nodiscard]] const engine::Box2& bounds() const { return mBounds; }
    void SetBounds(const engine::Box2& box) { mBounds = box; }
    [[nodiscard]] ESPRING_DIRECTION SpringDirection() const { return mSpringDirection; }
    [[nodiscard]] bool Springing() const { return springing_; }

    [[nodiscard]] virtual bool shouldMoveHorizontally() const;
    [[nodiscard]] virtual bool shouldMoveVertically() const;
    [[nodiscard]] virtual bool shouldMove() const;
    virtual void UpdateScrollbars(bool recalculateBounds);
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    virtual void MoveRelative(engine::Vec3 relative);
    void MoveAbsolute(engine::Vec3 absolute);
    void ResetPosition();
    /// Brings the content back inside the view; true when it had to move. Not instant: the
    /// spring-back carries it there over the next frames.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);

    void Press(bool pressed);
    void Drag(engine::Vec2 delta);
    void Scroll(float delta);
    void DisableSpring();
    void StopScroll();
    void CheckSpringDirection();

    [[nodiscard]] engine::Box2 ViewBounds() const;
    [[nodiscard]] engine::Panel* GetPanel() const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("movement", &UIReuseScrollView::movement)
            .Add("dragEffect", &UIReuseScrollView::dragEffect)
            .Add("restrictWithinPanel", &UIReuseScrollView::restrictWithinPanel)
            .Add("disableDragIfFits", &UIReuseScrollView::disableDragIfFits)
            .Add("scrollWheelFactor", &UIReuseScrollView::scrollWheelFactor)
            .Add("momentumAmount", &UIReuseScrollView::momentumAmount)
            .Add("horizontalScrollBar", &UIReuseScrollView::horizontalScrollBar,
                 engine::Optional("a view without this bar scrolls by dragging alone"))
            .Add("verticalScrollBar", &UIReuseScrollView::verticalScrollBar,
                 engine::Optional("a view without this bar scrolls by dragging alone"))
            .Add("customMovement", &UIReuseScrollView::customMovement)
            .Add("onDragFinished", &UIReuseScrollView::onDragFinished);
    }

private:
    void OnUpdate() override;
    [[nodiscard]] bool MovesHorizontally() const;
    /// The shift of the content that brings its box inside the view.
    [[nodiscard]] engine::Vec2 ConstrainOffset() const;

    engine::Box2 mBounds;
    bool mShouldMove = false;
    bool mPressed = false;
    engine::Vec2 mMomentum;
    float mScroll = 0;
    ESPRING_DIRECTION mSpringDirection = ESPRING_DIRECTION::None;
    bool springing_ = false;
    engine::Vec3 springTarget_;
};

/// Forwards press, drag and wheel over its object to a recycling scroll view.
class UIReuseDragScrollView : public engine::Component {
public:
    engine::Handle<UIReuseScrollView> scrollView;
    engine::Handle<UIReuseScrollView> draggablePanel;

    void SetScrollView(UIReuseScrollView* scroll);
    void OnPress(bool pressed);
    void OnDrag(engine::Vec2 delta);
    void OnScroll(float delta);
    [[nodiscard]] UIReuseScrollView* Target() const { return mScroll.Get(); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("scrollView", &UIReuseDragScrollView::scrollView).Add("draggablePanel", &UIReuseDragScrollView::draggablePanel,
                                                                          engine::Optional("the older name of scrollView, read only when scrollView is not given"));
    }

private:
    void OnShow() override;
    void FindScrollView();
    engine::Handle<UIReuseScrollView> mScroll;
    bool mAutoFind = false;
};

/// The list controller, inside the scroll view's clipped panel.
class UIReuseGrid : public engine::Component {
public:
    // Defined in the source, so that the units that add or copy one call them.
    UIReuseGrid();
    UIReuseGrid(const UIReuseGrid& other);
    ~UIReuseGrid() override;
    using Func = std::function<engine::GameObject*()>;

    engine::Handle<UIReuseScrollView> m_ReuseScrollView;
    engine::Handle<engine::GameObject> m_cellTemplate;
    std::int32_t m_cellWidth = 0;
    std::int32_t m_cellHeight = 0;
    bool m_InitCreateData = false;
    std::int32_t m_Column = 1;
    std::int32_t m_maxLine = 0;

    void InitData(Func function = {});
    void AddItem(ReuseCellPtr ListData, bool refresh);
    void InsertItem(std::int32_t idx, ReuseCellPtr ListData, bool refresh);
    void RemoveItem(const ReuseCellPtr& ListData, bool refresh);
    void ClearItem(bool refresh);
    void ChangeItem(std::vector<ReuseCellPtr> list);
    void UpdateAllCellData();
    void UpdateCellData(std::int32_t idx);
    void UpdateCellData(std::int32_t idx, const ReuseCellPtr& cellData);
    void SetPostion(std::int32_t idx);
    /// The entry at `index`; null outside the list.
    [[nodiscard]] ReuseCellPtr GetCellData(std::int32_t index) const;
    [[nodiscard]] std::int32_t MaxCellData() const { return static_cast<std::int32_t>(m_listData.size()); }
    [[nodiscard]] const std::vector<ReuseCellPtr>& DataList() const { return m_listData; }
    /// The pool, in place order.
    [[nodiscard]] std::vector<UIReuseScrollViewCell*> CellListData() const;
    [[nodiscard]] std::int32_t MaxCellList() const { return static_cast<std::int32_t>(m_cellList.size()); }
    [[nodiscard]] bool IsInit() const { return initialised_; }
    void RemoveCellAll();
    void SendMessageFromCellList(const std::string& methodName);
    void SendMessageFromCellList(const std::string& methodName, std::int32_t idx);
    void CheckScrollViewEnable(std::int32_t count);
    [[nodiscard]] UIReuseScrollView* ScrollView() const { return m_ScrollView.Get(); }
    [[nodiscard]] engine::Vec3 DefaultPos() const { return defaultPos; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("m_ReuseScrollView", &UIReuseGrid::m_ReuseScrollView)
            .Add("m_cellTemplate", &UIReuseGrid::m_cellTemplate,
                 engine::Optional("without one the grid copies its first child as the cell"))
            .Add("m_cellWidth", &UIReuseGrid::m_cellWidth)
            .Add("m_cellHeight", &UIReuseGrid::m_cellHeight)
            .Add("m_InitCreateData", &UIReuseGrid::m_InitCreateData)
            .Add("m_Column", &UIReuseGrid::m_Column);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Repostion();
    void CreateListItem();
    void UpdateBounds(std::int32_t count);
    void Validate(bool scroll, bool refreshAll);
    void UpdateList(bool scroll, bool refreshAll);
    [[nodiscard]] bool Vertical() const;
    [[nodiscard]] std::int32_t Pitch() const { return Vertical() ? m_cellHeight : m_cellWidth; }
    [[nodiscard]] std::int32_t Lines() const;

    std::vector<engine::Handle<UIReuseScrollViewCell>> m_cellList;
    engine::Handle<UIReuseScrollView> m_ScrollView;
    float lastPos = -1;
    std::vector<ReuseCellPtr> m_listData;
    bool hasList_ = false;
    engine::Vec3 defaultPos;
    Func create_fn;
    bool initialised_ = false;
};

/*
 * Exercises a scrolling grid that shows a long list through a small pool of cells, checking which
 * entry each cell draws, where it lies and how often it is drawn again. Make builds a clipped
 * view, a grid with one sample cell and a list of entries, and leaves the counters at zero. Scroll
 * then moves the view and runs one frame, because the grid reacts to a new offset during the
 * frame. Shown, Showing and Updates read the result back from the pool. The creation and
 * destruction counts are globals shared by all cells, so the fixture clears them for each test.
 */
#include "ui/UIReuseGrid.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <vector>

namespace {

// Global because the grid makes the cells itself, by copying the sample, and the test has no other
// place to count them.
int g_made = 0;
int g_destroyed = 0;

/// A cell that records what it was asked to draw.
class CountCell : public UIReuseScrollViewCell {
public:
    CountCell() { ++g_made; }
    // Copies count as made cells too, or cloning would go unnoticed. Just the base is copied:
    // shown and updates start again at -1 and 0 through their initializers.
    CountCell(const CountCell& other) : UIReuseScrollViewCell(other) { ++g_made; }
    std::int32_t shown = -1;
    int updates = 0;
    void UpdateData(const ReuseCellPtr& CellData) override {
        // A cell may be handed no data; -1 marks that state and can't collide with an entry
        // number, since those start at 0.
        shown = CellData ? CellData->Index() : -1;
        ++updates;
    }
    [[nodiscard]] std::int32_t Index() const override { return shown; }

private:
    void OnDestroy() override { ++g_destroyed; }
};

using Movement = UIReuseScrollView::Movement;

class ReuseGridTest : public testing_support::EngineTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the counts start from zero each
    // time.
    ReuseGridTest() { g_made = g_destroyed = 0; }

    /// A clipped view of `clip` units with a grid of `entries` rows of 100 x 100 cells.
    void Make(Movement movement, int columns, engine::Vec2 clip, int entries) {
        auto& viewObject = engine.CreateObject("View");
        panel = &viewObject.AddComponent<engine::Panel>();
        panel->clipping = engine::Panel::Clipping::SoftClip;
        panel->clipSize = clip;
        const bool vertical = movement == Movement::Vertical;
        // Puts the start edge of the clip at the origin. A vertical clip of 400 gets its centre at
        // -200 and covers 0 to -400; a horizontal one gets 200 and covers 0 to 400.
        panel->clipCenter = vertical ? engine::Vec2{0, -clip.y / 2} : engine::Vec2{clip.x / 2, 0};
        view = &viewObject.AddComponent<UIReuseScrollView>();
        view->movement = movement;
        auto& gridObject = viewObject.AddChild("Grid");
        // Inactive while its fields are filled, so the scroll view and cell sizes are in place
        // when the grid comes to life.
        gridObject.SetActive(false);
        gridObject.AddChild("Cell").AddComponent<CountCell>();
        grid = &gridObject.AddComponent<UIReuseGrid>();
        grid->m_ReuseScrollView = engine::Handle<UIReuseScrollView>(view);
        grid->m_cellWidth = 100;
        grid->m_cellHeight = 100;
        grid->m_Column = columns;
        gridObject.SetActive(true);
        // Must come before the entries: it creates the list and the pool, and AddItem on a grid
        // without them logs an error and stores nothing. The entries go in with false, leaving one
        // full redraw at the end.
        grid->InitData();
        grid->ClearItem(false);
        for (int i = 0; i < entries; ++i)
            grid->AddItem(std::make_shared<ReuseCellData>(), false);
        grid->UpdateAllCellData();
        engine.Frame(); // the first frame always sees a new offset
        // Filling and the first frame draw cells as well; clearing the counts here means a test
        // sees just the draws it causes.
        ResetCounts();
    }
    std::vector<CountCell*> Cells() const {
        std::vector<CountCell*> out;
        for (auto* c : grid->CellListData())
            out.push_back(static_cast<CountCell*>(c));
        return out;
    }
    void ResetCounts() {
        for (auto* c : Cells())
            c->updates = 0;
    }
    // Sums over the whole pool, hidden cells included, so a needless draw of a hidden cell shows
    // up as well.
    int Updates() const {
        int n = 0;
        for (auto* c : Cells())
            n += c->updates;
        return n;
    }
    /// The entries shown by visible cells, sorted.
    std::vector<int> Shown() const {
        // Wrapping leaves the pool in a different order from the entries, so the numbers are
        // sorted before they are compared with a Range.
        std::vector<int> out;
        for (auto* c : Cells())
            if (c->Owner().ActiveSelf()) out.push_back(c->shown);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Gives null when no visible cell shows the entry. A hidden cell may still hold an old number,
    // hence the check of the active flag first.
    CountCell* Showing(int entry) const {
        for (auto* c : Cells())
            if (c->Owner().ActiveSelf() && c->shown == entry) return c;
        return nullptr;
    }
    void Scroll(engine::Vec3 by) {
        view->MoveRelative(by);
        engine.Frame();
    }
    // Half open: Range(25, 30) is 25 to 29.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i)
            out.push_back(i);
        return out;
    }

    engine::Panel* panel = nullptr;
    UIReuseScrollView* view = nullptr;
    UIReuseGrid* grid = nullptr;
};

TEST_F(ReuseGridTest, VerticalListReusesItsPoolAndRefillsOnlyWrappedCells) {
    Make(Movement::Vertical, 1, {600, 400}, 100);
    ASSERT_EQ(grid->MaxCellList(), 5) << "ceil(400 / 100) + 1 lines";
    EXPECT_EQ(grid->CellListData()[0]->Owner().Name(), "Cell: 0");
    EXPECT_EQ(Shown(), Range(0, 5));
    EXPECT_FLOAT_EQ(Showing(3)->Owner().GetTransform().LocalPosition().y, -300);
    const int made = g_made;

    // One pitch: the top cell wraps to the bottom; only the cells of the first and last lines
    // are drawn again, and the wrapped one gets entry 5.
    CountCell* top = Showing(0);
    Scroll({0, 100, 0});
    EXPECT_EQ(Shown(), Range(1, 6));
    EXPECT_EQ(top->shown, 5);
    EXPECT_FLOAT_EQ(top->Owner().GetTransform().LocalPosition().y, -500);
    // One column means one cell in the first line and one in the last, which is where the limit of
    // 2 comes from. The three lines between them keep their content.
    EXPECT_LE(Updates(), 2);
    EXPECT_GE(top->updates, 1);

    // Back up one pitch: the bottom cell returns to the top.
    ResetCounts();
    Scroll({0, -100, 0});
    EXPECT_EQ(Shown(), Range(0, 5));
    EXPECT_EQ(top->shown, 0);
    EXPECT_EQ(top->updates, 1);
    EXPECT_EQ(Updates(), 1);

    // A jump of more than one pitch draws each visible cell once.
    ResetCounts();
    Scroll({0, 2550, 0});
    EXPECT_EQ(Shown(), Range(25, 30));
    for (auto* c : Cells())
        EXPECT_EQ(c->updates, 1);

    // Small steps across many lines keep the entries contiguous.
    for (int i = 0; i < 40; ++i)
        Scroll({0, 37, 0});
    const int first = static_cast<int>((2550 + 40 * 37) / 100);
    EXPECT_EQ(Shown(), Range(first, first + 5));
    EXPECT_EQ(g_made, made) << "no cell made while scrolling";
    EXPECT_EQ(g_destroyed, 0);
}

TEST_F(ReuseGridTest, ColumnLayoutPlacesByLineAndShowsOnlyTheFilledPartOfTheLastLine) {
    Make(Movement::Vertical, 3, {300, 400}, 100);
    ASSERT_EQ(grid->MaxCellList(), 15);
    EXPECT_EQ(grid->CellListData()[4]->Owner().Name(), "Cell: 1x1");
    EXPECT_EQ(Shown(), Range(0, 15));
    const auto pos = Showing(7)->Owner().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(pos.x, 100); // column 1
    EXPECT_FLOAT_EQ(pos.y, -200); // line 2

    // The end: 100 entries make 34 lines, the last holding one entry.
    grid->SetPostion(99);
    EXPECT_FLOAT_EQ(view->Owner().GetTransform().LocalPosition().y, 3000) << "line 30";
    EXPECT_EQ(Shown(), Range(90, 100));
    const int made = g_made;
    Scroll({0, -100, 0});
    EXPECT_EQ(Shown(), Range(87, 100));
    EXPECT_EQ(g_made, made);
}

TEST_F(ReuseGridTest, HorizontalListScrollsAndWaitsWhileOverDraggedPastItsStart) {
    Make(Movement::Horizontal, 1, {400, 100}, 100);
    ASSERT_EQ(grid->MaxCellList(), 5);
    EXPECT_EQ(Shown(), Range(0, 5));
    EXPECT_FLOAT_EQ(Showing(2)->Owner().GetTransform().LocalPosition().x, 200);
    // Moving the content left, a negative x, brings later entries into view; in the vertical list
    // a positive y does that.
    Scroll({-100, 0, 0});
    EXPECT_EQ(Shown(), Range(1, 6));
    Scroll({100, 0, 0});
    EXPECT_EQ(Shown(), Range(0, 5));

    // Dragged right past the start: the spring direction is set and the cells stay put.
    view->Press(true);
    view->Drag({150, 0});
    EXPECT_EQ(view->SpringDirection(), UIReuseScrollView::ESPRING_DIRECTION::Left);
    ResetCounts();
    engine.Frame();
    EXPECT_EQ(Updates(), 0);
    EXPECT_EQ(Shown(), Range(0, 5));
    // A new press clears it; the release springs the content back to its start.
    view->Press(false);
    view->Press(true);
    EXPECT_EQ(view->SpringDirection(), UIReuseScrollView::ESPRING_DIRECTION::None);
    // With true the content is put back inside this call, so the position can be read without
    // running a frame.
    view->RestrictWithinBounds(true);
    EXPECT_FLOAT_EQ(view->Owner().GetTransform().LocalPosition().x, 0);
}

TEST_F(ReuseGridTest, ScrollingIsOnOnlyAboveTheGivenEntryCount) {
    // Five columns of 100 units make 20 entries fill four lines, exactly the clip height of 400.
    // Entry 21 starts a fifth line and is the first that needs scrolling. Make runs once per case
    // and points view and grid at the new objects.
    for (const auto& [entries, scrolls] : std::vector<std::pair<int, bool>>{{20, false}, {21, true}}) {
        SCOPED_TRACE(entries);
        Make(Movement::Vertical, 5, {500, 400}, entries);
        grid->CheckScrollViewEnable(20);
        EXPECT_EQ(view->Enabled(), scrolls);
        view->Press(true);
        view->Drag({0, 100});
        view->Press(false);
        EXPECT_FLOAT_EQ(view->Owner().GetTransform().LocalPosition().y, scrolls ? 100.0f : 0.0f);
        engine.Frame();
        EXPECT_EQ(Showing(20) != nullptr, scrolls) << "the fifth row comes into view";
    }
}

TEST_F(ReuseGridTest, EdgeCasesOfEntriesAndPositions) {
    // Empty: every cell hidden and the content box one unit long.
    Make(Movement::Vertical, 1, {600, 400}, 0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(view->bounds().Size().y, 1);
    EXPECT_EQ(grid->GetCellData(0), nullptr);

    // Fewer entries than lines: scrolling runs no pass.
    for (int i = 0; i < 3; ++i)
        grid->AddItem(std::make_shared<ReuseCellData>(), false);
    grid->UpdateAllCellData();
    engine.Frame();
    ResetCounts();
    Scroll({0, 250, 0});
    // Three entries fit in the five-cell pool, so moving the view gives no cell a different entry.
    EXPECT_EQ(Updates(), 0);
    grid->SetPostion(2);
    EXPECT_FLOAT_EQ(view->Owner().GetTransform().LocalPosition().y, 0) << "a short list shows from entry 0";
    EXPECT_EQ(Shown(), Range(0, 3));

    // Past the end: the last full page.
    grid->ClearItem(false);
    for (int i = 0; i < 100; ++i)
        grid->AddItem(std::make_shared<ReuseCellData>(), false);
    // SetPostion draws the cells itself, so no UpdateAllCellData is needed after the refill. 500
    // is limited to 100 - 4 = 96, hence 9600.
    grid->SetPostion(500);
    EXPECT_FLOAT_EQ(view->Owner().GetTransform().LocalPosition().y, 9600);
    EXPECT_EQ(Shown(), Range(96, 100));
    // The same place again: nothing is drawn.
    ResetCounts();
    grid->SetPostion(96);
    EXPECT_EQ(Updates(), 0);
    EXPECT_EQ(grid->GetCellData(100), nullptr);
    EXPECT_EQ(grid->GetCellData(-1), nullptr);
    ASSERT_NE(grid->GetCellData(99), nullptr);
    EXPECT_EQ(grid->GetCellData(99)->Index(), 99);
}

TEST_F(ReuseGridTest, AViewGrownAfterInitStaysInsideItsPool) {
    Make(Movement::Vertical, 1, {600, 400}, 100);
    // A view of 900 would need ceil(900 / 100) + 1 = 10 lines, but InitData has already sized the
    // pool for 400. The grid must wrap by the five cells it has, or two cells would show the same
    // entry.
    panel->clipSize = {600, 900};
    panel->clipCenter = {0, -450};
    grid->UpdateAllCellData();
    EXPECT_EQ(grid->MaxCellList(), 5) << "the pool never grows";
    EXPECT_EQ(Shown(), Range(0, 5));
    for (int i = 0; i < 30; ++i)
        Scroll({0, 60, 0});
    const auto shown = Shown();
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 5u) << "no entry twice";
    EXPECT_EQ(shown.front(), 18);
}

TEST_F(ReuseGridTest, OperationsBeforeInitAndRemoveAll) {
    auto& viewObject = engine.CreateObject("View");
    auto& gridObject = viewObject.AddChild("Grid");
    // The component comes to life at once here, with no scroll view assigned, which is what gets
    // logged.
    grid = &gridObject.AddComponent<UIReuseGrid>();
    EXPECT_TRUE(log.Contains("m_ReuseScrollView == null"));
    grid->AddItem(std::make_shared<ReuseCellData>(), true);
    EXPECT_TRUE(log.Contains("m_listData null"));
    EXPECT_EQ(grid->MaxCellData(), 0);
    // Neither call may touch the missing pool or start the grid by itself; IsInit stays false
    // afterwards.
    grid->UpdateAllCellData();
    grid->SetPostion(3);
    EXPECT_FALSE(grid->IsInit());

    UIReuseDragScrollView& forwarder = viewObject.AddComponent<UIReuseDragScrollView>();
    forwarder.SetScrollView(nullptr);
    EXPECT_TRUE(log.Contains("scroll == null"));
}

TEST_F(ReuseGridTest, RemoveCellAllDestroysThePoolAndAForwarderDragsTheView) {
    Make(Movement::Vertical, 1, {600, 400}, 100);
    auto& forwarder = grid->CellListData()[0]->Owner().AddComponent<UIReuseDragScrollView>();
    // No view was assigned: the forwarder finds it from its place inside the view. That is how a
    // drag that begins on a cell still scrolls the list.
    ASSERT_EQ(forwarder.Target(), view);
    forwarder.OnPress(true);
    forwarder.OnDrag({0, 120});
    EXPECT_FLOAT_EQ(view->Owner().GetTransform().LocalPosition().y, 120);
    grid->RemoveCellAll();
    // The cells count themselves in OnDestroy, so a frame runs before the total is compared with
    // the pool size of 5.
    engine.Frame();
    EXPECT_EQ(g_destroyed, 5);
    EXPECT_FALSE(grid->IsInit());
    EXPECT_EQ(grid->MaxCellData(), 0);
    EXPECT_EQ(grid->MaxCellList(), 0);
}

} // namespace

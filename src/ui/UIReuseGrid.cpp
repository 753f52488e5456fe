/*
 * Scrolls a long list with a small pool of cells, by moving the scroll view's object and shifting
 * its panel's clip offset the opposite way. The drag forwarder passes touches and wheel steps to
 * the view, which moves, coasts and springs back in its own frame update. The grid watches the
 * view's local position each frame and, when it changes, works out which lines are in sight and
 * hands their entries to cells that have gone out of sight. InitData has to build the pool before
 * a refresh has any effect. A data refresh sets the content box first, because the view clamps its
 * position against that box.
 */
#include "ui/UIReuseGrid.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

using engine::Box2;
using engine::Vec2;
using engine::Vec3;

// ---- scroll view ----------------------------------------------------------------------------------

UIReuseScrollView::UIReuseScrollView() = default;
UIReuseScrollView::UIReuseScrollView(const UIReuseScrollView& other) = default;
UIReuseScrollView::~UIReuseScrollView() = default;

engine::Panel* UIReuseScrollView::GetPanel() const {
    return GetComponent<engine::Panel>();
}

Box2 UIReuseScrollView::ViewBounds() const {
    if (const engine::Panel* panel = GetPanel()) return panel->ViewBounds();
    return {};
}

bool UIReuseScrollView::MovesHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

// The small tolerance makes content that equals the view, give or take rounding, count as fitting.
bool UIReuseScrollView::shouldMoveHorizontally() const {
    return mBounds.Size().x > ViewBounds().Size().x + 1e-3f;
}

bool UIReuseScrollView::shouldMoveVertically() const {
    return mBounds.Size().y > ViewBounds().Size().y + 1e-3f;
}

bool UIReuseScrollView::shouldMove() const {
    if (!disableDragIfFits) return true;
    switch (movement) {
    case Movement::Horizontal:
        return shouldMoveHorizontally();
    case Movement::Vertical:
        return shouldMoveVertically();
    case Movement::Unrestricted:
        return shouldMoveHorizontally() || shouldMoveVertically();
    case Movement::Custom:
        return (customMovement.x != 0 && shouldMoveHorizontally()) || (customMovement.y != 0 && shouldMoveVertically());
    }
    return false;
}

// Despite its name, recalculateBounds measures nothing: it only re-evaluates mShouldMove, and only
// when a bar exists. The content box stays as SetBounds left it.
void UIReuseScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (recalculateBounds && (horizontalScrollBar.Get() || verticalScrollBar.Get())) mShouldMove = shouldMove();
    const Box2 view = ViewBounds();
    const Vec2 content = mBounds.Size();
    // Gives the scrolled share of the hidden length, 0 at the start and 1 at the end. Vertical
    // lists start at the top, the maximum y, hence startIsMax. Content from -1000 to 0 with a view
    // from -700 to -300 has 600 of room, and (0 + 300) / 600 gives 0.5. Content that fits gives 0,
    // which also avoids dividing by zero.
    const auto amount = [](float cMin, float cMax, float vMin, float vMax, bool startIsMax) {
        const float room = (cMax - cMin) - (vMax - vMin);
        if (room <= 0) return 0.0f;
        return std::clamp(startIsMax ? (cMax - vMax) / room : (vMin - cMin) / room, 0.0f, 1.0f);
    };
    if (engine::ScrollBar* bar = horizontalScrollBar.Get()) {
        bar->barSize = content.x > 0 ? std::clamp(view.Size().x / content.x, 0.0f, 1.0f) : 1.0f;
        bar->value = amount(mBounds.min.x, mBounds.max.x, view.min.x, view.max.x, false);
    }
    if (engine::ScrollBar* bar = verticalScrollBar.Get()) {
        bar->barSize = content.y > 0 ? std::clamp(view.Size().y / content.y, 0.0f, 1.0f) : 1.0f;
        bar->value = amount(mBounds.min.y, mBounds.max.y, view.min.y, view.max.y, true);
    }
}

// x and y are shares of the way from start to end, with y = 0 at the top. The content box stays
// fixed and the view's centre is what travels: for content 0 to 1000 and a view 400 wide centred
// at 200, x = 0.5 aims at 500, so delta.x is -300 and the clip offset gains 300.
void UIReuseScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    const Box2 view = ViewBounds();
    const Vec2 size = view.Size();
    const Vec2 center = view.Center();
    Vec3 delta;
    if (movement != Movement::Vertical) {
        const float start = mBounds.min.x + size.x / 2, end = mBounds.max.x - size.x / 2;
        delta.x = center.x - (start + (end - start) * x);
    }
    if (movement != Movement::Horizontal) {
        const float start = mBounds.max.y - size.y / 2, end = mBounds.min.y + size.y / 2;
        delta.y = center.y - (start + (end - start) * y);
    }
    MoveRelative(delta);
    if (updateScrollbars) UpdateScrollbars(false);
}

// Position and clip offset must change by opposite amounts; changing one alone would slide the
// clipped window along with the content, or leave the content still. The grid's SetPostion is the
// one other place that writes the pair, and it keeps the same rule.
void UIReuseScrollView::MoveRelative(Vec3 relative) {
    engine::Transform& t = Owner().GetTransform();
    t.SetLocalPosition(t.LocalPosition() + relative);
    if (engine::Panel* panel = GetPanel()) panel->clipOffset = panel->clipOffset - Vec2{relative.x, relative.y};
    UpdateScrollbars(false);
}

void UIReuseScrollView::MoveAbsolute(Vec3 absolute) {
    MoveRelative(absolute - Owner().GetTransform().LocalPosition());
}

void UIReuseScrollView::ResetPosition() {
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, false);
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
}

// Content that fits is aligned to its start, left or top. Longer content is moved only when a gap
// shows at one end: with content from -1000 to 0 and a view from -350 to 50, the top gap gives a
// shift of +50.
Vec2 UIReuseScrollView::ConstrainOffset() const {
    const Box2 view = ViewBounds();
    const auto axis = [](float cMin, float cMax, float vMin, float vMax, bool startIsMax) {
        if (cMax - cMin <= vMax - vMin) return startIsMax ? vMax - cMax : vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMax < vMax) return vMax - cMax;
        return 0.0f;
    };
    return {axis(mBounds.min.x, mBounds.max.x, view.min.x, view.max.x, false),
            axis(mBounds.min.y, mBounds.max.y, view.min.y, view.max.y, true)};
}

// An axis the view does not scroll along is left out, whatever the arguments ask. Only
// MomentumAndSpring can postpone the move to later frames; with another effect the shift is
// applied at once even when instant is false.
bool UIReuseScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    Vec2 shift = ConstrainOffset();
    if (!horizontal || movement == Movement::Vertical) shift.x = 0;
    if (!vertical || movement == Movement::Horizontal) shift.y = 0;
    if (std::hypot(shift.x, shift.y) <= 1e-3f) return false;
    const Vec3 delta{shift.x, shift.y, 0};
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        springing_ = false;
        MoveRelative(delta);
    } else {
        // The target is a fixed local position, not a remaining distance, so OnUpdate can measure
        // what is left afresh each frame.
        springTarget_ = Owner().GetTransform().LocalPosition() + delta;
        springing_ = true;
    }
    return true;
}

void UIReuseScrollView::Press(bool pressed) {
    // A view whose scrolling is switched off (`CheckScrollViewEnable`) takes no touches.
    if (!Enabled() || !Owner().ActiveInHierarchy()) return;
    // A new touch catches a moving list: leftover momentum or a running spring would otherwise
    // keep pulling the content against the finger.
    if (pressed) {
        mPressed = true;
        mMomentum = {};
        mScroll = 0;
        DisableSpring();
        mShouldMove = shouldMove();
        return;
    }
    if (!mPressed) return;
    mPressed = false;
    // A release with momentum left is not restricted here. OnUpdate lets the content coast and
    // brings it back inside once the momentum has died down.
    if (restrictWithinPanel && GetPanel() && GetPanel()->clipping != engine::Panel::Clipping::None && mMomentum.x == 0 &&
        mMomentum.y == 0)
        RestrictWithinBounds(dragEffect == DragEffect::None);
    engine::Execute(onDragFinished);
}

void UIReuseScrollView::Drag(Vec2 delta) {
    if (!Enabled() || !Owner().ActiveInHierarchy()) return;
    if (disableDragIfFits && !shouldMove()) return;
    Vec3 d{delta.x, delta.y, 0};
    switch (movement) {
    case Movement::Horizontal:
        d.y = 0;
        break;
    case Movement::Vertical:
        d.x = 0;
        break;
    case Movement::Unrestricted:
        break;
    case Movement::Custom:
        d.x *= customMovement.x;
        d.y *= customMovement.y;
        break;
    }
    MoveRelative(d);
    if (dragEffect != DragEffect::None) {
        const float dt = GetEngine().GetTime().UnscaledDeltaTime();
        // Turns the drag step into a speed and keeps a tenth of it at the default momentumAmount
        // of 35: 10 units in 0.02 s is 500 units per second, which leaves a momentum of 50. A
        // frame of zero length keeps the earlier momentum, as the division would be undefined in
        // meaning.
        if (dt > 0) mMomentum = Vec2{d.x / dt, d.y / dt} * (momentumAmount / 35.0f) * 0.1f;
    }
    // With MomentumAndSpring the content may be pulled past its edge during the drag, and only the
    // direction of a horizontal overshoot is noted. The other effects clamp it at every drag step.
    const engine::Panel* panel = GetPanel();
    if (restrictWithinPanel && panel && panel->clipping != engine::Panel::Clipping::None &&
        dragEffect == DragEffect::MomentumAndSpring && MovesHorizontally()) {
        CheckSpringDirection();
    } else if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true);
    }
}

// With the default factor of 0.25 a wheel step of 1 moves the content 25 units. A positive step
// moves it up in a vertical list and left in a horizontal one, both further into the list.
void UIReuseScrollView::Scroll(float delta) {
    if (!Enabled() || !Owner().ActiveInHierarchy()) return;
    if (disableDragIfFits && !shouldMove()) return;
    mScroll += delta * scrollWheelFactor;
    const float move = delta * scrollWheelFactor * 100.0f;
    if (movement == Movement::Horizontal) MoveRelative({-move, 0, 0});
    else MoveRelative({0, move, 0});
    if (restrictWithinPanel) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
}

void UIReuseScrollView::DisableSpring() {
    springing_ = false;
    mSpringDirection = ESPRING_DIRECTION::None;
}

// Ends all motion but leaves the content where it is. The grid calls this on a full data refresh,
// so that old momentum does not carry the new list away.
void UIReuseScrollView::StopScroll() {
    mShouldMove = false;
    mMomentum = {};
    DisableSpring();
}

// Notes which way a horizontal overshoot has to go back. Left means the content was pulled right,
// past the start of the list. Once set, the direction holds until the overshoot shrinks to 1 unit
// or less; UpdateList reads it to leave the cells alone meanwhile.
void UIReuseScrollView::CheckSpringDirection() {
    const Vec2 offset{ConstrainOffset().x, 0};
    if (std::fabs(offset.x) > 1) {
        if (mSpringDirection == ESPRING_DIRECTION::None)
            mSpringDirection = offset.x < 0 ? ESPRING_DIRECTION::Left : ESPRING_DIRECTION::Right;
    } else {
        mSpringDirection = ESPRING_DIRECTION::None;
    }
}

void UIReuseScrollView::OnUpdate() {
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    if (!mPressed && (mMomentum.x != 0 || mMomentum.y != 0)) {
        MoveRelative({mMomentum.x * dt, mMomentum.y * dt, 0});
        // Exponential decay makes the slowdown depend on elapsed time, not on the number of
        // frames. A momentum of 50 drops below the cut-off of 1 after about 0.43 s, and only then
        // is the content brought back inside its bounds.
        mMomentum = mMomentum * std::exp(-9.0f * dt);
        if (std::hypot(mMomentum.x, mMomentum.y) < 1.0f) {
            mMomentum = {};
            if (restrictWithinPanel) RestrictWithinBounds(dragEffect == DragEffect::None);
        }
    }
    if (springing_) {
        engine::Transform& t = Owner().GetTransform();
        const Vec3 left = springTarget_ - t.LocalPosition();
        if (std::hypot(left.x, left.y) <= 0.5f) {
            MoveRelative(left);
            springing_ = false;
            mSpringDirection = ESPRING_DIRECTION::None;
        } else {
            // Covers a share of the remaining way each frame, 26% at 0.02 s. The cap at 1 stops a
            // long frame from overshooting the target. Since shares alone would never quite
            // arrive, the last half unit is closed in one move.
            const float k = std::min(1.0f, 13.0f * dt);
            MoveRelative({left.x * k, left.y * k, 0});
        }
    }
}

// ---- drag forwarder ---------------------------------------------------------------------------------

void UIReuseDragScrollView::OnShow() {
    if (!scrollView.Get() && draggablePanel.Get()) {
        scrollView = draggablePanel;
        draggablePanel = {};
    }
    // A view assigned beforehand is used as it is. Without one, mAutoFind stays on, so later shows
    // and releases search again even though the search fills in scrollView.
    if (!mAutoFind && scrollView.Get()) {
        mScroll = scrollView;
        return;
    }
    mAutoFind = true;
    FindScrollView();
}

// Searches the parents first and falls back to a view on this same object. An already assigned
// scrollView is kept, while mScroll, the one that receives the input, follows the latest search.
void UIReuseDragScrollView::FindScrollView() {
    const engine::GameObject* parent = Owner().Parent();
    UIReuseScrollView* found = parent ? parent->GetComponentInParent<UIReuseScrollView>() : nullptr;
    if (!found) found = GetComponent<UIReuseScrollView>();
    mScroll = engine::Handle<UIReuseScrollView>(found);
    if (!scrollView.Get()) scrollView = mScroll;
}

// Choosing a view by hand switches the automatic search off. A null argument changes nothing, so
// the previous target stays in use.
void UIReuseDragScrollView::SetScrollView(UIReuseScrollView* scroll) {
    if (!scroll) {
        platform::Log::Warning("scroll == null");
        return;
    }
    scrollView = engine::Handle<UIReuseScrollView>(scroll);
    mScroll = scrollView;
    mAutoFind = false;
}

void UIReuseDragScrollView::OnPress(bool pressed) {
    if (UIReuseScrollView* view = mScroll.Get(); view && Owner().ActiveInHierarchy()) view->Press(pressed);
    // The search comes after the release has been delivered, so the view that got the press also
    // gets its end, even if the object now sits under another view.
    if (!pressed && mAutoFind) FindScrollView();
}

void UIReuseDragScrollView::OnDrag(Vec2 delta) {
    if (UIReuseScrollView* view = mScroll.Get(); view && Owner().ActiveInHierarchy()) view->Drag(delta);
}

void UIReuseDragScrollView::OnScroll(float delta) {
    if (UIReuseScrollView* view = mScroll.Get(); view && Owner().ActiveInHierarchy()) view->Scroll(delta);
}

// ---- grid -----------------------------------------------------------------------------------------

UIReuseGrid::UIReuseGrid() = default;
UIReuseGrid::UIReuseGrid(const UIReuseGrid& other) = default;
UIReuseGrid::~UIReuseGrid() = default;

// Falls back to m_ReuseScrollView because m_ScrollView is only filled by InitData. With neither
// view the list counts as vertical.
bool UIReuseGrid::Vertical() const {
    const UIReuseScrollView* view = m_ScrollView.Get() ? m_ScrollView.Get() : m_ReuseScrollView.Get();
    return !view || view->movement != UIReuseScrollView::Movement::Horizontal;
}

// Rounds up so that a partly filled line counts: 10 entries in 3 columns make (10 + 2) / 3 = 4
// lines.
std::int32_t UIReuseGrid::Lines() const {
    const std::int32_t entries = MaxCellData();
    if (m_Column < 2) return entries;
    return (entries + m_Column - 1) / m_Column;
}

void UIReuseGrid::OnCreate() {
    UIReuseScrollView* view = m_ReuseScrollView.Get();
    if (!view) {
        platform::Log::Error("m_ReuseScrollView == null");
        return;
    }
    if (view->movement != UIReuseScrollView::Movement::Horizontal &&
        view->movement != UIReuseScrollView::Movement::Vertical) {
        platform::Log::Error("Check... m_ReuseScrollView.movement");
        return;
    }
    // Otherwise the pool is left for the screen to build by calling InitData, for instance when it
    // supplies its own function to make cells.
    if (m_cellWidth != 0 && m_InitCreateData) InitData();
}

// Works once; further calls do nothing until RemoveCellAll. The function is held only while the
// pool is made. Setting hasList_ is what lets AddItem and the other list edits through.
void UIReuseGrid::InitData(Func function) {
    if (initialised_) return;
    create_fn = std::move(function);
    hasList_ = true;
    m_ScrollView = m_ReuseScrollView.Get() ? m_ReuseScrollView
                                           : engine::Handle<UIReuseScrollView>(Owner().GetComponentInParent<UIReuseScrollView>());
    // Has to come before the pool is sized, because it computes m_maxLine. Five lines in 3 columns
    // make a pool of 15 cells.
    Repostion();
    const std::int32_t size = m_Column < 2 ? m_maxLine : m_maxLine * m_Column;
    m_cellList.assign(static_cast<std::size_t>(std::max(0, size)), {});
    // The first child becomes the template: it is hidden and moved out to the grid's parent, so it
    // is not mistaken for a pool cell. The handle outlives RemoveCellAll and serves a later
    // InitData.
    if (!m_cellTemplate.Get() && Owner().ChildCount() > 0) {
        engine::GameObject& first = *Owner().Child(0);
        first.Visit(true, [&](const engine::GameObject& o) {
            const_cast<engine::GameObject&>(o).SetLayer(Owner().Layer());
            return true;
        });
        first.GetTransform().SetLocalScale({1, 1, 1});
        first.GetTransform().SetLocalPosition({});
        first.SetActive(false);
        first.SetParent(Owner().Parent(), false);
        m_cellTemplate = engine::Handle<engine::GameObject>(&first);
    }
    initialised_ = true;
    CreateListItem();
    create_fn = nullptr;
}

void UIReuseGrid::Repostion() {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (!view) return;
    const engine::Panel* panel = view->GetPanel();
    const Vec2 size = panel ? panel->clipSize : Vec2{};
    const bool vertical = Vertical();
    const std::int32_t pitch = Pitch();
    const float along = vertical ? std::fabs(size.y) : std::fabs(size.x);
    // One line more than fits, since a scrolled view cuts a line at both ends. A length of 400
    // with a pitch of 100 gives 4 + 1 = 5; scrolled by 50, it does show parts of five lines.
    m_maxLine = pitch > 0 ? static_cast<std::int32_t>(std::ceil(along / static_cast<float>(pitch))) + 1 : 1;
    defaultPos = view->Owner().GetTransform().LocalPosition();
    if (vertical) defaultPos.y -= static_cast<float>(m_cellHeight);
    else defaultPos.x += static_cast<float>(m_cellWidth);
}

void UIReuseGrid::CreateListItem() {
    engine::Engine& eng = GetEngine();
    const std::int32_t columns = std::max(1, m_Column);
    for (std::size_t place = 0; place < m_cellList.size(); ++place) {
        engine::GameObject* made = nullptr;
        if (create_fn) made = create_fn();
        else if (engine::GameObject* tmpl = m_cellTemplate.Get()) made = &eng.Instantiate(*tmpl, &Owner());
        // The place keeps an empty handle, which the other methods skip; the same happens when the
        // made object has no cell component.
        if (!made) continue;
        if (made->Parent() != &Owner()) made->SetParent(&Owner(), false);
        if (made->Layer() != Owner().Layer())
            made->Visit(true, [&](const engine::GameObject& o) {
                const_cast<engine::GameObject&>(o).SetLayer(Owner().Layer());
                return true;
            });
        made->GetTransform().SetLocalScale({1, 1, 1});
        made->GetTransform().SetLocalPosition({});
        const std::string base = made->Name();
        if (m_Column < 2) {
            made->SetName(base + ": " + std::to_string(place));
        } else {
            const auto p = static_cast<std::int32_t>(place);
            // Named by column, then line: place 7 in 3 columns becomes "1x2".
            made->SetName(base + ": " + std::to_string(p % columns) + "x" + std::to_string(p / columns));
        }
        m_cellList[place] = engine::Handle<UIReuseScrollViewCell>(made->GetComponent<UIReuseScrollViewCell>());
        if (m_Column < 2) made->SetActive(false);
    }
}

void UIReuseGrid::OnUpdate() {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (!view || m_cellList.empty()) return;
    const bool vertical = Vertical();
    const Vec3 pos = view->Owner().GetTransform().LocalPosition();
    const float offset = vertical ? pos.y : pos.x;
    // lastPos starts at -1, so a list resting at 0 still gets one pass after the pool is made.
    if (offset == lastPos) return;
    const std::int32_t entries = MaxCellData();
    const std::int32_t needed = (vertical && m_Column >= 2) ? m_maxLine * m_Column : m_maxLine;
    // With fewer entries than the pool is meant to hold, no cell has to change its entry, so
    // moving the view is enough.
    if (!view->disableDragIfFits && entries < needed) {
        lastPos = offset;
        return;
    }
    // A move of more than one line in a single frame redraws the whole pool. With a pitch of 100,
    // going from 0 to 250 does so, while going from 0 to 60 redraws only what the checks in
    // UpdateList pick out.
    const bool refreshAll = std::fabs(offset - lastPos) > static_cast<float>(Pitch());
    Validate(true, refreshAll);
    lastPos = offset;
}

void UIReuseGrid::Validate(bool scroll, bool refreshAll) {
    UpdateList(scroll, refreshAll);
}

void UIReuseGrid::UpdateList(bool scroll, bool refreshAll) {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (!view || m_cellList.empty()) return;
    const bool vertical = Vertical();
    const bool columns = m_Column >= 2;
    const std::int32_t C = columns ? m_Column : 1;
    // A horizontal list pulled past its start is left as it is. The offset below is an absolute
    // value, so a pull of 150 to the right would otherwise read as 150 scrolled into the list.
    if (!vertical && view->dragEffect == UIReuseScrollView::DragEffect::MomentumAndSpring &&
        view->SpringDirection() == UIReuseScrollView::ESPRING_DIRECTION::Left)
        return;
    // Hides the whole pool first; the loop below shows again only cells that have an entry. This
    // is how surplus cells vanish after the list gets shorter.
    if (refreshAll)
        for (auto& handle : m_cellList)
            if (UIReuseScrollViewCell* cell = handle.Get()) cell->Owner().SetActive(false);
    const Vec3 viewPos = view->Owner().GetTransform().LocalPosition();
    float offset = vertical ? viewPos.y : std::fabs(viewPos.x);
    const std::int32_t M = m_maxLine;
    if (!scroll && refreshAll) {
        if (!vertical && !columns) {
            view->DisableSpring();
        } else {
            view->StopScroll();
            if (offset != 0 && static_cast<std::int32_t>(m_cellList.size()) < M) offset = 0;
        }
    }
    const std::int32_t pitch = Pitch();
    if (pitch <= 0) return;
    // The pool never grows: a view taller than when the pool was made still walks only the
    // lines the pool has.
    const auto poolSize = static_cast<std::int32_t>(m_cellList.size());
    const std::int32_t poolLines = poolSize / C;
    const std::int32_t lines = std::min(M, poolLines);
    // Also guards the modulo by poolLines below, which is zero when the pool has fewer cells than
    // one line needs.
    if (lines <= 0) return;
    const std::int32_t N = Lines();
    const std::int32_t entries = MaxCellData();
    const auto first = static_cast<std::int32_t>(std::floor(std::max(0.0f, offset) / static_cast<float>(pitch)));
    const std::int32_t last = std::min(N, first + lines);
    const auto linePos = [&](std::int32_t line) { return static_cast<float>(vertical ? -pitch * line : pitch * line); };
    const auto cellAxis = [&](const UIReuseScrollViewCell& cell) {
        const Vec3 p = cell.Owner().GetTransform().LocalPosition();
        return vertical ? p.y : p.x;
    };
    std::int32_t place = (first % poolLines) * C;
    for (std::int32_t L = first; L < first + lines; ++L) {
        for (std::int32_t c = 0; c < C; ++c) {
            const std::int32_t e = L * C + c;
            // Entries past the end take no place. That cannot upset the ring, as e only grows and
            // no valid entry follows.
            if (e >= entries) continue;
            UIReuseScrollViewCell* cell = m_cellList[static_cast<std::size_t>(place)].Get();
            place = (place + 1) % poolSize;
            if (!cell || L >= last) continue;
            const bool wasHidden = !cell->Owner().ActiveSelf();
            if (wasHidden) cell->Owner().SetActive(true);
            const ReuseCellPtr& entry = m_listData[static_cast<std::size_t>(e)];
            bool refill = refreshAll;
            // A cell's position records the line it last showed, so it must be read before the
            // cell is moved. Exact comparison works because both sides come from the same
            // whole-number products. The first visible line is redrawn on every pass, moved or
            // not, so UpdateData must bear being repeated with the same entry.
            if (!refill) {
                const float at = cellAxis(*cell);
                if (L == first && (at == linePos(first + lines) || at == linePos(first))) refill = true;
                if (L == last - 1 && at == linePos(first - 1)) refill = true;
                // A cell left elsewhere (hidden, or parked past the end by a jump) would show a
                // stale entry on its new line.
                if (wasHidden || at != linePos(L)) refill = true;
            }
            // The index is set before drawing, so the cell sees the entry's current place. Entries
            // not yet brought into sight keep whatever index they had, which may be out of date
            // after an insert or removal.
            if (entry && (refill || columns)) entry->SetIndex(e);
            if (refill) cell->UpdateData(entry);
            engine::Transform& t = cell->Owner().GetTransform();
            if (!columns) {
                t.SetLocalPosition(vertical ? Vec3{0, linePos(L), 0} : Vec3{linePos(L), 0, 0});
            } else {
                const float z = t.LocalPosition().z;
                t.SetLocalPosition(vertical ? Vec3{static_cast<float>(m_cellWidth * c), static_cast<float>(-m_cellHeight * L), z}
                                            : Vec3{static_cast<float>(m_cellWidth * L), static_cast<float>(-m_cellHeight * c), z});
            }
        }
    }
}

// count is in lines, not entries. An empty list still gets a length of 1, so the box never
// collapses. The closing restriction pulls the view back at once when the list has become shorter
// than the scrolled position.
void UIReuseGrid::UpdateBounds(std::int32_t count) {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (!view) return;
    // The grid's place in the scroll view's space (zero when both are on one object).
    const Vec3 g = &view->Owner() == &Owner() ? Vec3{} : Owner().GetTransform().LocalPosition();
    const float length = std::max(1.0f, static_cast<float>(count * Pitch()));
    Box2 box;
    if (Vertical()) box = {{g.x - 0.5f, g.y - length}, {g.x + 0.5f, g.y}};
    else box = {{g.x, g.y - 0.5f}, {g.x + length, g.y + 0.5f}};
    view->SetBounds(box);
    view->UpdateScrollbars(true);
    view->RestrictWithinBounds(true, true, true);
}

// The order matters: setting the bounds may move the view, and UpdateList must place the cells for
// the corrected position, using the line count Repostion has just renewed.
void UIReuseGrid::UpdateAllCellData() {
    if (!initialised_) return;
    UpdateBounds(Lines());
    Repostion();
    UpdateList(false, true);
}

// Pass refresh as false while adding many entries and refresh once at the end, since each refresh
// redraws all visible cells and stops the scrolling.
void UIReuseGrid::AddItem(ReuseCellPtr ListData, bool refresh) {
    if (!hasList_) {
        platform::Log::Warning("m_listData null");
        return;
    }
    m_listData.push_back(std::move(ListData));
    if (refresh) UpdateAllCellData();
}

void UIReuseGrid::InsertItem(std::int32_t idx, ReuseCellPtr ListData, bool refresh) {
    if (!hasList_) {
        platform::Log::Warning("m_listData null");
        return;
    }
    // Out-of-range places are pulled in: with 5 entries, 99 appends and -3 inserts at the front.
    const std::int32_t at = std::clamp(idx, 0, MaxCellData());
    m_listData.insert(m_listData.begin() + at, std::move(ListData));
    if (refresh) UpdateAllCellData();
}

void UIReuseGrid::RemoveItem(const ReuseCellPtr& ListData, bool refresh) {
    if (!hasList_ || !ListData) return;
    // Matches the very same object, not an equal index, and removes only its first occurrence.
    if (auto it = std::find(m_listData.begin(), m_listData.end(), ListData); it != m_listData.end()) m_listData.erase(it);
    if (refresh) UpdateAllCellData();
}

void UIReuseGrid::ClearItem(bool refresh) {
    if (!hasList_) return;
    m_listData.clear();
    if (refresh) UpdateAllCellData();
}

// Replaces the entries without redrawing; UpdateAllCellData has to follow for the new list to
// show.
void UIReuseGrid::ChangeItem(std::vector<ReuseCellPtr> list) {
    m_listData = std::move(list);
    hasList_ = true;
}

// Looks up the index stored in the entries, not their place in the list. If none matches, the cell
// showing idx is still redrawn, with a null entry.
void UIReuseGrid::UpdateCellData(std::int32_t idx) {
    ReuseCellPtr entry;
    for (const auto& e : m_listData)
        if (e && e->Index() == idx) {
            entry = e;
            break;
        }
    UpdateCellData(idx, entry);
}

// Relies on the cell class overriding Index(); the base version returns 0, so such cells would
// match only idx 0.
void UIReuseGrid::UpdateCellData(std::int32_t idx, const ReuseCellPtr& cellData) {
    for (auto& handle : m_cellList)
        if (UIReuseScrollViewCell* cell = handle.Get(); cell && cell->Index() == idx) {
            cell->UpdateData(cellData);
            return;
        }
}

void UIReuseGrid::SetPostion(std::int32_t idx) {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (!view || !initialised_) return;
    const std::int32_t E = MaxCellData();
    const std::int32_t M = m_maxLine;
    const std::int32_t C = m_Column >= 2 ? m_Column : 1;
    std::int32_t target = idx;
    if (C == 1) target = std::min(target, E + 1 - M);
    else if (E % C == 0) target = std::min(target, E - (M - 1) * C);
    else target = std::min(target, E - ((M - 2) * C + E % C));
    target = std::max(target, 0);
    const std::int32_t line = target / C;
    const auto shift = static_cast<float>(line * Pitch());
    const bool vertical = Vertical();
    const Vec3 goal = vertical ? Vec3{0, shift, 0} : Vec3{-shift, 0, 0};
    engine::Transform& t = view->Owner().GetTransform();
    // A view already at the goal gets no refresh, so changed data needs its own UpdateAllCellData.
    if (t.LocalPosition().x == goal.x && t.LocalPosition().y == goal.y && t.LocalPosition().z == goal.z) return;
    // Set before the refresh, because UpdateBounds clamps against the panel's view.
    if (engine::Panel* panel = view->GetPanel()) panel->clipOffset = vertical ? Vec2{0, -shift} : Vec2{shift, 0};
    t.SetLocalPosition(goal);
    UpdateAllCellData();
}

ReuseCellPtr UIReuseGrid::GetCellData(std::int32_t index) const {
    if (index < 0 || index >= MaxCellData()) return nullptr;
    return m_listData[static_cast<std::size_t>(index)];
}

// Places without a live cell come out as null, so callers must check each pointer.
std::vector<UIReuseScrollViewCell*> UIReuseGrid::CellListData() const {
    std::vector<UIReuseScrollViewCell*> out;
    for (const auto& handle : m_cellList)
        out.push_back(handle.Get());
    return out;
}

// hasList_ stays set, so entries may be added again at once, but nothing is drawn until InitData
// builds a new pool.
void UIReuseGrid::RemoveCellAll() {
    m_listData.clear();
    for (auto& handle : m_cellList)
        if (UIReuseScrollViewCell* cell = handle.Get()) cell->Owner().Destroy();
    m_cellList.clear();
    initialised_ = false;
}

void UIReuseGrid::SendMessageFromCellList(const std::string& methodName) {
    for (auto& handle : m_cellList)
        if (UIReuseScrollViewCell* cell = handle.Get()) cell->Owner().CallMethod(methodName);
}

// idx is a place in the pool, not an entry: in a one-column pool of 5, entry 7 is drawn by place
// 2.
void UIReuseGrid::SendMessageFromCellList(const std::string& methodName, std::int32_t idx) {
    if (idx < 0 || idx >= MaxCellList()) return;
    if (UIReuseScrollViewCell* cell = m_cellList[static_cast<std::size_t>(idx)].Get()) cell->Owner().CallMethod(methodName);
}

// Scrolling stays on only with more than count entries. It acts on the assigned m_ReuseScrollView,
// not on a view InitData found among the parents.
void UIReuseGrid::CheckScrollViewEnable(std::int32_t count) {
    if (UIReuseScrollView* view = m_ReuseScrollView.Get()) view->SetEnabled(MaxCellData() > count);
}

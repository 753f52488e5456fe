/*
 * Shows a batch of items as closed boxes and offers OK once all of them are open. Open stores the
 * items and SetData picks a layout by their number, fills its cells and resets the counter. Each
 * ShopBoxItem reports its opening to the parent through OpenBox, whether it came from a tap or
 * from the open-all button, and that count switches the two buttons. Cells are looked up again
 * from the item count when needed, so resultList must not change size while boxes are showing.
 */
#include "screens/shop/PopConsecutiveResult.h"

#include "engine/ComponentType.h"
#include "platform/Log.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/ShopBoxItem.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

// Handles that no longer resolve are left out, so the result can be shorter than the list but
// holds no null pointer.
std::vector<ShopBoxItem*> CellsOf(const std::vector<engine::Handle<ShopBoxItem>>& list) {
    std::vector<ShopBoxItem*> cells;
    for (const auto& h : list)
        if (auto* cell = h.Get()) cells.push_back(cell);
    return cells;
}

} // namespace

// Picks the layout by item count, not by the number in the field names: 3 items use obj_box4_0, 5
// use obj_box4_1, 6 use obj_box5_1 and 7 or more use obj_box10_1.
PopConsecutiveResult::Layout PopConsecutiveResult::LayoutFor(std::size_t count) const {
    if (count == 0) return {};
    if (count == 1) return {obj_box1_0.Get(), item_box1_0 ? std::vector{item_box1_0.Get()} : std::vector<ShopBoxItem*>{}};
    if (count <= 4) return {obj_box4_0.Get(), CellsOf(item_box4_0List)};
    if (count == 5) return {obj_box4_1.Get(), CellsOf(item_box4_1List)};
    if (count == 6) return {obj_box5_1.Get(), CellsOf(item_box5_1List)};
    return {obj_box10_1.Get(), CellsOf(item_box10_1List)};
}

void PopConsecutiveResult::Open(std::vector<std::shared_ptr<EquipData>> items, int backdrop) {
    backgroundUIIndex = backdrop;
    resultList = std::move(items);
    if (resultList.size() > kMaxBoxes) {
        platform::Log::Warning("box result: " + std::to_string(resultList.size()) + " items, the first " +
                               std::to_string(kMaxBoxes) + " are shown");
        resultList.resize(kMaxBoxes);
    }
    SetData();
    Owner().SetActive(true);
}

void PopConsecutiveResult::SetData() {
    openedCount = 0;
    shop::SetShown(btnOk, false);
    for (auto* layout : {&obj_box1_0, &obj_box4_1, &obj_box5_1, &obj_box10_1, &obj_box4_0})
        shop::SetShown(*layout, false);
    // An index outside the list, such as -1, leaves every backdrop hidden.
    for (std::size_t i = 0; i < background.size(); ++i)
        shop::SetShown(background[i], static_cast<int>(i) == backgroundUIIndex);

    const Layout layout = LayoutFor(resultList.size());
    // Bounded by both sides, so neither a missing cell nor a missing item is indexed. With 3 items
    // in a layout of 4 cells, 3 are filled and the fourth is switched off below.
    shownCount_ = std::min(resultList.size(), layout.cells.size());
    if (shownCount_ == 0) {
        // Nothing to open: OK at once.
        shop::SetShown(btnAll, false);
        shop::SetShown(btnOk, true);
        return;
    }
    if (layout.object) layout.object->SetActive(true);
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        ShopBoxItem* cell = layout.cells[i];
        cell->Owner().SetActive(i < shownCount_);
        if (i < shownCount_) cell->SetData(resultList[i]);
    }
    if (layout.cells.size() > 1) shop::SetShown(btnAll, true);
}

std::vector<ShopBoxItem*> PopConsecutiveResult::Boxes() const {
    std::vector<ShopBoxItem*> cells = LayoutFor(resultList.size()).cells;
    if (cells.size() > shownCount_) cells.resize(shownCount_);
    return cells;
}

// Called once per Open, not once per distinct box. Open-all also reopens boxes already tapped, so
// with 4 boxes and one tapped before, the count ends at 5; that is why the test is "at least" and
// not "equal".
void PopConsecutiveResult::OpenBox(ShopBoxItem&) {
    ++openedCount;
    if (openedCount >= static_cast<int>(shownCount_)) {
        shop::SetShown(btnOk, true);
        shop::SetShown(btnAll, false);
    }
}

void PopConsecutiveResult::OnClickOpenAll() {
    const auto boxes = Boxes();
    if (boxes.size() == 1) {
        boxes.front()->Open();
        return;
    }
    for (ShopBoxItem* box : boxes)
        box->Open();
}

void PopConsecutiveResult::SndOpenBox() {
    if (auto* sound = snd_open_box.Get()) {
        sound->volume = GX::pd->sfxVolume;
        sound->Play();
    }
}

void PopConsecutiveResult::OnClickRetry() {
    // The shop has no retry of a purchase: the message has no receiver and the button
    // does nothing.
}

void PopConsecutiveResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOpenAll", &PopConsecutiveResult::OnClickOpenAll);
    m.Add("OnClickOk", &PopConsecutiveResult::OnClickOk);
    m.Add("OnClickRetry", &PopConsecutiveResult::OnClickRetry);
}

// Restores the closed look when the cell is shown, matching what SetData sets, so the two can run
// in either order. The jewel object is hidden only here.
void ShopBoxItem::OnShow() {
    shop::SetShown(equip, false);
    shop::SetShown(jewel, false);
    shop::SetShown(box, true);
}

void ShopBoxItem::SetData(std::shared_ptr<EquipData> item) {
    data = std::move(item);
    isOpened = false;
    shop::SetShown(equip, false);
    shop::SetShown(box, true);
    shop::ShowOnly(boxTypeList, shop::ClosedBoxPicture(data.get()));
}

// Does not test isOpened; OnClick does that for taps. It plays no sound either, so open-all is
// silent.
void ShopBoxItem::Open() {
    isOpened = true;
    shop::SetShown(box, false);
    shop::SetShown(equip, true);
    // An item without data leaves the icon as it was, but the box still opens and is counted, so
    // it cannot hold back OK.
    if (auto* icon = equipIcon.Get(); icon && data) icon->SetData(data);
    if (auto* parent = cParent.Get()) parent->OpenBox(*this);
}

void ShopBoxItem::OnClick() {
    if (isOpened) return;
    if (auto* parent = cParent.Get()) parent->SndOpenBox();
    Open();
}

void ShopBoxItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &ShopBoxItem::OnClick);
}

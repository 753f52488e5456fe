/*
 * Shows a window of entries through a fixed set of cells: the window starts at first_, and
 * UpdateAllCellData maps cell p to entry first_ + p. Adding or clearing without a refresh leaves
 * the cells as they were until the next refill.
 */
#include "screens/dungeon/UIReuseGrid.h"

#include <algorithm>

void UIReuseGrid::InitData(const std::function<UIReuseScrollViewCell*(engine::GameObject& parent)>& makeCell) {
    if (ready_) return;
    ready_ = true;
    // A null from the factory is skipped, so the pool can be smaller than poolSize.
    for (std::int32_t i = 0; i < poolSize; ++i)
        if (UIReuseScrollViewCell* cell = makeCell(Owner())) cells_.emplace_back(cell);
}

void UIReuseGrid::AddItem(bool refresh) {
    entries_.push_back({static_cast<std::int32_t>(entries_.size())});
    if (refresh) UpdateAllCellData();
}

void UIReuseGrid::ClearItem(bool refresh) {
    entries_.clear();
    first_ = 0;
    if (refresh) UpdateAllCellData();
}

void UIReuseGrid::ScrollTo(std::int32_t first) {
    // The last start still fills the pool: with 300 entries and 12 cells, 295 becomes 288. The
    // inner max keeps the upper limit at 0 when there are fewer entries than cells.
    first_ = std::clamp(first, 0, std::max(0, MaxCellData() - static_cast<std::int32_t>(cells_.size())));
    UpdateAllCellData();
}

void UIReuseGrid::UpdateAllCellData() {
    for (std::size_t p = 0; p < cells_.size(); ++p) {
        UIReuseScrollViewCell* cell = cells_[p].Get();
        if (!cell) continue;
        const auto index = first_ + static_cast<std::int32_t>(p);
        const bool shown = index < MaxCellData();
        cell->Owner().SetActive(shown);
        if (shown) cell->UpdateData(entries_[static_cast<std::size_t>(index)]);
    }
}

/*
 * Shows a list of any length through a fixed pool of cells. Adding, clearing and scrolling change
 * only the entry count and the top entry; UpdateAllCellData then brings the cells into line with
 * both.
 */
#include "screens/social/UIReuseGrid.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace social {

void UIReuseGrid::InitData(const std::function<UIReuseScrollViewCell*(engine::GameObject& parent)>& factory) {
    if (init_) return;
    // Set before the loop, so a factory that is empty or makes no cells is not tried again.
    init_ = true;
    for (std::int32_t i = 0; i < nCellCount; ++i)
        if (UIReuseScrollViewCell* cell = factory ? factory(Owner()) : nullptr) {
            cells_.emplace_back(cell);
            cell->Owner().SetActive(false);
        }
}

void UIReuseGrid::AddItem(bool refresh) {
    ++count_;
    if (refresh) UpdateAllCellData();
}

void UIReuseGrid::ClearItem(bool refresh) {
    // Without refresh, the cells keep their old contents until the next update.
    count_ = 0;
    first_ = 0;
    if (refresh) UpdateAllCellData();
}

void UIReuseGrid::UpdateAllCellData() {
    std::int32_t at = first_;
    for (auto& handle : cells_) {
        UIReuseScrollViewCell* cell = handle.Get();
        // A lost cell uses up no entry, so the remaining cells still show consecutive ones.
        if (!cell) continue;
        if (at < count_) {
            cell->Owner().SetActive(true);
            cell->UpdateData(at);
        } else {
            cell->index = -1;
            cell->Owner().SetActive(false);
        }
        ++at;
    }
}

void UIReuseGrid::ResetPosition() {
    ScrollTo(0);
}

void UIReuseGrid::ScrollTo(std::int32_t first) {
    // The highest top entry that still fills the pool: 12 entries in 5 cells give 7, and 3 entries
    // give 0.
    const std::int32_t last = std::max<std::int32_t>(0, count_ - static_cast<std::int32_t>(cells_.size()));
    first_ = std::clamp(first, 0, last);
    UpdateAllCellData();
}

std::vector<UIReuseScrollViewCell*> UIReuseGrid::Cells() const {
    std::vector<UIReuseScrollViewCell*> out;
    for (const auto& handle : cells_)
        if (auto* cell = handle.Get()) out.push_back(cell);
    return out;
}

} // namespace social

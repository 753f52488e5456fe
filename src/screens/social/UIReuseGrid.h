#pragma once
// The recycling list of the social screens: a fixed pool of cells made once by the
// owning screen's factory and reused for any number of entries. Entry i is shown by
// the cell at pool position i - first, where first is the entry at the top of the
// view (the scroll position); each cell fills itself through its UpdateData.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace social {

/// One cell of the recycling list.
class UIReuseScrollViewCell : public engine::Component {
public:
    /// The entry the cell shows; -1 while it shows none.
    std::int32_t index = -1;
    /// Fills the cell from entry `entryIndex`.
    virtual void UpdateData(std::int32_t entryIndex) { index = entryIndex; }
};

/// The list itself, on the object its cells are made under.
class UIReuseGrid : public engine::Component {
public:
    /// Cells in the pool (the rows the view holds at once).
    std::int32_t nCellCount = 5;

    /// Makes the pool once through the factory (which makes a cell under the given
    /// parent, or none); later calls do nothing.
    void InitData(const std::function<UIReuseScrollViewCell*(engine::GameObject& parent)>& factory);
    [[nodiscard]] bool IsInit() const { return init_; }
    /// Appends one entry (its index is its position); refresh redraws at once.
    void AddItem(bool refresh);
    /// Removes every entry; refresh redraws at once.
    void ClearItem(bool refresh);
    /// Refills every pooled cell from the entries in view; cells past the last entry hide.
    void UpdateAllCellData();
    /// Scrolls back to the first entry and redraws.
    void ResetPosition();
    /// Moves the view so that the entry is at its top (clamped) and redraws.
    void ScrollTo(std::int32_t first);

    [[nodiscard]] std::int32_t MaxCellData() const { return count_; }
    [[nodiscard]] std::int32_t First() const { return first_; }
    /// The pooled cells, top first.
    [[nodiscard]] std::vector<UIReuseScrollViewCell*> Cells() const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("nCellCount", &UIReuseGrid::nCellCount);
    }

private:
    std::vector<engine::Handle<UIReuseScrollViewCell>> cells_;
    std::int32_t count_ = 0;
    std::int32_t first_ = 0;
    bool init_ = false;
};

} // namespace social

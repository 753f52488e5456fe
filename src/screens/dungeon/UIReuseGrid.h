#pragma once
// The least recycling list the offline popup needs: a fixed pool of cells reused for any
// number of entries, each entry carrying its index; the cells show the entries from the
// first one scrolled to, and each is filled by its owner through the cell's UpdateData.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <vector>

/// One entry of a recycling list: its index.
struct ReuseCellData {
    std::int32_t index = 0;
};

/// A cell of a recycling list.
class UIReuseScrollViewCell : public engine::Component {
public:
    /// Fills the cell for an entry.
    virtual void UpdateData(const ReuseCellData& entry) = 0;
};

class UIReuseGrid : public engine::Component {
public:
    /// The number of cells in the pool.
    std::int32_t poolSize = 12;

    /// Sets the grid up once with the cell factory; later calls do nothing.
    void InitData(const std::function<UIReuseScrollViewCell*(engine::GameObject& parent)>& makeCell);
    /// Appends an entry whose index is its position; `refresh` refills the cells now.
    void AddItem(bool refresh);
    void ClearItem(bool refresh);
    /// Refills every cell: the cell at position p shows entry first + p, or hides past the end.
    void UpdateAllCellData();
    /// Shows the entries from `first` on.
    void ScrollTo(std::int32_t first);
    [[nodiscard]] std::int32_t MaxCellData() const { return static_cast<std::int32_t>(entries_.size()); }
    [[nodiscard]] const std::vector<engine::Handle<UIReuseScrollViewCell>>& Cells() const { return cells_; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("poolSize", &UIReuseGrid::poolSize);
    }

private:
    std::vector<ReuseCellData> entries_;
    std::vector<engine::Handle<UIReuseScrollViewCell>> cells_;
    std::int32_t first_ = 0;
    bool ready_ = false;
};

#pragma once
// The collection book in the lobby against the local server, with its tables loaded
// and helpers to reach the recycling lists' cells.

#include "AlchemyFixture.h"

#include "screens/relics/EquipSetItem.h"
#include "screens/relics/PopCollection.h"
#include "ui/UIReuseGrid.h"

#include <algorithm>
#include <string>
#include <vector>

class CollectionBookTest : public AlchemyTest {
protected:
    static constexpr const char* kScreen = "Popups/PopCollection";

    CollectionBookTest();
    ~CollectionBookTest() override;
    void SetUp() override;

    /// The collection record of a collection on both sides.
    void SetRecord(const std::string& collected, int taken, const std::string& id = "COL_BASIC");
    /// Adds an equipment row (kind, table grade) to the tables.
    static void AddEquip(const std::string& id, int itemType, int grade);
    /// Adds a collection of the given parts and table grade to the tables.
    static void AddCollection(const std::string& id, int grade, std::vector<std::string> parts);

    PopCollection& Open();
    PopCollection& Book();

    /// The pooled cells of a list, by the entry they show.
    template <class Cell>
    std::vector<Cell*> Cells(const engine::Handle<UIReuseGrid>& grid) {
        std::vector<Cell*> cells;
        for (auto* cell : grid->CellListData())
            if (auto* c = dynamic_cast<Cell*>(cell)) cells.push_back(c);
        std::sort(cells.begin(), cells.end(), [](Cell* a, Cell* b) { return a->Index() < b->Index(); });
        return cells;
    }
    EquipSetItem& EquipCell(int entry);
    /// Taps the lobby button at a path; fails the test when it is missing, hidden or disabled.
    void Tap(const std::string& path);
    /// Taps the button of a list cell.
    static void TapCell(UIReuseScrollViewCell& cell);
    static bool Shown(const engine::Handle<engine::GameObject>& object);
    template <class W>
    static bool ShownOf(const engine::Handle<W>& widget) {
        return widget && widget->Owner().ActiveInHierarchy();
    }
};

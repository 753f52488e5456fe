#pragma once
// A tap on the companion screen's inventory cell that shows a companion, as a player makes it.

#include "engine/ui/Controls.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/PopFriend.h"
#include "state/FriendData.h"
#include "ui/UIReuseGrid.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace companion_test {

/// Taps the shown inventory cell of the companion; a companion no shown cell holds fails.
inline void TapFriendCell(PopFriend& screen, std::int64_t uid) {
    for (auto* c : screen.grid_inventory_slots->CellListData())
        if (auto* cell = dynamic_cast<FriendItem*>(c); cell && cell->friendData && cell->friendData->unit_uid == uid) {
            auto* button = cell->Owner().GetComponent<engine::Button>();
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(cell->Owner().ActiveInHierarchy() && button->Tap()) << "the cell of " << uid;
            return;
        }
    ADD_FAILURE() << "no cell shows " << uid;
}

} // namespace companion_test

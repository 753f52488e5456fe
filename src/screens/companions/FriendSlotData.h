#pragma once
// The entry of the expedition choice list: the choice popup that made it and the companion
// it lists. Its place in the list is the cell data's `Index()`, set by the grid.

#include "ui/UIReuseGrid.h"

#include <memory>

class FriendData;
class PopQuestFriendChoice;

class FriendSlot_Data : public ReuseCellData {
public:
    /// The choice popup whose list holds the entry.
    PopQuestFriendChoice* FriendInven = nullptr;
    std::shared_ptr<FriendData> db;
};

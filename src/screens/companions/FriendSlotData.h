#pragma once
// The entry of a companion list cell: the list it belongs to and the companion it shows.

#include "ui/UIReuseGrid.h"

#include <memory>

class FriendData;
namespace engine {
class Component;
}

class FriendSlot_Data : public ReuseCellData {
public:
    /// The list component that made the entry.
    engine::Component* FriendInven = nullptr;
    std::shared_ptr<FriendData> db;
};

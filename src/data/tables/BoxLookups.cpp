// The price row of the next box-storage extension.

#include "data/GameData.h"
#include "data/BoxTables.h"

const BoxLockDB* GameData::GetBoxLockDB(std::int32_t openedBoxSlots) const {
    // Row k prices the extension once 6 x (k + 1) slots are open; below six
    // open slots, or past the last row, there is no price.
    const std::int32_t place = openedBoxSlots / BoxLockDB::kSlotsPerRow - 1;
    if (place < 0 || static_cast<std::size_t>(place) >= boxLockDBList.size()) return nullptr;
    return &boxLockDBList[static_cast<std::size_t>(place)];
}

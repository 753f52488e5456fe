#pragma once
// One owned companion. Only the fields read so far; the player-state subsystem
// fills in the rest.

#include "battle/UnitData.h"

#include <cstdint>

class FriendData : public UnitData {
public:
    bool IsLock = false;
    std::int32_t Rank = 0;
    std::int64_t unit_uid = 0;
};

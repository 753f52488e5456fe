#pragma once
// One owned companion: its unit stats plus what the server keeps of it. Owned by
// the player state, shared by party cells and screens.

#include "state/UnitData.h"

#include <cstdint>
#include <string>

class FriendData : public UnitData {
public:
    bool IsLock = false;
    /// Rank, 1-based; a server rank of 0 is read as 3.
    std::int32_t Rank = 0;
    std::int64_t unit_uid = 0;
    std::int32_t unit_rebirth_level = 0;
    std::string wait_reforge_value;
    /// Rolls of the four ranges, 0 to 10000 each.
    std::int32_t init_unit_attack = 0;
    std::int32_t init_unit_attack_delay = 0;
    std::int32_t init_unit_defense = 0;
    std::int32_t init_unit_health = 0;
    /// Attack, defence and health as percents of the hero's.
    float attPercent = 0.0f;
    float defPercent = 0.0f;
    float hpPercent = 0.0f;
    std::int32_t reforge_count = 0;
};

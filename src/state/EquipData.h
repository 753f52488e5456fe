#pragma once
// One owned equipment item. Only the fields the static-data code reads so far;
// the player-state subsystem fills in the rest.

#include "data/GameType.h"

#include <cstdint>
#include <string>
#include <vector>

class EquipData {
public:
    std::string EquipId;
    std::int32_t Grade = 0;
    std::int32_t Level = 0;
    GameType::E_EquipType Type = GameType::E_EquipType::WEAPON;
    std::string EquipSetId;
    std::int64_t nExpansionValue = 0;
    std::int32_t nMain_option_index = 0;
    /// Socket texts: "~" no socket, "h" an empty socket, otherwise a jewel key.
    std::vector<std::string> JewelSlot = std::vector<std::string>(5);
};

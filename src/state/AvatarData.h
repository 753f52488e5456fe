#pragma once
// One owned costume. Owned by the player state, shared by loadout cells and screens.

#include "data/GameType.h"

#include <array>
#include <cstdint>
#include <string>

class AvatarData {
public:
    std::string AvatarId;
    /// Id of the costume whose look is shown; "~" = its own look.
    std::string S_AvatarId;
    /// Magic option ids; 0 marks an empty option.
    std::array<std::int32_t, 4> OptionIdx{};
    /// Option values; a first value above 0 means the costume carries options.
    std::array<float, 4> OptionValue{};
    std::string Name;
    GameType::E_EquipType Type = GameType::E_EquipType::WEAPON;
    std::int32_t PairType = 0;
};

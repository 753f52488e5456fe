#pragma once
// One owned equipment item. The player state owns it; loadout cells, screens and
// the stat rules share it (std::shared_ptr), never copy it.

#include "data/GameType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class EquipData {
public:
    std::string EquipId;
    std::string Name;
    std::int32_t Grade = 0;
    /// Enhancement level (0 = not enhanced).
    std::int32_t Level = 0;
    GameType::E_EquipType Type = GameType::E_EquipType::WEAPON;
    std::int32_t PairType = 0;
    std::string EquipSetId;
    /// Extra option ids; -1 marks an empty option.
    std::array<std::int32_t, 7> OptionIdx{};
    std::array<float, 7> OptionValue{};
    /// Base roll of the item (0 to 10000).
    std::int32_t InitValue = 0;
    /// Base roll scaled into the row's value range.
    std::int64_t nInitValue_scaled = 0;
    /// Main option value after enhancement.
    std::int64_t nExpansionValue = 0;
    /// The stat-option number the main value adds to (100 to 105).
    std::int32_t nMain_option_index = 0;
    bool IsLock = false;
    /// Socket texts (5): "~" no socket, "h" an empty socket, otherwise a jewel key.
    std::vector<std::string> JewelSlot = std::vector<std::string>(5);
    std::int64_t equip_uid = 0;
    /// 0 = intact, anything else = destroyed.
    std::int32_t item_state = 0;
    std::int32_t enhance_fail_count = 0;
    std::int32_t item_rebirth_level = 0;
    std::string wait_reforge_value;
    std::int32_t item_reforge_count = 0;

    [[nodiscard]] bool IsDestoryed() const { return item_state != 0; }
};

#pragma once
// Which equipment sets of a loadout get a mark on the equipped slots, and which picture:
// the first set of two or more pieces "bg_select_1", the others "bg_select_2", and a
// single piece whose set is active through the relic's extra piece "bg_select_3".

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The folder of the mark pictures, and their three styles in the order above.
inline constexpr std::string_view kEquipSetMarkFolder = "Textures/EquipSlotEffect/";
inline constexpr std::array<std::string_view, 3> kEquipSetMarkStyles{"bg_select_1", "bg_select_2", "bg_select_3"};

struct EquipSetMark {
    std::string setId;
    std::string textureName;
};

/// The marks of the current page's loadout, or of the PVP loadout, in the order of the
/// first position holding each set.
[[nodiscard]] std::vector<EquipSetMark> EquipSetMarks(bool isPvp);

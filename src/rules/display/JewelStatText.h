#pragma once
// The stat text of the jewels set in an item, as the item detail and the item card show it.

#include <string>

class EquipData;
class GameData;

namespace display {

/// One line per set jewel (its option at the item's part), joined by line breaks; a jewel the
/// jewel table lacks adds no line.
[[nodiscard]] std::string GetUIJewelStatText(const GameData& gd, const EquipData& item);

} // namespace display

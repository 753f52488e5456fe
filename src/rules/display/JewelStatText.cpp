#include "rules/display/JewelStatText.h"

#include "data/GameData.h"
#include "state/EquipData.h"

namespace display {

std::string GetUIJewelStatText(const GameData& gd, const EquipData& item) {
    std::string text;
    const auto part = static_cast<std::int32_t>(item.Type);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(item.JewelSlot.size()); ++i) {
        if (GameData::GetJewelStatus(item, i) != GameType::E_JewelStatus::JEWELED) continue;
        const JewelDB* jewel = gd.GetJewelDB(GameData::GetJewelKey(item, i));
        if (!jewel) continue; // a data fault: the line is left out rather than read from nothing
        if (!text.empty()) text += '\n';
        text += gd.GetUIStatOption(jewel->GetOptionType(part), std::to_string(jewel->GetOptionValue(part)));
    }
    return text;
}

} // namespace display

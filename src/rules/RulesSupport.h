#pragma once
// Helpers shared by the rule sources: the loadout slots of a page, bounded
// indexing of table arrays, and the few conversions the rules repeat.

#include "data/GameData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace rules {

/// Equipment and costume slots of a loadout page (the number is the `E_EquipType`).
inline constexpr std::int32_t kEquipSlots = 11;
/// Companion positions of a party page.
inline constexpr std::int32_t kPartySlots = 6;

/// The item in a slot of the current page or of the PVP loadout, or null.
inline const EquipData* EquipAt(bool isPvp, std::int32_t slot) {
    auto& pd = *GX::pd;
    const auto& item = isPvp ? pd.GetEquippedEquip_pvp_page(slot) : pd.GetEquippedEquip_current_page(slot);
    return item ? &*item : nullptr;
}

/// The costume in a slot of the current page or of the PVP loadout, or null.
inline const AvatarData* AvatarAt(bool isPvp, std::int32_t slot) {
    auto& pd = *GX::pd;
    const auto& avatar =
        isPvp ? pd.GetEquippedAvatar_pvp_page(slot) : pd.GetEquippedAvatar_current_page(slot);
    return avatar ? &*avatar : nullptr;
}

/// The companion at a party position of the current page or of the PVP loadout, or null.
inline const FriendData* FriendAt(bool isPvp, std::int32_t position) {
    auto& pd = *GX::pd;
    const auto& unit =
        isPvp ? pd.GetEquippedFriend_pvp_page(position) : pd.GetEquippedFriend_current_page(position);
    return unit ? &*unit : nullptr;
}

/// An item barred by the rule row of the daily dungeon being played.
inline bool IsBarredInDungeon(const EquipData& item) {
    return GX::pd->IsDungeonRuleEquip(&item);
}

/// A place taken from data, moved to the nearest valid place of an array of
/// `size` places; nullopt for an empty array.
inline std::optional<std::size_t> NearestPlace(std::int64_t place, std::size_t size) {
    if (size == 0) return std::nullopt;
    if (place < 0) return 0;
    if (static_cast<std::uint64_t>(place) >= size) return size - 1;
    return static_cast<std::size_t>(place);
}

/// The value at a place taken from data (nearest valid place), or `fallback` for an empty array.
template <class T>
T AtNearest(const std::vector<T>& values, std::int64_t place, T fallback = T{}) {
    const auto at = NearestPlace(place, values.size());
    return at ? values[*at] : fallback;
}

/// A decimal number with "." as the decimal point, surrounding blanks allowed;
/// nullopt when the text is not a number.
inline std::optional<float> ParseInvariantFloat(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The record behind a container entry that is held by value or by pointer.
template <class T>
const auto& Deref(const T& held) {
    if constexpr (requires { *held; })
        return *held;
    else
        return held;
}

} // namespace rules

#pragma once
// Small helpers the PVP loadout screens share: the scene's one-line toast and tab rows read
// by child name.

#include "ui/RadioButton.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class PVPUIManager;
namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace pvp_loadout {

/// The toast line of the PVP scene, from height 0; a text-table key is resolved first.
void Toast(const PVPUIManager* ui, std::string_view textOrKey, float seconds = 1.0f);

/// One tab per name under `container` (empty entries for missing children); a press calls
/// `method` of `target` with the tab's index. A missing container gives no entries.
std::vector<std::optional<RadioButton>> BindTabs(engine::Component* target, engine::GameObject* container,
                                                 const std::vector<std::string_view>& names, std::string_view method);

/// The page tabs "Tab1".. under `container`, at most `count` and only while the index is
/// below the container's child count; a press calls `method` with the page.
std::vector<std::optional<RadioButton>> BindPageTabs(engine::Component* target, engine::GameObject* container,
                                                     std::int32_t count, std::string_view method);

/// "book3" on the current tab, "book2" on the others.
void MarkCurrentTab(std::vector<std::optional<RadioButton>>& tabs, std::int32_t current);

/// A colour packed 0xRRGGBBAA from its four bytes.
constexpr std::uint32_t Rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return (r << 24) | (g << 16) | (b << 8) | a;
}

} // namespace pvp_loadout

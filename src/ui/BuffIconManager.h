#pragma once
// A row of buff icons: the hero's on the battle HUD, a unit's inside its HP bar.
// Only the calls the battle makes so far; the UI subsystem builds the widget. The
// icons shown are kept in the order they first appeared.

#include "engine/Component.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class BuffIconManager : public engine::Component {
public:
    struct Icon {
        std::string id;
        std::string icon;
        bool hasTimer = false;
        float time = 0.0f;
        std::string icon_alpha;
        std::string stack;
    };

    /// Shows or updates the icon of `id`, without a timer.
    void AddBuffIcon(std::string_view id, std::string_view icon, std::string_view stack) {
        Icon& slot = Slot(id);
        slot.icon = icon;
        slot.hasTimer = false;
        slot.time = 0.0f;
        slot.icon_alpha.clear();
        slot.stack = stack;
    }
    /// Shows or updates the icon of `id` with a timer of `time` seconds.
    void AddBuffIcon(std::string_view id, std::string_view icon, float time, std::string_view icon_alpha,
                     std::string_view stack) {
        Icon& slot = Slot(id);
        slot.icon = icon;
        slot.hasTimer = true;
        slot.time = time;
        slot.icon_alpha = icon_alpha;
        slot.stack = stack;
    }
    /// Hides the icon of `id`.
    void RemoveBuffIcon(std::string_view id) {
        std::erase_if(icons, [&](const Icon& i) { return i.id == id; });
    }
    /// Hides every icon of the row.
    void ResetAllSlot() { icons.clear(); }

    [[nodiscard]] const Icon* Find(std::string_view id) const {
        auto it = std::find_if(icons.begin(), icons.end(), [&](const Icon& i) { return i.id == id; });
        return it == icons.end() ? nullptr : &*it;
    }

    std::vector<Icon> icons;

private:
    Icon& Slot(std::string_view id) {
        auto it = std::find_if(icons.begin(), icons.end(), [&](const Icon& i) { return i.id == id; });
        if (it != icons.end()) return *it;
        Icon& made = icons.emplace_back();
        made.id = id;
        return made;
    }
};

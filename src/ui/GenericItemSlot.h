#pragma once
// The generic goods icon: one goods kind with its count. Only what the lobby's
// screens use so far: showing a kind and resetting the icon.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <cstdlib>
#include <string>

class GenericItemSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_count;
    /// The goods kind shown; empty after a reset.
    std::string kind;

    /// Shows the goods kind (the text before the separator is the kind) with its count;
    /// a count of 0 shows no amount.
    void SetSlot(const std::string& goods, std::int64_t count, char separator) {
        kind = goods.substr(0, goods.find(separator));
        if (auto* icon = spr_icon.Get()) {
            icon->spriteName = kind;
            icon->Owner().SetActive(true);
        }
        if (auto* label = lb_count.Get()) label->text = count > 0 ? std::to_string(count) : std::string();
    }
    /// Shows a goods text ("kind::id::count"); false, and nothing shown, for a text
    /// without a kind or with a count that is not a positive number.
    bool SetSlotByAddGoods(const std::string& goods) {
        const std::size_t first = goods.find(':');
        const std::size_t last = goods.rfind(':');
        if (first == 0 || first == std::string::npos) return false;
        const std::string value = goods.substr(last + 1);
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return false;
        const std::int64_t count = std::strtoll(value.c_str(), nullptr, 10);
        if (count <= 0) return false;
        SetSlot(goods, count, ':');
        return true;
    }
    /// Hides the icon's sprites and clears its label.
    virtual void ResetSlot() {
        kind.clear();
        if (auto* icon = spr_icon.Get()) icon->Owner().SetActive(false);
        if (auto* label = lb_count.Get()) label->text.clear();
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &GenericItemSlot::spr_icon).Add("lb_count", &GenericItemSlot::lb_count);
    }
};

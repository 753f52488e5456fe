#pragma once
// The generic goods icon: one goods kind with its count. Only what the lobby's
// screens use so far: showing a kind and resetting the icon.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldTable.h"
#include "engine/ui/Widget.h"

#include <cstdint>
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

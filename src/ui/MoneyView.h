#pragma once
// A currency counter: the goods' icon (a currency sprite, a jewel or the VIP box) and the
// amount with thousands separators.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

class MoneyView : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_boxIcon;
    engine::Handle<engine::Sprite> spr_jewel;
    engine::Handle<engine::Label> lb_moneyCount;

    /// Keeps the lower-case goods name and the amount and redraws.
    void SetData(const std::string& name, std::int64_t count);
    [[nodiscard]] const std::string& MoneyName() const { return _moneyName; }
    [[nodiscard]] std::int64_t MoneyCount() const { return _moneyCount; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &MoneyView::spr_icon)
            .Add("spr_boxIcon", &MoneyView::spr_boxIcon)
            .Add("spr_jewel", &MoneyView::spr_jewel)
            .Add("lb_moneyCount", &MoneyView::lb_moneyCount);
    }

private:
    void Redraw();
    std::string _moneyName;
    std::string _givenName; ///< the name as given, for the jewel lookup
    std::int64_t _moneyCount = 0;
};

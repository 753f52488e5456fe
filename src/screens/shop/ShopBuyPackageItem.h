#pragma once
// One entry of the package confirm's contents: a currency with its name and icon, or a
// box with its icon and name.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

class ShopBuyPackageItem : public engine::Component {
public:
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_count;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Sprite> spr_box;

    /// A box is named "액세서리상자" for "G_E_036", else by its position: 0 "장비상자"
    /// (counted against equipment space), any other "동료상자".
    void SetData(const std::string& item_type, std::int64_t item_count, bool bBox, int box_name_index);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_name", &ShopBuyPackageItem::lb_name)
            .Add("lb_count", &ShopBuyPackageItem::lb_count)
            .Add("spr_money", &ShopBuyPackageItem::spr_money)
            .Add("spr_box", &ShopBuyPackageItem::spr_box);
    }
};

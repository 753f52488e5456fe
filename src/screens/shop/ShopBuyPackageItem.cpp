/*
 * Fills one entry of a package's contents: both icons are hidden and the count is written, then
 * either the box branch or the currency branch sets icon and name.
 */
#include "screens/shop/ShopBuyPackageItem.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"

void ShopBuyPackageItem::SetData(const std::string& item_type, std::int64_t item_count, bool bBox,
                                 int box_name_index) {
    // Both icons are hidden first, so an entry refilled with the other kind keeps no stale
    // picture.
    shop::SetShownOf(spr_money, false);
    shop::SetShownOf(spr_box, false);
    shop::SetText(lb_count, text::Format("{0:n0}", item_count));
    if (bBox) {
        shop::SetShownOf(spr_box, true);
        shop::SetSprite(spr_box, GX::gd->GetSpriteNameOfBoxInRewardList(item_type));
        shop::SetText(lb_name, item_type == "G_E_036" ? "액세서리상자"
                               : box_name_index != 0  ? "동료상자"
                                                      : "장비상자");
        return;
    }
    shop::SetShownOf(spr_money, true);
    // A currency without a sprite comes back as null and is drawn with an empty sprite name.
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(item_type);
    shop::SetSprite(spr_money, sprite ? *sprite : std::string());
    shop::SetText(lb_name, GX::gd->GetUIMoney_name(item_type));
}

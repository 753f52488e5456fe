/*
 * Registers the shop's component classes with engine::TemplateTypes, one call per class, so that
 * objects built from templates can carry them. The list also covers classes declared with the
 * equipment and companion screens that the shop's popups use. Nothing is kept here; the function
 * only passes types on, and a new shop component used in a template needs its own line in it.
 */
#include "screens/shop/ShopTypes.h"

#include "screens/shop/AvatarShopWidgets.h"
#include "screens/shop/BannerSlider.h"
#include "screens/shop/PopAvatarShop.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/WidgetTweens.h"
#include "ui/MoneyView.h"
#include "screens/shop/MonthSlot.h"
#include "screens/shop/PopBox.h"
#include "screens/shop/PopBoxResultView.h"
#include "screens/shop/PopBuyRandomBox.h"
#include "screens/shop/PopOpenRandomBox.h"
#include "screens/shop/PopRandomBox.h"
#include "screens/shop/PopConsecutiveResult.h"
#include "screens/shop/PopCoupon.h"
#include "screens/shop/PopMonth.h"
#include "screens/shop/PopPackage.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/PopShopBuyPackage.h"
#include "screens/shop/PopShopBuySingle.h"
#include "screens/shop/PopShopMonth.h"
#include "screens/shop/PopVip.h"
#include "screens/shop/ShopBoxItem.h"
#include "screens/shop/ShopBuyPackageItem.h"
#include "screens/shop/ShopSlot.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/shop/ShopViewers.h"
#include "screens/companions/FriendIcon.h"

namespace shop {

void RegisterShopTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<PopRandomBox>();
    TemplateTypes::Register<PopShopBuyPackage>();
    TemplateTypes::Register<ShopSlot>();
    TemplateTypes::Register<PopShopBuySingle>();
    TemplateTypes::Register<ShopBuyPackageItem>();
    TemplateTypes::Register<PopConsecutiveResult>();
    // ShopBoxItem.h only forward declares PopConsecutiveResult and EquipIcon, the types of two of
    // its handles; their full headers are included above.
    TemplateTypes::Register<ShopBoxItem>();
    TemplateTypes::Register<PopBoxResultView>();
    TemplateTypes::Register<BoxResultItemView>();
    TemplateTypes::Register<MonthSlot>();
    TemplateTypes::Register<PopShopMonth>();
    TemplateTypes::Register<PopShopMonthResult>();
    // This class and BeginnerPackage are both declared in PopVip.h, next to PopVip, which is not
    // itself in this list.
    TemplateTypes::Register<BenefitVipSlot>();
    TemplateTypes::Register<BeginnerPackage>();
    TemplateTypes::Register<PopCoupon>();
    TemplateTypes::Register<PopPackage>();
    TemplateTypes::Register<PopPackageSlot>();
    // Declared with the equipment screens; a shop box holds one in ShopBoxItem::equipIcon to show
    // its item.
    TemplateTypes::Register<EquipIcon>();
    // Its header comes in through ShopViewers.h, not through an include of its own.
    TemplateTypes::Register<PopFriendView>();
    TemplateTypes::Register<PopMoneyView>();
    TemplateTypes::Register<BoxExtension>();
    TemplateTypes::Register<SlotRandomBoxItem>();
    TemplateTypes::Register<SlotEventCoIn>();
    TemplateTypes::Register<PopBuyRandomBox>();
    TemplateTypes::Register<PopOpenRandomBox>();
    TemplateTypes::Register<SlotOpenRandomBoxItem>();
    TemplateTypes::Register<PopClickItem>();
    TemplateTypes::Register<ReforgeFriendView>();
    TemplateTypes::Register<PopAvatarShop>();
    TemplateTypes::Register<AvatarShopItem>();
    TemplateTypes::Register<PopBuyAvatar>();
    TemplateTypes::Register<PopAvatarView>();
    TemplateTypes::Register<BannerSlider>();
}

} // namespace shop

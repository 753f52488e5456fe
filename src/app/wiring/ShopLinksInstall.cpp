/*
 * Gives the shop's screens a way to refresh the lobby's top bar and registers the shop's component
 * classes for templates. The refresh looks up the lobby afresh at each call instead of keeping a
 * pointer, so it does nothing when no lobby is found and never reaches one that has been replaced.
 */
#include "app/wiring/ShopLinksInstall.h"

#include "app/MainScene.h"
#include "data/GameData.h"
#include "engine/template/TemplateFields.h"
#include "screens/shop/PopConsecutiveResult.h"
#include "screens/shop/PopMonth.h"
#include "screens/shop/AvatarShopWidgets.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/PopShopBuyPackage.h"
#include "screens/shop/PopShopBuySingle.h"
#include "screens/shop/PopShopMonth.h"
#include "ui/LabelSlider.h"
#include "screens/shop/PopVip.h"
#include "screens/shop/ShopTypes.h"
#include "screens/shop/ShopViewers.h"
#include "screens/shop/PopBoxResultView.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/InterfaceAnim.h"
#include "state/GX.h"
#include "ui/PopAnimCtrl.h"

namespace app {

void InstallShopLinks() {
    shop::InstallLobbyLinks({.refreshTopBar = [] {
        if (MainScene* lobby = GX::gd->GetMainSceneComponent()) lobby->SetTopData();
    }});
}

void RegisterShopTypes() {
    engine::TemplateTypes::Register<PopShop>();
    engine::TemplateTypes::Register<PopMonth>();
    engine::TemplateTypes::Register<PopVip>();
    shop::RegisterShopTypes();
}

} // namespace app

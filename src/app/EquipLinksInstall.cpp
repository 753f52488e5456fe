/*
 * Gives the equipment screens a way to act on the lobby without knowing its class. Each link with
 * a handler finds the lobby scene at the moment it is called and does nothing when there is none,
 * so the links can be installed before the lobby exists. Registering the equipment template
 * classes is a separate step that installing the links does not perform.
 */
#include "app/EquipLinksInstall.h"

#include "app/MainScene.h"
#include "data/GameData.h"
#include "engine/template/TemplateFields.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/EquippedSlot_equip.h"
#include "screens/equipment/PopAvatarInfo.h"
#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinPower.h"
#include "state/GX.h"
#include "screens/shop/ShopViewers.h"
#include "ui/BackgroundManager.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopExtentInven.h"
#include "ui/UIReuseGrid.h"

namespace app {

namespace {
// Asked anew on every call, so no link holds a pointer to a lobby that has since been replaced.
// GX::gd must be set before a link runs, since only the result is checked for null.
MainScene* Lobby() {
    return GX::gd->GetMainSceneComponent();
}
} // namespace

void InstallEquipLinks() {
    // Designated initializers must keep the order in which the struct declares its fields, or this
    // does not compile. The last two links, playHeroIdle and resetCostume, are given no handler
    // here.
    equipment::InstallEquipLinks({
        .setHeroPosition = [](int position) {
            if (MainScene* lobby = Lobby()) lobby->SetHeroPosition(position);
        },
        .equipSlotIndexPrev = [] {
            if (MainScene* lobby = Lobby()) lobby->SetEquipSlotIndex_prev();
        },
        .equipSlotIndexNext = [] {
            if (MainScene* lobby = Lobby()) lobby->SetEquipSlotIndex_next();
        },
        .showBackdrop = [](bool shown) {
            MainScene* lobby = Lobby();
            // Null is passed down the chain: no lobby gives no background manager, which gives no
            // object, and the call then changes nothing.
            BackgroundManager* back = lobby ? lobby->backGroundMgr.Get() : nullptr;
            if (auto* object = back ? back->obj_backGround.Get() : nullptr) object->SetActive(shown);
        },
        .setPage = [] {
            if (MainScene* lobby = Lobby()) lobby->SetPage();
        },
        .setTopData = [] {
            if (MainScene* lobby = Lobby()) lobby->SetTopData();
        },
        .playHeroIdle = {},
        .resetCostume = {},
    });
}

void RegisterEquipTypes() {
    engine::TemplateTypes::Register<PopEquip>();
    engine::TemplateTypes::Register<EquipItem>();
    engine::TemplateTypes::Register<EquippedSlot_equip>();
    engine::TemplateTypes::Register<PopEquipInfo>();
    engine::TemplateTypes::Register<PopEnhance>();
    engine::TemplateTypes::Register<PopDisassemble>();
    engine::TemplateTypes::Register<PopAvatarInfo>();
    engine::TemplateTypes::Register<PopOdinPower>();
    engine::TemplateTypes::Register<PopJewelInfo>();
    engine::TemplateTypes::Register<PopOdinJewel>();
}

} // namespace app

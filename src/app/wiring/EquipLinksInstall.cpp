/*
 * Hands the equipment screen a set of callbacks that drive the lobby's hero position, slot index,
 * backdrop, page, top data, costume rig and wait indicator. The callbacks capture nothing and look
 * the lobby up through GX::gd when they run, so the set stays valid across scene changes. A
 * missing lobby or part turns the call into a no-op.
 */
#include "app/wiring/EquipLinksInstall.h"

#include "app/MainScene.h"
#include "app/PreLoader.h"
#include "data/GameData.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/GX.h"
#include "screens/shop/ShopViewers.h"
#include "ui/BackgroundManager.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopExtentInven.h"
#include "ui/UIReuseGrid.h"

namespace app {

namespace {
MainScene* EquipLobby() {
    return GX::gd->GetMainSceneComponent();
}
// Null both without a lobby and with a lobby whose rig handle is empty, so the rig callbacks need
// just one test.
UI_SetCostume* EquipHeroRig() {
    MainScene* lobby = EquipLobby();
    return lobby ? lobby->ui_setCostume.Get() : nullptr;
}
} // namespace

void InstallEquipLinks() {
    equipment::InstallEquipLinks({
        .setHeroPosition = [](int position) {
            if (MainScene* lobby = EquipLobby()) lobby->SetHeroPosition(position);
        },
        .equipSlotIndexPrev = [] {
            if (MainScene* lobby = EquipLobby()) lobby->SetEquipSlotIndex_prev();
        },
        .equipSlotIndexNext = [] {
            if (MainScene* lobby = EquipLobby()) lobby->SetEquipSlotIndex_next();
        },
        .showBackdrop = [](bool shown) {
            MainScene* lobby = EquipLobby();
            BackgroundManager* back = lobby ? lobby->backGroundMgr.Get() : nullptr;
            // Switches the backdrop's object, not the object that carries the BackgroundManager.
            if (auto* object = back ? back->obj_backGround.Get() : nullptr) object->SetActive(shown);
        },
        .setPage = [] {
            if (MainScene* lobby = EquipLobby()) lobby->SetPage();
        },
        .setTopData = [] {
            if (MainScene* lobby = EquipLobby()) lobby->SetTopData();
        },
        .playHeroIdle = [] {
            // The hero is tested apart from the rig: a rig without a HeroPlay plays nothing.
            if (UI_SetCostume* rig = EquipHeroRig())
                if (HeroPlay* hero = rig->cHeroPlay.Get()) hero->Play();
        },
        .resetCostume = [](bool isPvp) {
            if (UI_SetCostume* rig = EquipHeroRig()) rig->ResetCostume(isPvp);
        },
        .preLoaderNone = [] {
            MainScene* lobby = EquipLobby();
            if (PreLoader* wait = lobby ? lobby->preLoader.Get() : nullptr) wait->None();
        },
    });
}

} // namespace app

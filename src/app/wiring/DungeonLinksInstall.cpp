/*
 * Assigns lambdas through which the dungeon screens reach the lobby, its popups and its
 * background. A lambda holds no lobby pointer: it asks GX::gd for the current one on each call, so
 * installing can happen before a lobby exists and a reloaded lobby is picked up. Without a lobby,
 * actions do nothing and getters return null.
 */
#include "app/wiring/DungeonLinksInstall.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "screens/dungeon/DungeonLinks.h"
#include "app/wiring/HeroFigureLinksInstall.h"
#include "state/GX.h"
#include "ui/BackgroundManager.h"
#include "ui/InterfaceAnim.h"
#include "ui/PopConfirmFunc.h"
#include "wire/AccountReplyRecords.h"

namespace app {

namespace {
MainScene* Lobby() {
    return GX::gd->GetMainSceneComponent();
}
} // namespace

void InstallDungeonLinks() {
    // The shared instance is written in place, so a link not assigned here keeps its earlier
    // value.
    DungeonLinks& links = DungeonLinks::Current();
    links.loadGameScene = [] {
        if (MainScene* lobby = Lobby()) lobby->LoadGameScene();
    };
    links.loadPvpScene = [] {
        if (MainScene* lobby = Lobby()) lobby->LoadPvpScene();
    };
    links.refreshLobby = [] {
        if (MainScene* lobby = Lobby()) lobby->SendRefreshLobby();
    };
    links.setTopData = [] {
        if (MainScene* lobby = Lobby()) lobby->SetTopData();
    };
    links.openRewardType = [](const std::vector<std::string>& goods) {
        if (MainScene* lobby = Lobby()) lobby->OpenRewardType(goods);
    };
    // Null when the lobby, its registry or the popup is absent, so callers must test the result.
    links.confirmPopup = []() -> PopConfirmFunc* {
        MainScene* lobby = Lobby();
        PopupManager* registry = lobby ? lobby->pop.Get() : nullptr;
        return registry ? registry->cPopConfirm.Get() : nullptr;
    };
    links.background = []() -> BackgroundManager* {
        MainScene* lobby = Lobby();
        return lobby ? lobby->backGroundMgr.Get() : nullptr;
    };
    links.interfacePanels = []() -> InterfaceAnim* {
        MainScene* lobby = Lobby();
        return lobby ? lobby->interfaceAnim.Get() : nullptr;
    };
    links.showOtherUser = [](const T_WEB_ACCOUNT_OTHER_USER_INFO& other) { ShowOtherHero(other); };
    links.showStuffs = [] {
        if (MainScene* lobby = Lobby()) lobby->ShowStuffs();
    };
}

} // namespace app

/*
 * Connects the social screens to the lobby by filling a table of callbacks and handing it over
 * whole. Callbacks that take a lobby use the one they are given or fall back to the loaded one,
 * while the money and item views go straight to the loaded lobby's popups; without a target they
 * do nothing. The refresh hook is set only when the slot is empty, so one installed earlier stays
 * in place.
 */
#include "app/wiring/SocialLinksInstall.h"

#include "app/wiring/HeroFigureLinksInstall.h"
#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/shop/ShopViewers.h"
#include "screens/social/SocialLinks.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"
#include "ui/PopBase.h"
#include "wire/AccountReplyRecords.h"

namespace app {
namespace {

/// The lobby root a screen names, else the loaded lobby's.
MainScene* Resolve(const social::Lobby& lobby) {
    // The given lobby may be an empty link, as lobbyOf makes when the object has no MainScene
    // above it. The fallback can be null too, so callers check the result.
    if (MainScene* given = lobby.Get()) return given;
    return GX::gd->GetMainSceneComponent();
}

/// The popup registry of the loaded lobby; null outside the lobby.
PopupManager* LobbyPopups() {
    MainScene* root = GX::gd->GetMainSceneComponent();
    return root ? root->pop.Get() : nullptr;
}

} // namespace

void InstallSocialLinks() {
    social::LobbyLinks links;
    links.lobbyOf = [](const engine::GameObject& object) {
        return social::Lobby(object.GetComponentInParent<MainScene>());
    };
    links.toast = [](const social::Lobby& lobby, const std::string& text) {
        if (MainScene* root = Resolve(lobby))
            if (LineMsg* line = root->cLineMsg.Get()) line->SetMsg(text, 1.0f, 0.0f);
    };
    links.setTopData = [](const social::Lobby& lobby) {
        if (MainScene* root = Resolve(lobby)) root->SetTopData();
    };
    links.showStuffs = [](const social::Lobby& lobby) {
        if (MainScene* root = Resolve(lobby)) root->ShowStuffs();
    };
    links.openRewardType = [](const social::Lobby& lobby, const std::vector<std::string>& goods) {
        if (MainScene* root = Resolve(lobby)) root->OpenRewardType(goods);
    };
    links.refreshPostNotice = [](const social::Lobby& lobby) {
        // The lobby is only a gate here: the shared NoticeManager does the work, and without a
        // lobby it is not asked.
        if (Resolve(lobby)) NoticeManager::Instance().RefreshNoti();
    };
    links.openMoneyView = [](const std::string& kind, std::int64_t count) {
        PopupManager* popups = LobbyPopups();
        if (PopMoneyView* view = popups ? popups->cPopMoneyView.Get() : nullptr) view->OpenUI(kind, count);
    };
    links.openNewItemView = [](const std::shared_ptr<EquipData>& item) {
        PopupManager* popups = LobbyPopups();
        PopEquipView* card = popups ? popups->cPopEquipView.Get() : nullptr;
        // Checked before the card is activated, so a missing item never brings up an empty card.
        if (!card || !item) return;
        card->Owner().SetActive(true);
        card->SetData(item, PopEquipView::E_EquipViewStyle::GET_NEW);
    };
    links.openOtherHero = [](const T_WEB_ACCOUNT_OTHER_USER_INFO& info) { ShowOtherHero(info); };
    social::InstallLobbyLinks(std::move(links));

    // The lobby's refresh: its reply brings the lobby state (mail count, attendance, guild).
    if (!PopBase::sendLobbyRefresh)
        PopBase::sendLobbyRefresh = [](const engine::Handle<MainScene>& lobby) {
            if (!lobby.Get()) return;
            VHRecvManager::Instance().callback_account_refresh_lobby.Set(
                lobby.Get()->Owner(), [lobby](const T_WEB_ACCOUNT_REFRESH_LOBBY& reply) {
                    // The reply is stored before the top bar is redrawn, so the bar shows the new
                    // state. The handle is read again because the lobby may have gone since the
                    // request.
                    GX::pd->SetLobbyDataRefresh(reply);
                    if (MainScene* root = lobby.Get()) root->SetTopData();
                });
            // Sent last, once the handler is in place to take the reply.
            VHSendManager::Instance().VHAccountRefreshLobby();
        };
}

} // namespace app

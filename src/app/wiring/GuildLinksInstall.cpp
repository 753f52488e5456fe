/*
 * Routes what the guild screens need from the lobby: redraws of top data, title and emblem, the
 * chat badge's state, and the viewer of another player. It also holds the MainScene method that
 * draws the lobby's emblem, which one of the links calls.
 */
#include "app/wiring/GuildLinksInstall.h"

#include "app/wiring/HeroFigureLinksInstall.h"
#include "app/MainScene.h"
#include "data/GameData.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "state/GX.h"
#include "state/PersistData.h"

// The emblem receives a bare pointer from get(), so no ownership passes to it.
void MainScene::SetLobbyGuildEmblem() {
    if (auto* emblem = m_objGuildEmblem.Get()) emblem->InitGuildEmblem(GX::pd->GetMyGuildInfoData().get());
}

namespace app {

namespace {
MainScene* GuildLobby() {
    return GX::gd->GetMainSceneComponent();
}
} // namespace

void InstallGuildLobbyLinks() {
    guild::LobbyLinks links;
    links.setTopData = [] {
        if (auto* lobby = GuildLobby()) lobby->SetTopData();
    };
    links.setUserTitle = [] {
        if (auto* lobby = GuildLobby()) lobby->SetUserTitlePrefeb();
    };
    links.setLobbyGuildEmblem = [] {
        if (auto* lobby = GuildLobby()) lobby->SetLobbyGuildEmblem();
    };
    // Answers false when the lobby or its badge is missing.
    links.lobbyChatBadgeShown = [] {
        auto* lobby = GuildLobby();
        const auto* badge = lobby ? lobby->noti_chat.Get() : nullptr;
        return badge && badge->ActiveSelf();
    };
    links.lobbyChatBadgeOff = [] {
        auto* lobby = GuildLobby();
        if (auto* badge = lobby ? lobby->noti_chat.Get() : nullptr) badge->SetActive(false);
    };
    links.showOtherUser = [](const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) { ShowOtherHero(reply); };
    // The local set is moved away here, so further links must be assigned above this call.
    guild::InstallLobbyLinks(std::move(links));
}

} // namespace app

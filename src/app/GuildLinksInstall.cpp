/*
 * Hands the guild screens a set of callbacks for reaching the lobby, and defines the lobby's own
 * emblem refresh. Each callback looks the lobby up at the moment it is called rather than keeping
 * a pointer, so it does nothing, or answers false, while there is no lobby.
 */
#include "app/GuildLinksInstall.h"

#include "app/MainScene.h"
#include "data/GameData.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/guild/GuildLobbyLinks.h"
#include "state/GX.h"
#include "state/PersistData.h"

void MainScene::SetLobbyGuildEmblem() {
    if (auto* emblem = guildEmblem.Get()) emblem->InitGuildEmblem(GX::pd->GetMyGuildInfoData().get());
}

namespace app {

namespace {
MainScene* Lobby() {
    return GX::gd->GetMainSceneComponent();
}
} // namespace

void InstallGuildLobbyLinks() {
    guild::LobbyLinks links;
    links.setTopData = [] {
        if (auto* lobby = Lobby()) lobby->SetTopData();
    };
    links.setUserTitle = [] {
        if (auto* lobby = Lobby()) lobby->SetUserTitlePrefeb();
    };
    links.setLobbyGuildEmblem = [] {
        if (auto* lobby = Lobby()) lobby->SetLobbyGuildEmblem();
    };
    links.lobbyChatBadgeShown = [] {
        auto* lobby = Lobby();
        // A missing lobby and an unassigned badge both end as null here, so the answer is false in
        // either case.
        const auto* badge = lobby ? lobby->noti_chat.Get() : nullptr;
        return badge && badge->ActiveSelf();
    };
    links.lobbyChatBadgeOff = [] {
        auto* lobby = Lobby();
        if (auto* badge = lobby ? lobby->noti_chat.Get() : nullptr) badge->SetActive(false);
    };
    guild::InstallLobbyLinks(std::move(links));
}

} // namespace app

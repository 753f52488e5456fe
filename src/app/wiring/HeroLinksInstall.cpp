/*
 * Replaces the hero screens' whole link set with lambdas that act on the lobby present when they
 * are called.
 */
#include "app/wiring/HeroLinksInstall.h"

#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "engine/ui/Widget.h"
#include "screens/hero/HeroLinks.h"
#include "state/GX.h"

namespace app {

void InstallHeroLinks() {
    // Wraps a MainScene method without arguments as a link. The member pointer is captured by
    // value, so the result can outlive this function: lobbyDoes(&MainScene::SetUserTitlePrefeb)
    // gives a link that calls lobby->SetUserTitlePrefeb().
    const auto lobbyDoes = [](void (MainScene::*step)()) {
        return [step] {
            if (MainScene* lobby = GX::gd->GetMainSceneComponent()) (lobby->*step)();
        };
    };
    HeroLinks::Current() = HeroLinks{
        .refreshBadges =
            [] {
                // The lobby is just a condition here; NoticeManager does the work.
                if (GX::gd->GetMainSceneComponent()) NoticeManager::Instance().RefreshNoti();
            },
        .refreshHeroInfoBadge =
            [] {
                if (GX::gd->GetMainSceneComponent()) NoticeManager::Instance().RefreshNoti_HeroInfo();
            },
        .redrawPortrait = lobbyDoes(&MainScene::SetUIPortraitEdge),
        .redrawTitleBadge = lobbyDoes(&MainScene::SetUserTitlePrefeb),
        .restartLobby = lobbyDoes(&MainScene::RefreshSelectKindomData),
        .heroNameLabel = []() -> std::string {
            MainScene* lobby = GX::gd->GetMainSceneComponent();
            const engine::Label* label = lobby ? lobby->txt_name.Get() : nullptr;
            return label ? label->text : std::string();
        },
    };
}

} // namespace app

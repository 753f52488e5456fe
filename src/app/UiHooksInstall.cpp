/*
 * Gives two shared hooks their lobby-side bodies and installs the battle popups' pause of the
 * stage. Both lambdas resolve the lobby when they are called, so without a lobby, or without its
 * loading screen, they do nothing.
 */
#include "app/UiHooksInstall.h"

#include "app/Loading.h"
#include "app/MainScene.h"
#include "battle/PopupStagePauseInstall.h"
#include "data/GameData.h"
#include "state/GX.h"
#include "ui/LobbyLoading.h"
#include "ui/PopBase.h"

namespace app {

void InstallUiHooks() {
    LobbyLoading::Current().loadScene = [](const std::string& sceneName) {
        if (MainScene* lobby = GX::gd->GetMainSceneComponent())
            if (Loading* loading = lobby->cLoading.Get()) loading->LoadLevelWithEmptyScene(sceneName, -1);
    };
    InstallPopupStagePause();
    PopBase::sendLobbyRefresh = [](const engine::Handle<MainScene>& lobby) {
        if (MainScene* root = lobby.Get()) root->SendRefreshLobby();
    };
}

} // namespace app

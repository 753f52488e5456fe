/*
 * Fills the hooks through which shared widgets load a scene, pause the stage and refresh the
 * lobby. Each hook looks up its target when it is called, so it can be installed before any scene
 * exists.
 */
#include "app/wiring/UiHooksInstall.h"

#include "app/Loading.h"
#include "app/MainScene.h"
#include "battle/PopupStagePauseInstall.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "ui/LobbyLoading.h"
#include "ui/PopBase.h"

namespace app {

void InstallUiHooks() {
    LobbyLoading::Current().loadScene = [](const std::string& sceneName) {
        // If a lobby is found, only its own loading screen counts; the engine-wide search is for
        // scenes without a lobby. With no screen found, no load starts.
        Loading* loading = nullptr;
        if (MainScene* lobby = GX::gd->GetMainSceneComponent())
            loading = lobby->cLoading.Get();
        else if (const engine::Engine* engine = engine::Engine::CurrentOrNull())
            loading = engine->FindComponent<Loading>(true); // the PVP scene's own loading screen
        if (loading) loading->LoadLevelWithEmptyScene(sceneName, -1);
    };
    InstallPopupStagePause();
    // Assigned without a check, so it replaces any refresh hook set before.
    PopBase::sendLobbyRefresh = [](const engine::Handle<MainScene>& lobby) {
        if (MainScene* root = lobby.Get()) root->SendRefreshLobby();
    };
}

} // namespace app

/*
 * Lets the network layer pause the running game and fetch the push token without knowing the
 * scenes: two functions go in as hooks, and the token is read anew on each request.
 */
#include "app/wiring/NetHooksInstall.h"

#include "app/PopReboot.h"
#include "app/VHPushMessage.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "net/NetSceneHooks.h"
#include "net/PushTokenHook.h"
#include "pvp/match/PVPGameManager.h"
#include "state/GX.h"

namespace app {
namespace {

void PauseForNetworkFailure() {
    // In the PVP scene a missing manager means nothing is paused; the stage is not tried instead.
    if (GX::gd->curScene == GameType::E_SceneType::GAME_PVP) {
        if (auto* pvp = GX::gd->GetPVPGameManagerComponent()) {
            pvp->SetPause(true);
            pvp->SetTimeScale(0);
        }
    } else if (auto* stage = GX::gd->GetGameManagerComponent()) {
        stage->SetPause(true);
        stage->SetTimeScale(0);
    }
}

void PauseStageForError(int level) {
    const auto scene = GX::gd->curScene;
    if (scene != GameType::E_SceneType::GAME_PLAY && scene != GameType::E_SceneType::INTRO) return;
    auto* stage = GX::gd->GetGameManagerComponent();
    if (!stage) return;
    // Taken before SetPause, so that a pause already in force is not marked for resuming. With
    // level 1 on a running stage, an open popup gets bResumeStageOnClose; with level 2, or a stage
    // already paused, the flag is left alone.
    const bool wasPaused = stage->bPause;
    stage->SetPause(true);
    if (!wasPaused && (level == 0 || level == 1)) {
        if (auto* popup = GX::gd->GetUIReboot(); popup && popup->isOpen) popup->bResumeStageOnClose = true;
    }
}

} // namespace

void InstallNetHooks() {
    net::InstallSceneHooks({
        .pauseForNetworkFailure = &PauseForNetworkFailure,
        .pauseStageForError = &PauseStageForError,
    });
    net::SetPushTokenSource([] { return VHPushMessage::Instance().sToken; });
}

} // namespace app

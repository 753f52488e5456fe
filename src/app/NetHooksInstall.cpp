/*
 * Gives the network code its way to the screen: functions that open the error popup, pause the
 * stage or show a toast in the scene now loaded. InstallNetHooks hands them over as plain function
 * pointers. Each call looks its scene object up again through GX::gd, so nothing is kept across
 * scene changes, and a missing object makes the call do nothing.
 */
#include "app/NetHooksInstall.h"

#include "app/MainScene.h"
#include "app/PopReboot.h"
#include "app/TitleScene.h"
#include "app/VHPushMessage.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "net/NetSceneHooks.h"
#include "net/PushTokenHook.h"
#include "pvp/match/PVPGameManager.h"
#include "state/GX.h"
#include "battle/UIManager.h"

namespace app {
namespace {

/// The error-level popup of the current scene: the lobby's, else the battle
/// HUD's, else the title scene's, else the PVP scene's; none when none is loaded.
PopReboot* GetUIReboot() {
    auto& gd = *GX::gd;
    // The first scene component found decides: if the lobby is loaded but has no popup, the result
    // is null and the later scenes are not tried.
    if (auto* lobby = gd.GetMainSceneComponent()) return lobby->cPopReboot.Get();
    if (auto* stage = gd.GetGameManagerComponent()) return stage->um ? stage->um->cPopReboot.Get() : nullptr;
    if (auto* title = gd.GetTitleSceneComponent()) return title->cPopReboot.Get();
    if (auto* pvp = gd.GetPVPGameManagerComponent()) return pvp->cPopReboot.Get();
    return nullptr;
}

LineMsg* LobbyToast() {
    auto* lobby = GX::gd->GetMainSceneComponent();
    return lobby ? lobby->cLineMsg.Get() : nullptr;
}

bool OpenRebootPopup(const std::string& title, const std::string& text, int level) {
    auto* popup = GetUIReboot();
    // False tells the caller that no popup could be shown.
    if (!popup) return false;
    popup->SetAndOpenPopUp(title, text, static_cast<VHDEFINE::EWebErrorLevel>(level));
    return true;
}

void PauseForNetworkFailure() {
    // In the PVP scene a missing PVP manager means no pause at all; the stage branch is not a
    // fallback for it.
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
    // Read before SetPause, so that a stage which was already paused is not resumed by closing the
    // popup.
    const bool wasPaused = stage->bPause;
    stage->SetPause(true);
    if (!wasPaused && (level == 0 || level == 1)) {
        // The flag is set only on a popup that is already open, so the popup has to be opened
        // before this hook runs.
        if (auto* popup = GetUIReboot(); popup && popup->isOpen) popup->bResumeStageOnClose = true;
    }
}

void ShowToast(const std::string& text, float seconds) {
    // A loaded lobby takes the toast even when it has no toast widget; the battle HUD is used only
    // without a lobby.
    if (GX::gd->GetMainSceneComponent()) {
        if (auto* toast = LobbyToast()) toast->SetMsg(text, seconds, 0);
    } else if (auto* stage = GX::gd->GetGameManagerComponent()) {
        if (auto* hud = stage->um.Get(); hud && hud->cLineMsg) hud->cLineMsg->SetMsg(text, seconds, 0);
    }
}

void ShowLobbyToast(const std::string& text, float seconds) {
    if (auto* toast = LobbyToast()) toast->SetMsg(text, seconds, 0);
}

} // namespace

void InstallNetHooks() {
    net::InstallSceneHooks({
        .openRebootPopup = &OpenRebootPopup,
        .pauseForNetworkFailure = &PauseForNetworkFailure,
        .pauseStageForError = &PauseStageForError,
        .showToast = &ShowToast,
        .showLobbyToast = &ShowLobbyToast,
    });
    // The token is read at each call, so one that arrives after installation is still picked up.
    net::SetPushTokenSource([] { return VHPushMessage::Instance().sToken; });
}

} // namespace app

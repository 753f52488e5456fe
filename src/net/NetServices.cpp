#include "net/NetServices.h"

#include "app/MainScene.h"
#include "app/PopReboot.h"
#include "app/TitleScene.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "data/PLogger.h"
#include "engine/Engine.h"
#include "net/PopConnecting.h"
#include "pvp/match/PVPGameManager.h"
#include "state/GX.h"
#include "ui/UIManager.h"

namespace net {
namespace {

engine::Engine* CurrentEngine() {
    return engine::Engine::CurrentOrNull();
}

/// The error-level popup of the current scene: the lobby's, else the battle
/// HUD's, else the title scene's, else the PVP scene's; none when none is loaded.
PopReboot* GetUIReboot() {
    auto& gd = *GX::gd;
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

} // namespace

std::string ClientVersion() {
    return GX::gd->strClientVersion.value_or(std::string());
}

std::optional<std::string> Session() {
    const auto& session = GX::pd->strRefreshSession;
    if (session.empty()) return std::nullopt; // before the first session: JSON null
    return session;
}

void SetSession(const std::string& session) {
    GX::pd->SetSession(session);
}

std::string ServerUrl() {
    return GX::pd->SERVER_URL();
}

bool HasServerAddress() {
    return !GX::pd->SERVER_URL().empty();
}

std::string HeroName() {
    return GX::pd->heroName;
}

std::string DeviceId() {
    auto* e = CurrentEngine();
    return e ? e->GetApplication().Facts().deviceUniqueIdentifier : std::string();
}

int PlatformType() {
    return static_cast<int>(GX::gd->platformType);
}

bool OpenRebootPopup(const std::string& title, const std::string& text, int level) {
    auto* popup = GetUIReboot();
    if (!popup) return false;
    popup->SetAndOpenPopUp(title, text, static_cast<VHDEFINE::EWebErrorLevel>(level));
    return true;
}

void PauseForNetworkFailure() {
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
    const bool wasPaused = stage->bPause;
    stage->SetPause(true);
    if (!wasPaused && (level == 0 || level == 1)) {
        if (auto* popup = GetUIReboot(); popup && popup->isOpen) popup->bResumeStageOnClose = true;
    }
}

void ShowToast(const std::string& text, float seconds) {
    if (GX::gd->GetMainSceneComponent()) {
        if (auto* toast = LobbyToast()) toast->SetMsg(text, seconds, 0);
    } else if (auto* stage = GX::gd->GetGameManagerComponent()) {
        if (auto* hud = stage->um.Get(); hud && hud->cLineMsg) hud->cLineMsg->SetMsg(text, seconds, 0);
    }
}

void ShowLobbyToast(const std::string& text, float seconds) {
    if (auto* toast = LobbyToast()) toast->SetMsg(text, seconds, 0);
}

void ShowConnecting() {
    if (CurrentEngine()) PopConnecting::Instance().Show();
}

void HideConnecting() {
    if (CurrentEngine()) PopConnecting::Instance().Hide();
}

std::string Encipher(const std::string& text) {
    return VHDEFINE::AESEncrypt256(text);
}

std::string Decipher(const std::string& text) {
    return VHDEFINE::Decrypt256(text);
}

void DebugLog(std::string_view line) {
    PLogger::Log(line);
}

} // namespace net

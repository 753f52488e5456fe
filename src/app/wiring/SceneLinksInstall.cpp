#include "app/wiring/SceneLinksInstall.h"

#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "app/PopReboot.h"
#include "app/PopupManager.h"
#include "app/TitleScene.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "data/VHDEFINE.h"
#include "engine/Engine.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "screens/social/PopAttendance.h"
#include "ui/LineMsg.h"
#include "ui/OpenNoticeGame.h"
#include "ui/PopAnimCtrl.h"
#include "app/PopUnlock.h"
#include "ui/PopGetReward.h"
#include "ui/SideTalkingSystem.h"

namespace app {
namespace {

bool ActiveSceneIs(const engine::Engine& engine, std::string_view name) {
    return const_cast<engine::Engine&>(engine).GetScenes().ActiveName() == name;
}

template <class T>
T* FindOn(const engine::Engine& engine, std::string_view objectName) {
    engine::GameObject* object = engine.FindObject(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

// A cached root whose scene was unloaded reads as gone (its handle no longer
// resolves), so the next call searches again.

/// The lobby root: the cached one while it lives, else (only in the scene
/// "MainScene") the component of the object "MainScene", then cached.
MainScene* FindMainScene(GameData& gd) {
    if (MainScene* cached = gd.cachedMainscene.Get()) return cached;
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !ActiveSceneIs(*engine, "MainScene")) return nullptr;
    MainScene* found = FindOn<MainScene>(*engine, "MainScene");
    if (found) gd.cachedMainscene = found;
    return found;
}

/// The title root of the object "TitleScene", only in the scene "TitleScene".
TitleScene* FindTitleScene() {
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !ActiveSceneIs(*engine, "TitleScene")) return nullptr;
    return FindOn<TitleScene>(*engine, "TitleScene");
}

/// The stage manager of the object "GameManager" in any scene, cached whenever the object is found.
GameManager* FindGameManager(GameData& gd) {
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    engine::GameObject* object = engine->FindObject("GameManager");
    if (!object) return nullptr;
    GameManager* found = object->GetComponent<GameManager>();
    gd.cachedGamemanager = found;
    return found;
}

/// The PVP manager: the one that registered itself at its creation (or was cached) while
/// it lives, else (only in "PVPGameScene" or "PVPSimScene") the component of the object
/// "PVPGameManager", then cached.
PVPGameManager* FindPVPGameManager(GameData& gd) {
    if (PVPGameManager* cached = gd.cachedPVPGamemanager.Get()) return cached;
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !(ActiveSceneIs(*engine, "PVPGameScene") || ActiveSceneIs(*engine, "PVPSimScene")))
        return nullptr;
    PVPGameManager* found = FindOn<PVPGameManager>(*engine, "PVPGameManager");
    if (found) gd.cachedPVPGamemanager = found;
    return found;
}

void ShowOn(LineMsg* line, const std::string& text, float seconds) {
    if (line) line->SetMsg(text, seconds, 0.0f);
}

void LobbyToast(MainScene* lobby, const std::string& text, float seconds) {
    if (lobby) ShowOn(lobby->cLineMsg.Get(), text, seconds);
}

void HudToast(UIManager* hud, const std::string& text, float seconds) {
    if (hud) ShowOn(hud->cLineMsg.Get(), text, seconds);
}

void Toast(const std::string& text, float seconds) {
    GameData& gd = GameData::GetInstance();
    if (MainScene* lobby = gd.GetMainSceneComponent())
        LobbyToast(lobby, text, seconds);
    else if (GameManager* stage = gd.GetGameManagerComponent())
        HudToast(stage->um.Get(), text, seconds);
}

/// The error-level popup of the current scene: the lobby's, else the battle HUD's,
/// else the title scene's, else the PVP scene's; none when none is loaded.
PopReboot* RebootPopup() {
    GameData& gd = GameData::GetInstance();
    if (MainScene* lobby = gd.GetMainSceneComponent()) return lobby->cPopReboot.Get();
    if (GameManager* stage = gd.GetGameManagerComponent()) {
        UIManager* hud = stage->um.Get();
        return hud ? hud->cPopReboot.Get() : nullptr;
    }
    if (TitleScene* title = gd.GetTitleSceneComponent()) return title->cPopReboot.Get();
    if (PVPGameManager* pvp = gd.GetPVPGameManagerComponent()) {
        PVPUIManager* ui = pvp->cUIManager.Get();
        if (!ui) return nullptr;
        if (!ui->cPopReboot)
            if (const engine::GameObject* child = ui->Owner().Find("Etc/PopReboot"))
                ui->cPopReboot = child->GetComponent<PopReboot>();
        return ui->cPopReboot.Get();
    }
    return nullptr;
}

bool OpenRebootPopup(const std::string& title, const std::string& text, int level) {
    PopReboot* popup = RebootPopup();
    if (!popup) return false;
    popup->SetAndOpenPopUp(title, text, static_cast<VHDEFINE::EWebErrorLevel>(level));
    return true;
}

bool IsShowing(const engine::Component* popup) {
    return popup && popup->Owner().ActiveSelf();
}

bool LobbyShowsReward(MainScene* lobby) {
    const PopupManager* pop = lobby ? lobby->pop.Get() : nullptr;
    return pop && (IsShowing(pop->cPopGetReward.Get()) || IsShowing(pop->cPopAttendance.Get()));
}

void OpenUnlockPopup(MainScene* lobby) {
    const PopupManager* pop = lobby ? lobby->pop.Get() : nullptr;
    if (PopUnlock* unlock = pop ? pop->cPopUnlock.Get() : nullptr) unlock->Owner().SetActive(true);
}

void OpenNoticeOfContent(std::int32_t contentIndex) {
    GameManager* stage = GameData::GetInstance().GetGameManagerComponent();
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (OpenNoticeGame* notice = hud ? hud->cOpenNoticeGame.Get() : nullptr) notice->OpenUI(contentIndex);
}

} // namespace

void InstallSceneLinks() {
    data::InstallSceneLinks({
        .mainScene = &FindMainScene,
        .titleScene = &FindTitleScene,
        .gameManager = &FindGameManager,
        .pvpGameManager = &FindPVPGameManager,
        .lobbyToast = &LobbyToast,
        .hudToast = &HudToast,
        .toast = &Toast,
        .rebootPopup = &RebootPopup,
        .openRebootPopup = &OpenRebootPopup,
        .lobbyShowsReward = &LobbyShowsReward,
        .openUnlockPopup = &OpenUnlockPopup,
        .openNoticeGame = &OpenNoticeOfContent,
        .refreshBoxNotice = [] { NoticeManager::Instance().RefreshNoti_Box(); },
        .refreshNotices = [] { NoticeManager::Instance().RefreshNoti(); },
        .inputLocked = [] { return PopAnimCtrl::isAnimLock || SideTalkingSystem::isTalkingLock; },
    });
}

} // namespace app

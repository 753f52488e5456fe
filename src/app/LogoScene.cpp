/*
 * Boots the game and leads it through Android's runtime permissions to the title. LogoScene sets
 * up the application and the managers when it is created. PermissionManager walks its list by
 * index and asks for one missing permission at a time; the answers move the index on until a final
 * check opens the title or shows a panel. LogoScene's CheckPermissions is a separate route that
 * asks for two permissions together and gathers the answers. Both routes end in LoadTitleScene,
 * which waits in a coroutine.
 */
#include "app/LogoScene.h"

#include "app/AppLog.h"
#include "data/LangMgr.h"
#include "state/MgrTime.h"
#include "state/OpenManager.h"
#include "app/PlatformGlue.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "state/VHMysteryBoxCooldownManager.h"
#include "battle/VHRewardedVideo.h"
#include "data/GameData.h"
#include "data/PLogger.h"
#include "state/PTestManager.h"
#include "engine/Engine.h"
#include "net/PopConnecting.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "state/RelicManager.h"
#include "state/MgrAchieve.h"
#include "state/GX.h"

#include <functional>
#include <utility>

namespace {
platform::PermissionService& Permissions() {
    return platform::PhoneServices::Current().permissions;
}
} // namespace

// ---- boot sequence -------------------------------------------------------------------------

void LogoScene::OnCreate() {
    auto& app = GetEngine().GetApplication();
    app.SetTargetFrameRate(60);
    app.SetSleepTimeout(engine::Application::kNeverSleep);
    GX::gd->SetSystemSettingInfo();
    app::Progress("boot: version " + GX::gd->strClientVersion.value_or(std::string()) +
                  (GX::gd->isLive ? ", live" : ", development") + (GX::gd->isPatch ? ", patching" : ""));

    // The persistent managers, in this order: each exists from the first scene on.
    const std::pair<const char*, std::function<void()>> managers[] = {
        {"RelicManager", [] { RelicManager::Instance().Init(); }},
        {"VHGoblinHunterCooldownManager", [] { VHGoblinHunterCooldownManager::Instance().Init(); }},
        {"VHMysteryBoxCooldownManager", [] { VHMysteryBoxCooldownManager::Instance().Init(); }},
        {"MgrTime", [] { MgrTime::Instance().Init(); }},
        {"LangMgr", [] { LangMgr::Instance().Init(LangMgr::E_Lan::KOR); }},
        {"MgrAchieve", [] { MgrAchieve::Instance().Init(); }},
        {"PLogger", [] { PLogger::Instance().Init(); }},
        {"PTestManager", [] { PTestManager::Instance().Init(); }},
        {"PopConnecting", [] { PopConnecting::Instance().Init(); }},
        {"OpenManager", [] { OpenManager::Instance().Init(); }},
        {"VHRecvManager", [] { VHRecvManager::Instance().Init(); }},
        {"VHSendManager", [] { VHSendManager::Instance().Init(); }},
        {"VHRewardedVideo", [] { VHRewardedVideo::Instance().Init(); }},
        {"VHSocialLogin", [] { VHSocialLogin::Instance().Init(); }},
    };
    // The list is static and outlives the scene, so a second pass through the boot scene would
    // otherwise append to the old names.
    initOrder.clear();
    for (const auto& [name, init] : managers) {
        init();
        // The name is recorded after Init returns, so the list holds managers whose Init has
        // finished.
        initOrder.emplace_back(name);
    }
    app::Progress("boot: managers ready");
    // The hero's base equipment and costume looks, before any scene shows the hero.
    GX::gd->LoadHeroBaseTexture();
    // The texts the permission step and the title's terms show before the tables load.
    GX::gd->LoadBuiltInTexts();
    PlayLogoSound();
}

void LogoScene::PlayLogoSound() {
    if (!au || logoSound.empty()) return;
    // The logo sound obeys the music setting only as on or off: at zero it stays silent, above
    // zero the volume is not passed on.
    if (GX::pd->bgmVolume() <= 0.0f) return;
    au->PlayOneShot(logoSound);
}

void LogoScene::LoadTitleScene() {
    StartRoutine(TitleLoad());
}

engine::Routine LogoScene::TitleLoad() {
    co_await engine::WaitSeconds(kTitleDelay);
    // Released before the load, so that leftovers are not held in memory beside the title's
    // assets.
    app::ReleaseUnusedAssets();
    GetEngine().GetScenes().Load("TitleScene");
}

// Reads both flags afresh from the system. If both are granted the title load starts without a
// request; otherwise only the missing ones are asked for, and OnPermissionResult decides once the
// last answer is in.
void LogoScene::CheckPermissions() {
    auto& permissions = Permissions();
    grantedPhoneState = permissions.IsGranted(PermissionManager::READ_PHONE_STATE);
    grantedGetAccounts = permissions.IsGranted(PermissionManager::GET_ACCOUNTS);
    if (grantedPhoneState && grantedGetAccounts) {
        LoadTitleScene();
        return;
    }
    // The missing ones are asked together; their results come back as one event.
    std::vector<std::string> missing;
    if (!grantedPhoneState) missing.emplace_back(PermissionManager::READ_PHONE_STATE);
    if (!grantedGetAccounts) missing.emplace_back(PermissionManager::GET_ACCOUNTS);
    // Shared between the callbacks, because the answers can arrive after this function has
    // returned.
    auto results = std::make_shared<std::vector<std::pair<std::string, bool>>>();
    engine::Handle<LogoScene> self(this);
    for (const auto& name : missing) {
        // The count is copied in since the list of missing names is local. With two missing, the
        // first answer only stores itself and the second passes both on; with one missing, the
        // first answer is already the last.
        auto report = [self, results, count = missing.size()](const std::string& permission, bool granted) {
            results->emplace_back(permission, granted);
            if (results->size() == count && self && self->Owner().ActiveInHierarchy())
                self->OnPermissionResult(*results);
        };
        // A plain refusal and a refusal for good are both reported as not granted; this route does
        // not tell them apart.
        permissions.Request(
            name, [report](const std::string& p) { report(p, true); },
            [report](const std::string& p) { report(p, false); },
            [report](const std::string& p) { report(p, false); });
    }
}

void LogoScene::OnPermissionResult(const std::vector<std::pair<std::string, bool>>& results) {
    std::string line;
    for (const auto& [permission, granted] : results) {
        if (!line.empty()) line += " / ";
        line += permission + (granted ? " granted" : " denied");
        // A refusal never clears a flag. Permissions granted before asking are not in the results,
        // so their flags from CheckPermissions must survive for the test after the loop.
        if (!granted) continue;
        if (permission == PermissionManager::READ_PHONE_STATE) grantedPhoneState = true;
        if (permission == PermissionManager::GET_ACCOUNTS) grantedGetAccounts = true;
    }
    platform::Log::Message(line);
    if (grantedPhoneState && grantedGetAccounts) {
        LoadTitleScene();
        return;
    }
    // The native dialog "권한 확인" with the permission text; closing it quits.
    app::Progress("권한 확인: " + GX::gd->GetTxt("TXT_PERMISSION"));
    GetEngine().GetApplication().Quit();
}

void LogoScene::DeclareMethods(engine::MethodTable& m) {
    m.Add("LoadTitleScene", &LogoScene::LoadTitleScene);
    m.Add("PlayLogoSound", &LogoScene::PlayLogoSound);
    m.Add("CheckPermissions", &LogoScene::CheckPermissions);
}

// ---- permission step -----------------------------------------------------------------------

void PermissionManager::OnCreate() {
    // The order here is the order in which the player is asked.
    checkPermissionList = {GET_ACCOUNTS, READ_PHONE_STATE, READ_EXTERNAL_STORAGE};
    DataInit();
    bool all = true;
    for (const auto& permission : checkPermissionList)
        all = all && Permissions().IsGranted(permission);
    // With everything granted the player sees no panel. Otherwise the explanation stays up and
    // nothing is asked until it is clicked, which starts a pass.
    if (all) {
        OpenScene();
        return;
    }
    app::Progress("permissions: explanation shown");
    SetCanvas(canvas.Get());
}

void PermissionManager::SetCanvas(engine::GameObject* panel) {
    // All three are hidden first, so at most one panel is visible whichever was open before.
    for (auto* shown : {canvas.Get(), denyCanvas.Get(), neverAskCanvas.Get()})
        if (shown) shown->SetActive(false);
    if (panel) panel->SetActive(true);
}

void PermissionManager::OpenScene() {
    SetCanvas(nullptr);
    app::Progress("permissions granted");
    if (auto* logo = logoScene.Get()) logo->LoadTitleScene();
}

// Each pass restarts at the first permission. Those already granted are skipped on the way, so a
// retry from the deny panel asks only for what is still missing.
void PermissionManager::StartPass() {
    DataInit();
    SetCanvas(nullptr);
    CheckCurrentPermission();
}

void PermissionManager::OnClickedCavas() {
    StartPass();
}

void PermissionManager::OnClickedDenyCanvas() {
    StartPass();
}

// A permission refused for good can only be changed in the system settings, so these are opened
// and the app quits; the next start checks the permissions again in OnCreate.
void PermissionManager::OnClickedNeverAskCanvas() {
    Permissions().OpenAppSettings();
    GetEngine().GetApplication().Quit();
}

// One step of the walk. A granted entry goes through NextPermission straight back here, while a
// missing one stops the walk until its callback arrives. With only the second of the three
// missing, the index goes from 0 to 1, waits for the answer, moves to 2 and then to 3, where the
// final check runs.
void PermissionManager::CheckCurrentPermission() {
    if (currentIndex >= static_cast<int>(checkPermissionList.size())) {
        CheckTotalPermission();
        return;
    }
    if (Permissions().IsGranted(checkPermissionList[static_cast<std::size_t>(currentIndex)]))
        NextPermission();
    else
        RequestPermission();
}

void PermissionManager::NextPermission() {
    ++currentIndex;
    CheckCurrentPermission();
}

// Needs currentIndex to be inside the list; CheckCurrentPermission has tested that before calling.
void PermissionManager::RequestPermission() {
    // The callbacks hold a handle rather than this, as the component may be gone when the player
    // answers.
    engine::Handle<PermissionManager> self(this);
    const std::string& permission = checkPermissionList[static_cast<std::size_t>(currentIndex)];
    app::Progress("permission asked: " + permission);
    Permissions().Request(
        permission,
        [self](const std::string& p) {
            if (self) self->OnAllow(p);
        },
        [self](const std::string& p) {
            if (self) self->OnDeny(p);
        },
        [self](const std::string& p) {
            if (self) self->OnDenyAndNeverAskAgain(p);
        });
}

void PermissionManager::OnAllow(const std::string&) {
    // The reset must come before NextPermission, which may register callbacks for the next
    // request; resetting afterwards would drop those.
    Permissions().ResetCallbacks();
    NextPermission();
}

// A refusal does not stop the pass: the remaining permissions are still asked for, and
// CheckTotalPermission finds the gap at the end.
void PermissionManager::OnDeny(const std::string&) {
    Permissions().ResetCallbacks();
    NextPermission();
}

// Ends the pass here, leaving the index where it is, so later permissions in the list are not
// asked for.
void PermissionManager::OnDenyAndNeverAskAgain(const std::string&) {
    Permissions().ResetCallbacks();
    app::Progress("permissions: refused for good");
    SetCanvas(neverAskCanvas.Get());
}

// Asks the system again for the whole list instead of adding up the answers, so it needs no record
// of which requests were refused.
void PermissionManager::CheckTotalPermission() {
    bool all = true;
    for (const auto& permission : checkPermissionList)
        all = all && Permissions().IsGranted(permission);
    if (all) {
        OpenScene();
    } else {
        app::Progress("permissions: still missing");
        SetCanvas(denyCanvas.Get());
    }
}

void PermissionManager::DeclareMethods(engine::MethodTable& m) {
    m.Add("OpenScene", &PermissionManager::OpenScene);
    m.Add("OnClickedCavas", &PermissionManager::OnClickedCavas);
    m.Add("OnClickedDenyCanvas", &PermissionManager::OnClickedDenyCanvas);
    m.Add("OnClickedNeverAskCanvas", &PermissionManager::OnClickedNeverAskCanvas);
}

/*
 * Runs the title as a state machine: OnUpdate acts on the current step once per frame, while the
 * waiting steps are moved on by buttons and callbacks. The path goes from the terms through the
 * server list, the choice of server, the sign-in, the patch check and the tables to the account
 * data, then by way of the fade and the door animation to the main scene. Requests go through
 * TitleConnection, by default the login chain. The settings store carries the agreement, the
 * server and the platform to the next run. Late callbacks hold an engine::Handle and test it, as
 * the scene may be gone.
 */
#include "app/TitleScene.h"

#include "app/AppLog.h"
#include "app/Loading.h"
#include "app/PatchManager.h"
#include "app/PlatformGlue.h"
#include "app/PopReboot.h"
#include "app/TitlePopups.h"
#include "app/TitleRecords.h"
#include "data/GameData.h"
#include "data/VHDEFINE.h"
#include "state/PTestManager.h"
#include "engine/Engine.h"
#include "net/LoginChain.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "ui/PopStack.h"

TitleScene::TitleScene() = default;
TitleScene::TitleScene(const TitleScene& other) = default;
TitleScene::~TitleScene() = default;

namespace {

platform::SettingsStore& Store() {
    return platform::SettingsStore::Current();
}

platform::PhoneServices& TitlePhone() {
    return platform::PhoneServices::Current();
}

// An unlinked object is skipped, so the steps below need no null tests of their own.
void SetTitleShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// The static lives inside the function, so it is built at first use, and the returned reference
// lets Current and Install work on the same slot.
std::unique_ptr<TitleConnection>& ConnectionSlot() {
    static std::unique_ptr<TitleConnection> connection;
    return connection;
}

// Declared ahead because Current needs it here, while the class it creates is defined at the end
// of the file.
std::unique_ptr<TitleConnection> ProtocolConnection();

} // namespace

// Builds the protocol connection only when the slot is empty, so one installed earlier is used
// instead. After installing null, the next call builds the default again.
TitleConnection& TitleConnection::Current() {
    auto& slot = ConnectionSlot();
    if (!slot) slot = ProtocolConnection();
    return *slot;
}

// The connection held before is destroyed here, so a reference obtained from Current must not be
// kept across this call.
void TitleConnection::Install(std::unique_ptr<TitleConnection> connection) {
    ConnectionSlot() = std::move(connection);
}

const char* TitleScene::StepName(E_Step step) {
    switch (step) {
    case E_Step::NONE:
        return "NONE";
    case E_Step::AGREEMENT:
        return "AGREEMENT";
    case E_Step::GET_SERVER_INFO:
        return "GET_SERVER_INFO";
    case E_Step::WAIT_SERVER_INFO:
        return "WAIT_SERVER_INFO";
    case E_Step::SELECTING_SERVER:
        return "SELECTING_SERVER";
    case E_Step::SELECTING_LOGIN_PLATFORM:
        return "SELECTING_LOGIN_PLATFORM";
    case E_Step::WAITING_PLATFROM_CHOICE:
        return "WAITING_PLATFROM_CHOICE";
    case E_Step::WAITING_LOGIN_CHOICE:
        return "WAITING_LOGIN_CHOICE";
    case E_Step::CONNECTING_LOGIN_PLATFORM:
        return "CONNECTING_LOGIN_PLATFORM";
    case E_Step::WATING_PATCH:
        return "WATING_PATCH";
    case E_Step::CONNECTING_GAME_SERVER:
        return "CONNECTING_GAME_SERVER";
    }
    // Reached only by a value outside the enumeration; the switch has no default label, so a
    // compiler can warn about a step added without a name.
    return "?";
}

// ---- lifecycle -----------------------------------------------------------------------------

void TitleScene::OnCreate() {
    GX::gd->curScene = GameType::E_SceneType::INTRO;
    SetTitleShown(obj_touch_the_screen, false);
    SetTitleShown(objLoginPlatformSelector, false);
    SetTitleShown(objPopServerSelect, false);
    SetTitleShown(fadeIn, true);
    PatchManager::Init();
    // Only the presence of the key counts, not its value. Direct login skips the agreement as
    // well.
    if (Store().HasKey("agree") || PTestManager::bDirectLogin) {
        SetStep(E_Step::GET_SERVER_INFO);
        if (auto* agree = obj_agree.Get()) agree->Owner().SetActive(false);
    } else {
        SetStep(E_Step::AGREEMENT);
        if (auto* agree = obj_agree.Get()) agree->Owner().SetActive(true);
        SetUIMessage("이용약관 동의");
    }
    if (auto* label = lb_version.Get()) label->text = "v" + GX::gd->strClientVersion.value_or(std::string());
    SetTitleShown(objGoogleLogin, true);
    SetTitleShown(objGameCenter, false);
    // A guest id of an older version: the next sign-in goes to the device-bound guest account.
    if (Store().HasKey("guestID")) {
        Store().SetString("login_platform", VHDEFINE::PLATFORM_TYPE_GUEST);
        GX::pd->DeleteGuestLoginID();
        Store().Save();
    }
}

void TitleScene::OnStart() {
    CallLater("PlayBGM", 1.0f);
    if (auto* door = bone_animation.Get()) {
        engine::Handle<TitleScene> self(this);
        // The event can arrive more than once, but LoadNextScene clears doorBound_, so only the
        // first one loads the next scene.
        door->OnEvent("trigger", [self](const std::string&, const engine::ClipEvent&) {
            if (self && self->doorBound_) self->LoadNextScene();
        });
        doorBound_ = true;
    }
    VHPushMessage::Instance().Init();
    GX::pd->GetDamageLabelOption();
    // A missing entry reads as 0, so the event is logged on the first run; the stored 1 suppresses
    // it afterwards.
    if (Store().GetInt("analytics_app_installed", 0) == 0) {
        VHAnalytics::LogEvent("app_installed");
        Store().SetInt("analytics_app_installed", 1);
        Store().Save();
    }
    engine::Handle<TitleScene> self(this);
    static int nextListener = 0;
    // Ids start at 1, which leaves 0 to mean that no listener was registered. A fresh id per scene
    // keeps one title from replacing the listener of another.
    gameCenterListener_ = ++nextListener;
    TitlePhone().gameCenter.onAuthenticated[gameCenterListener_] = [self](bool success) {
        if (self) self->CallBackGameCenterLogin(success);
    };
}

void TitleScene::OnShow() {
    engine::Handle<TitleScene> self(this);
    // Status texts from the receiver end up in this title's message label while it is shown;
    // OnHide removes the hook again.
    VHRecvManager::lb_logoscene_message = [self](const std::string& text) {
        if (self) self->SetUIMessage(text);
    };
    PatchManager::Instance().SetTitleScene(this);
}

void TitleScene::OnHide() {
    VHRecvManager::lb_logoscene_message = nullptr;
    // Cleared only while it still points here, so a title that has registered itself in the
    // meantime keeps its link.
    if (PatchManager::Instance().m_TitleScene == this) PatchManager::Instance().SetTitleScene(nullptr);
}

void TitleScene::OnDestroy() {
    // The id stays 0 when OnStart never ran, and then there is nothing to remove.
    if (gameCenterListener_ != 0) TitlePhone().gameCenter.onAuthenticated.erase(gameCenterListener_);
}

void TitleScene::OnUpdate() {
    // The back key closes the top popup of the stack (the error-level popup acts on it as on its button).
    if (GetEngine().GetInput().BackKeyDown() && !PopStack::IsEmpty()) PopStack::Close();

    // Steps without a case wait for a button or a callback. Each case below changes the step, so
    // its work is done once and not on every frame.
    switch (eStep) {
    case E_Step::GET_SERVER_INFO:
        GX::gd->bReceivedAllInfo = false;
        SetUIMessage("서버 목록을 가져오는 중 입니다.");
        // Set before the request: if the answer came within the call, ReceiveServerList would
        // already have moved to SELECTING_SERVER, and a later assignment would undo that.
        SetStep(E_Step::WAIT_SERVER_INFO);
        TitleConnection::Current().GetServerInformation();
        break;
    case E_Step::SELECTING_LOGIN_PLATFORM:
        SetTitleShown(objPopServerSelect, false);
        SetTitleShown(obj_touch_the_screen, false);
        SetTitleShown(objSwitchPlatform, false);
        SetUIMessage("로그인 플랫폼을 체크합니다.");
        // Must come before the call below. A stored guest platform signs in at once and sets
        // CONNECTING_LOGIN_PLATFORM, which this step would otherwise overwrite, leaving the title
        // waiting.
        SetStep(E_Step::WAITING_PLATFROM_CHOICE);
        ConnectMultiPlatformLoginSelecting();
        break;
    case E_Step::CONNECTING_LOGIN_PLATFORM:
        // Also set first, because ConnectGameServer moves on to CONNECTING_GAME_SERVER when no
        // patch is needed. While a patch runs, this step remains.
        SetStep(E_Step::WATING_PATCH);
        SetTitleShown(obj_touch_the_screen, false);
        ConnectGameServer();
        if (GX::pd->bgmVolume() > 0.0f && au && !clickSound.empty()) au->PlayOneShot(clickSound);
        break;
    case E_Step::CONNECTING_GAME_SERVER:
        // Polled every frame until the account data is in. The flag was cleared when the server
        // list was requested, so a value from an earlier login does not count.
        if (!GX::gd->bReceivedAllInfo) break;
        SetStep(E_Step::NONE);
        app::Progress("account received");
        // The notice needs a text, a target of "ALL" or "ANDROID" and a linked panel. A notice for
        // "IOS", for example, goes straight to the fade-out; a notice that is shown delays the
        // fade until PopNotice closes.
        if (const auto& notice = GX::pd->m_tServerNotice;
            notice && !notice->notice_desc.empty() &&
            (notice->target_platform == "ALL" || notice->target_platform == "ANDROID") && obj_notice) {
            app::Progress("server notice: " + notice->notice_desc);
            obj_notice->Owner().SetActive(true);
        } else {
            SetFadeOut();
        }
        break;
    default:
        break;
    }
}

// ---- steps ---------------------------------------------------------------------------------

void TitleScene::SetStep(E_Step step) {
    // Progress is reported only on a real change, but the step is assigned either way.
    if (step != eStep) app::Progress(std::string("title step ") + StepName(step));
    eStep = step;
}

void TitleScene::SetUIMessage(const std::string& text) {
    if (auto* label = lb_message.Get()) label->text = text;
    // An empty text clears the label without adding a line to the progress report.
    if (!text.empty()) app::Progress("status: " + text);
}

void TitleScene::SetFadeIn() {
    SetTitleShown(fadeIn, true);
}

void TitleScene::SetFadeOut() {
    app::Progress("title fades out");
    // Only shows the fade object. The door and the scene change follow from FinishedFadeOut, which
    // is registered by name.
    SetTitleShown(fadeOut, true);
}

// ---- server list ---------------------------------------------------------------------------

void TitleScene::ReceiveServerList() {
    const auto& rows = GX::pd->tServerList;
    app::Progress("server list: " + std::to_string(rows.size()) + " servers");
    bool preselected = false;
    // The server of the last run is readied without opening the list. If it is no longer among the
    // rows, preselected stays false and the list opens below.
    if (Store().HasKey("connect_server_number")) {
        const int remembered = Store().GetInt("connect_server_number", 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i] || rows[i]->server_index != remembered) continue;
            engine::GameObject* grid = objServerListGrid.Get();
            // Row and cell share the same position because ViewServerListSlot fills the grid in
            // list order. With server indices 3 and 7 and 7 remembered, i is 1 and the second cell
            // supplies the mark. Without a cell the server is still readied, just without a new
            // mark.
            engine::GameObject* cell = grid ? grid->Child(i) : nullptr;
            SetReadySelectServer(rows[i], cell ? cell->GetComponent<ServerListSlot>() : nullptr);
            preselected = true;
            break;
        }
    }
    SetTitleShown(obj_login_btn, true);
    SetTitleShown(obj_touch_the_screen, true);
    if (auto* slot = currentMyServerSlot.Get()) slot->Owner().SetActive(true);
    // Comes before ViewServerListSlot, which under direct login chooses a server at once and moves
    // to SELECTING_LOGIN_PLATFORM; the reverse order would put the title back to selecting.
    SetStep(E_Step::SELECTING_SERVER);
    if (!preselected) ViewServerListSlot();
}

void TitleScene::ViewServerListSlot() {
    engine::GameObject* popup = objPopServerSelect.Get();
    // A second request while the list is open changes nothing.
    if (popup && popup->ActiveSelf()) return;
    const auto& rows = GX::pd->tServerList;
    if (PTestManager::bDirectLogin) {
        // Direct login takes the first server and never shows the list; with no servers nothing is
        // chosen.
        if (!rows.empty()) SetSelectServer(rows.front());
        return;
    }
    if (engine::GameObject* grid = objServerListGrid.Get()) {
        // Every cell is hidden first, so that a shorter list leaves no old rows behind: after five
        // servers, a list of three shows cells 0 to 2 and keeps 3 and 4 hidden.
        for (std::size_t i = 0; i < grid->ChildCount(); ++i)
            grid->Child(i)->SetActive(false);
        for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(kMaxServerSlots); ++i) {
            engine::GameObject* cell = grid->Child(i);
            if (!cell) break; // the scene holds fewer cells than servers
            cell->SetActive(true);
            if (auto* slot = cell->GetComponent<ServerListSlot>()) slot->InitListSlot(rows[i]);
        }
    }
    if (popup) popup->SetActive(true);
    app::Progress("server list popup opens");
}

// Fills the my-server slot and nothing more; the server address and the step change only in
// SetSelectServer. Without a source cell the slot keeps its current mark.
void TitleScene::SetReadySelectServer(const std::shared_ptr<T_WEB_SERVER_LIST>& row, ServerListSlot* slot) {
    auto* mine = currentMyServerSlot.Get();
    if (!mine) return;
    mine->InitListSlot(row);
    if (slot) mine->SetMark(slot->spr_serverMark.Get());
    if (row) app::Progress("server ready: " + row->server_name);
}

// Commits the choice: the address and the row go to the player data, and the index is stored for
// ReceiveServerList to find on a later run. A null row changes nothing.
void TitleScene::SetSelectServer(const std::shared_ptr<T_WEB_SERVER_LIST>& row) {
    if (!row) return;
    if (auto* mine = currentMyServerSlot.Get()) mine->Owner().SetActive(false);
    GX::pd->SetServerURL(row->server_url);
    GX::pd->tConnectServer = row;
    // Takes effect in the next OnUpdate, so the rest of this method still runs before the sign-in
    // starts.
    SetStep(E_Step::SELECTING_LOGIN_PLATFORM);
    Store().SetInt("connect_server_number", row->server_index);
    app::Progress("server chosen: " + row->server_name);
    CallLater("JoinEffect", 1.3f);
}

void TitleScene::JoinEffect() {
    SetTitleShown(obj_joinEffect, true);
}

void TitleScene::OfferLoginAgain() {
    // Only a login under way can be offered again. The login chain reports failures of any stage
    // here, and one that arrives while the server list is still awaited is ignored.
    if (eStep != E_Step::CONNECTING_GAME_SERVER && eStep != E_Step::WATING_PATCH) return;
    auto* mine = currentMyServerSlot.Get();
    if (!mine || !mine->GetServerData()) return;
    mine->Owner().SetActive(true);
    SetTitleShown(obj_joinEffect, false);
    SetTitleShown(obj_login_btn, true);
    SetTitleShown(obj_touch_the_screen, true);
    SetUIMessage("");
    // Back to the step that follows the server list, with the chosen server still in its slot, so
    // the player can press login again without choosing anew.
    SetStep(E_Step::SELECTING_SERVER);
    app::Progress("login offered again");
}

// ---- buttons -------------------------------------------------------------------------------

void TitleScene::OnClickSelectServer() {
    ViewServerListSlot();
}

void TitleScene::OnClickLogin() {
    auto* mine = currentMyServerSlot.Get();
    // Login needs a server in the slot; without one the button stays visible and nothing happens.
    if (!mine || !mine->GetServerData()) return;
    SetTitleShown(obj_login_btn, false);
    SetSelectServer(mine->GetServerData());
}

void TitleScene::OnClickExit() {
    GetEngine().GetApplication().Quit();
}

void TitleScene::StartPatchDownload() {
    SetTitleShown(objPopDownLoad, false);
    PatchManager::Instance().StartDownLoad();
}

void TitleScene::PatchDownloadCancel() {
    GetEngine().GetApplication().Quit();
}

// ---- platform sign-in ----------------------------------------------------------------------

void TitleScene::StoreLoginPlatform(std::string_view platform) {
    // Saved at once so that the next title run signs in on this platform without asking. An empty
    // string makes it show the choice again.
    Store().SetString("login_platform", platform);
    Store().Save();
}

void TitleScene::ShowSignInError(const std::string& text) {
    if (auto* label = lb_error.Get()) label->text = text;
    // The way back is ErrorPopClose, which hides this popup and shows the platform choice.
    SetTitleShown(objPopError, true);
    app::Progress("sign-in failed: " + text);
}

// Checks both services whatever the stored platform is, since a session may remain from an earlier
// choice. Game Center is not signed out here.
void TitleScene::SignOutEverywhere() {
    auto& social = VHSocialLogin::Instance();
    if (social.IsLogin()) social.Logout();
    if (TitlePhone().gameServices.IsAuthenticated()) TitlePhone().gameServices.SignOut();
}

void TitleScene::ConnectMultiPlatformLoginSelecting() {
    // The stored platform works like a press of its button. An empty or unknown value falls
    // through to the choice panel.
    m_strLoginPlatform = Store().GetString("login_platform", "");
    if (m_strLoginPlatform == VHDEFINE::PLATFORM_TYPE_GOOGLE)
        OnClickGoogleLogin();
    else if (m_strLoginPlatform == VHDEFINE::PLATFORM_TYPE_FACEBOOK)
        OnClickSocialLogin();
    else if (m_strLoginPlatform == VHDEFINE::PLATFORM_TYPE_GAMECENTER)
        OnClickGameCenterLogin();
    else if (m_strLoginPlatform == VHDEFINE::PLATFORM_TYPE_GUEST)
        OnClickGuestLogin();
    else {
        SetUIMessage("");
        SetTitleShown(objLoginPlatformSelector, true);
        app::Progress("platform choice shown");
    }
}

void TitleScene::OnClickGoogleLogin() {
    SetTitleShown(objLoginPlatformSelector, false);
    auto& services = TitlePhone().gameServices;
    services.Configure();
    services.Initialize();
    services.Activate();
    engine::Handle<TitleScene> self(this);
    services.Authenticate([self](bool success, const std::string& reason) {
        if (!self) return;
        if (success) {
            // Stored before SetUniqueID, which reads the platform back to decide whether this is a
            // guest; in the other order it would judge by the previous platform.
            self->StoreLoginPlatform(VHDEFINE::PLATFORM_TYPE_GOOGLE);
            self->SetUniqueID(TitlePhone().gameServices.UserId());
            return;
        }
        if (!reason.empty())
            TitleConnection::Current().InsertClientLog("ERROR_FAILED_LOGIN reason : " + reason);
        self->ShowSignInError("구글 로그인 실패");
    });
}

void TitleScene::OnClickSocialLogin() {
    SetTitleShown(objLoginPlatformSelector, false);
    auto& social = VHSocialLogin::Instance();
    engine::Handle<TitleScene> self(this);
    // Set before LoginSocial, so the result finds its receiver. When a session already exists no
    // callback is awaited and its id is used directly.
    social.SocialCallBack = [self](bool success) {
        if (self) self->CallBackSocialLogin(success);
    };
    if (!social.IsLogin()) {
        social.LoginSocial();
        return;
    }
    StoreLoginPlatform(VHDEFINE::PLATFORM_TYPE_FACEBOOK);
    SetUniqueID(social.GetUserSocialID());
}

void TitleScene::CallBackSocialLogin(bool success) {
    const std::string id = VHSocialLogin::Instance().GetUserSocialID();
    // A success without an id counts as a failure, since the id becomes the login id.
    if (success && !id.empty()) {
        StoreLoginPlatform(VHDEFINE::PLATFORM_TYPE_FACEBOOK);
        SetUniqueID(id);
        return;
    }
    ShowSignInError("페이스북 로그인 실패");
}

void TitleScene::OnClickGameCenterLogin() {
    SetTitleShown(objLoginPlatformSelector, false);
    // Stored before the result is known, because CallBackGameCenterLogin accepts a success only
    // while this platform is still the stored one.
    StoreLoginPlatform(VHDEFINE::PLATFORM_TYPE_GAMECENTER);
    auto& center = TitlePhone().gameCenter;
    if (center.IsInitialized()) {
        SetUniqueID(center.PlayerId());
        return;
    }
    // The result arrives through the listener registered in OnStart.
    center.Initialize();
}

void TitleScene::CallBackGameCenterLogin(bool success) {
    if (!success) {
        // Forgets the platform, so the next run offers the choice instead of trying Game Center
        // again.
        StoreLoginPlatform("");
        ShowSignInError("게임센터 로그인 실패");
        return;
    }
    // A late result after a switch of platform is ignored.
    m_strLoginPlatform = Store().GetString("login_platform", "");
    if (m_strLoginPlatform != VHDEFINE::PLATFORM_TYPE_GAMECENTER) return;
    StoreLoginPlatform(VHDEFINE::PLATFORM_TYPE_GAMECENTER);
    SetUniqueID(TitlePhone().gameCenter.PlayerId());
}

void TitleScene::OnClickGuestLogin() {
    SetTitleShown(objLoginPlatformSelector, false);
    StoreLoginPlatform(VHDEFINE::PLATFORM_TYPE_GUEST);
    // The device identifier serves as the login id. No answer is awaited, so the step changes
    // before this method returns.
    SetUniqueID(GetEngine().GetApplication().Facts().deviceUniqueIdentifier);
}

void TitleScene::SetUniqueID(const std::string& id) {
    GX::pd->login_id = id;
    // The lobby keeps a guest's hero name on the device, and asks a platform account that
    // finds one which account to keep; a sign-in after a log-out replaces the last run's.
    GX::pd->bGuestLogined = Store().GetString("login_platform", "") == VHDEFINE::PLATFORM_TYPE_GUEST;
    app::Progress("signed in on " + Store().GetString("login_platform", ""));
    // All the sign-in paths meet here; the next OnUpdate takes this step and connects to the game
    // server.
    SetStep(E_Step::CONNECTING_LOGIN_PLATFORM);
    SetTitleShown(objLoginPlatformSelector, false);
    SetTitleShown(obj_touch_the_screen, false);
}

// The step is left alone: the next platform button ends in SetUniqueID, which sets the step
// itself.
void TitleScene::ErrorPopClose() {
    SetTitleShown(objPopError, false);
    SetTitleShown(objLoginPlatformSelector, true);
    SignOutEverywhere();
    SetUIMessage("");
}

void TitleScene::OnClickSwitchPlatform() {
    // Cleared before the step goes back to platform selection; with the old value still stored,
    // that step would sign in on the same platform again instead of showing the choice.
    StoreLoginPlatform("");
    SetTitleShown(objSwitchPlatform, false);
    m_strLoginPlatform.clear();
    GX::pd->login_id.clear();
    SignOutEverywhere();
    SetStep(E_Step::SELECTING_LOGIN_PLATFORM);
}

void TitleScene::ConnectGameCenter() {
    TitlePhone().gameCenter.Initialize();
}

void TitleScene::ConnectEditorLogin() {
    // The development sign-in and its fixed ids exist only in builds that are not live.
    if (GX::gd->isLive) {
        platform::Log::Warning("the development sign-in is not available in a live build");
        return;
    }
    // The guest test account is for this sign-in only: no platform is stored, so the next
    // title run does not sign in as the device-bound guest.
    if (PTestManager::bGuestLoginTest) {
        SetUniqueID(kGuestTestLoginId);
        return;
    }
    SetUniqueID(GX::gd->GetEditorLoginID());
}

// ---- to the game server and out ------------------------------------------------------------

void TitleScene::ConnectGameServer() {
    GX::gd->InitVipRank_inven();
    SetUIMessage("서버 정보를 확인중입니다.");
    // With patching on and no manifest present, the patch starts and the method ends here: the
    // step stays WATING_PATCH and no tables are loaded by this call.
    if (GX::gd->isPatch && !PatchManager::Instance().IsExistAssetBundleManifest()) {
        PatchManager::Instance().StartPatch_second();
        return;
    }
    // Set before the tables load and the notice is requested, so OnUpdate is already waiting for
    // the account data when answers arrive.
    SetStep(E_Step::CONNECTING_GAME_SERVER);
    LoadTablesAndNotice();
}

void TitleScene::LoadTablesAndNotice() {
    if (!GX::gd->LoadDB()) {
        // Without its tables the client cannot go on: the player is told and the game ends.
        if (auto* popup = cPopReboot.Get())
            popup->SetAndOpenPopUp("안내", "게임 데이터를 읽을 수 없습니다.",
                                   VHDEFINE::EWebErrorLevel::CLIENT_EXIT);
        return;
    }
    app::Progress("tables loaded");
    TitleConnection::Current().GetServerNotice();
}

void TitleScene::ConnectGameSserver() {
    // Only changes the step. Unlike ConnectGameServer it neither checks for a patch nor loads the
    // tables.
    SetStep(E_Step::CONNECTING_GAME_SERVER);
}

void TitleScene::FinishedFadeIn() {
    SetTitleShown(fadeIn, false);
}

void TitleScene::FinishedFadeOut() {
    if (auto* door = bone_animation.Get()) {
        app::Progress("door closes");
        // The clip's "trigger" event, bound in OnStart, is what calls LoadNextScene; the title
        // artwork is hidden as soon as the clip starts.
        door->Play("close_door", false);
        SetTitleShown(obj_title, false);
    }
}

void TitleScene::LoadNextScene() {
    // Cleared first, so a further door event cannot load the scene a second time.
    doorBound_ = false;
    app::ReleaseUnusedAssets();
    GX::gd->SetTutorFlag(GX::pd->tutorial_data);
    if (auto* loading = cLoading.Get()) loading->LoadLevel("MainScene", -1);
}

void TitleScene::PlayBGM() {
    const float volume = GX::pd->bgmVolume();
    // At volume 0 the music is not started at all, rather than played silently.
    if (volume <= 0.0f) return;
    if (auto* music = au.Get()) {
        music->volume = volume;
        music->Play();
    }
}

// CallLater finds "PlayBGM" and "JoinEffect" by these names, so renaming either means changing the
// string there too.
void TitleScene::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickSelectServer", &TitleScene::OnClickSelectServer);
    m.Add("OnClickLogin", &TitleScene::OnClickLogin);
    m.Add("OnClickExit", &TitleScene::OnClickExit);
    m.Add("StartPatchDownload", &TitleScene::StartPatchDownload);
    m.Add("PatchDownloadCancel", &TitleScene::PatchDownloadCancel);
    m.Add("OnClickGoogleLogin", &TitleScene::OnClickGoogleLogin);
    m.Add("OnClickSocialLogin", &TitleScene::OnClickSocialLogin);
    m.Add("OnClickGameCenterLogin", &TitleScene::OnClickGameCenterLogin);
    m.Add("OnClickGuestLogin", &TitleScene::OnClickGuestLogin);
    m.Add("ErrorPopClose", &TitleScene::ErrorPopClose);
    m.Add("OnClickSwitchPlatform", &TitleScene::OnClickSwitchPlatform);
    m.Add("ConnectGameCenter", &TitleScene::ConnectGameCenter);
    m.Add("ConnectEditorLogin", &TitleScene::ConnectEditorLogin);
    m.Add("FinishedFadeIn", &TitleScene::FinishedFadeIn);
    m.Add("FinishedFadeOut", &TitleScene::FinishedFadeOut);
    m.Add("LoadNextScene", &TitleScene::LoadNextScene);
    m.Add("PlayBGM", &TitleScene::PlayBGM);
    m.Add("JoinEffect", &TitleScene::JoinEffect);
}

// ---- the connection through the game server protocol ---------------------------------------

namespace {

/// The title's requests through the game server protocol: the login chain run.
class ProtocolTitleConnection : public TitleConnection {
public:
    void GetServerInformation() override {
        VHLoginChain::Callbacks callbacks;
        callbacks.onServerList = [] {
            // The title is looked up when the answer arrives and not captured at the request, so
            // an answer without a title is dropped.
            if (auto* title = GX::gd->GetTitleSceneComponent()) {
                title->SetUIMessage("");
                title->ReceiveServerList();
            }
        };
        callbacks.onComplete = [] { app::Progress("account chain complete"); };
        callbacks.onFailure = [](const std::string& path) {
            app::Progress("account chain stopped at " + path);
            if (auto* title = GX::gd->GetTitleSceneComponent()) title->OfferLoginAgain();
        };
        // Start hands over the callbacks for the whole chain, so onFailure can also report a
        // failure that comes after the server list was shown.
        VHLoginChain::Instance().Start(std::move(callbacks));
    }
    // Uses the same chain instance that GetServerInformation started; the title calls this later,
    // once its tables are loaded.
    void GetServerNotice() override { VHLoginChain::Instance().ConnectServer(); }
    void InsertClientLog(const std::string& text) override {
        VHSendManager::Instance().VHApiInsertClientLog(text);
    }
};

std::unique_ptr<TitleConnection> ProtocolConnection() {
    return std::make_unique<ProtocolTitleConnection>();
}

} // namespace

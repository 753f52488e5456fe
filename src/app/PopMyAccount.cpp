/*
 * Drives the account popups: a sign-in with another platform yields a target account id, a confirm
 * box asks, and the OK sends the switching request with that id. The Google, Facebook and Game
 * Center results all write the same `m_strTargetAccountLoginID` and notice label before they show
 * the box. `DrawButtons` decides from the player's current platform which links are offered.
 * Log-out takes another path: it clears the saved login platform and restarts the game through
 * `GameRestart`.
 */
#include "app/PopMyAccount.h"

#include "app/MainScene.h"
#include "app/PlatformGlue.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"

namespace {

constexpr const char* kNoLink = "연동불가";
constexpr const char* kLinked = "연동중";

// Hides or shows the button's whole object, while `Enable` below only changes whether it can be
// used. Both accept a null button, so a popup may leave out a platform.
void Show(engine::Button* button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}
void Enable(engine::Button* button, bool enabled) {
    if (button) button->isEnabled = enabled;
}
void SetAccountText(const engine::Handle<engine::Label>& label, const std::string& value) {
    if (engine::Label* target = label.Get()) target->text = value;
}

// Used by the switching confirm and by both log-outs. `Save()` follows at once because the
// log-outs go straight on to restart the game.
void ClearLoginPlatform() {
    auto& store = platform::SettingsStore::Current();
    store.SetString("login_platform", "");
    store.Save();
}

} // namespace

void AccountSwitchPopup::OnShow() {
    // Virtual: on the account screen this runs the override, which also fills the name, id and
    // link labels.
    RefreshUI();
    PopSubBase::OnShow();
    const engine::Handle<AccountSwitchPopup> self(this);
    auto& listeners = platform::PhoneServices::Current().gameCenter.onAuthenticated;
    // The key is one above the highest in use, so listeners of other owners are not overwritten:
    // keys 1 and 4 give 5, and an empty map gives 1. Keys made this way are never -1, the value
    // that stands for "not registered".
    gameCenterListener_ = listeners.empty() ? 1 : listeners.rbegin()->first + 1;
    listeners[gameCenterListener_] = [self](bool success) {
        if (auto* pop = self.Get()) pop->CallBackGameCenterLogin(success);
    };
}

void AccountSwitchPopup::OnHide() {
    // Removes just this popup's entry. If nothing was registered, the key is -1 and the erase
    // finds no entry made by `OnShow`.
    platform::PhoneServices::Current().gameCenter.onAuthenticated.erase(gameCenterListener_);
    gameCenterListener_ = -1;
}

void AccountSwitchPopup::Toast(const std::string& text) {
    MainScene* lobby = main.Get();
    if (LineMsg* toast = lobby ? lobby->cLineMsg.Get() : nullptr) toast->SetMsg(text, 3.0f, 0.0f);
}

// Fills all three entries of `labels` in the order Google, Facebook, Game Center, so the caller
// must pass an array of at least three. It also resets the looks and button states, which lets it
// run again after the platform has changed.
void AccountSwitchPopup::DrawButtons(std::string labels[3]) {
    engine::Button* google = btnGoogle.Get();
    engine::Button* social = btnSocial.Get();
    engine::Button* gameCenter = btnGameCenter.Get();
    googleLook = socialLook = gameCenterLook = Look::Normal;
    Show(google, true);
    Show(social, true);
    Show(gameCenter, false);
    // Everything starts disabled and the branches below enable only what the platform may link to.
    // An unknown platform therefore ends with no usable button, though the looks stay Normal.
    for (engine::Button* button : {google, social, gameCenter}) Enable(button, false);
    const std::string& platform = GX::pd->platform;
    if (platform == "GUEST") {
        labels[0] = "Google", labels[1] = "FaceBook", labels[2] = "GameCenter";
        // The Game Center button is enabled here as well, but its object stays hidden by the
        // `Show` call above.
        for (engine::Button* button : {google, social, gameCenter}) Enable(button, true);
    } else if (platform == "GOOGLE") {
        labels[0] = kLinked, labels[1] = "FaceBook", labels[2] = kNoLink;
        googleLook = Look::Disabled;
        // An account linked to Google can still switch to Facebook; the same holds for the Game
        // Center branch.
        Enable(social, true);
    } else if (platform == "GAMECENTER") {
        labels[0] = kNoLink, labels[1] = "FaceBook", labels[2] = kLinked;
        Enable(social, true);
        gameCenterLook = Look::Disabled;
    } else if (platform == "FACEBOOK") {
        // The one branch that enables no button and gives all three the disabled look: from a
        // Facebook account no further switch is offered.
        labels[0] = "Google (연동불가)", labels[1] = kLinked, labels[2] = "GameCenter (연동불가)";
        googleLook = socialLook = gameCenterLook = Look::Disabled;
    } else {
        labels[0] = labels[1] = labels[2] = kNoLink;
    }
}

void AccountSwitchPopup::RefreshUI() {
    std::string labels[3] = {kNoLink, kNoLink, kNoLink};
    // The labels are dropped here, since this base has no link labels; `PopMyAccount` overrides
    // the method to show them.
    DrawButtons(labels);
}

void AccountSwitchPopup::OnClickAccountGoogleSwtiching() {
    auto& services = platform::PhoneServices::Current().gameServices;
    // The service is configured, initialised and activated, in that order, before the sign-in is
    // asked for, and this is repeated on each click.
    services.Configure();
    services.Initialize();
    services.Activate();
    const engine::Handle<AccountSwitchPopup> self(this);
    services.Authenticate([self](bool success, const std::string& reason) {
        AccountSwitchPopup* pop = self.Get();
        // If the popup went away during the sign-in, the result is dropped without a toast or a
        // log line.
        if (!pop) return;
        auto& account = platform::PhoneServices::Current().gameServices;
        if (success) {
            pop->m_strTargetAccountLoginID = account.UserId();
            // {0} is the display name and {1} the confirm question. The format comes from the
            // derived popup, and the two differ only in a space after the line break.
            SetAccountText(pop->labelAccountNotice, text::Format(pop->GoogleNoticeFormat(), account.UserDisplayName(),
                                                          GX::gd->GetTxt("TXT_SWITCH_ACCOUNT_CONFIRM")));
            if (auto* confirm = pop->objAccountSwitchingConfirm.Get()) confirm->SetActive(true);
            return;
        }
        // A client log line is sent only when a reason was given; the toast appears either way.
        if (!reason.empty()) VHSendManager::Instance().VHApiInsertClientLog("ERROR_FAILED_LOGIN reason : " + reason);
        pop->Toast("구글 로그인에 실패 하였습니다.");
    });
}

void AccountSwitchPopup::OnClickAccountSocialSwtiching() {
    VHSocialLogin& social = VHSocialLogin::Instance();
    // An existing session is ended first, so the login that follows does not start from the old
    // account.
    if (social.IsLogin()) social.Logout();
    const engine::Handle<AccountSwitchPopup> self(this);
    // Must be set before `LoginSocial`. The slot belongs to the shared login object, so this
    // replaces the callback of whoever logged in before.
    social.SocialCallBack = [self](bool success) {
        if (auto* pop = self.Get()) pop->CallBackSocialLogin(success);
    };
    social.LoginSocial();
}

void AccountSwitchPopup::CallBackSocialLogin(bool success) {
    const std::string id = VHSocialLogin::Instance().GetUserSocialID();
    // A login that reports success but has no user id counts as failed, so the confirm never opens
    // from here with an empty target.
    if (success && !id.empty()) {
        m_strTargetAccountLoginID = id;
        SetAccountText(labelAccountNotice, GX::gd->GetTxt("TXT_SWITCH_ACCOUNT_CONFIRM"));
        if (auto* confirm = objAccountSwitchingConfirm.Get()) confirm->SetActive(true);
        return;
    }
    Toast("페이스북 로그인에 실패 하였습니다.");
}

// `OnShow` puts this on the shared listener list, so it can also hear a sign-in result that this
// popup did not ask for.
void AccountSwitchPopup::CallBackGameCenterLogin(bool success) {
    platform::Log::Message(std::string("game centre sign-in: ") + (success ? "true" : "false") + " " +
                           platform::PhoneServices::Current().gameCenter.error);
    if (!success) {
        Toast("게임센터 로그인에 실패 하였습니다.");
        return;
    }
    if (!m_bIsClickGamecenter) return;
    m_strTargetAccountLoginID = platform::PhoneServices::Current().gameCenter.PlayerId();
    SetAccountText(labelAccountNotice, GX::gd->GetTxt("TXT_SWITCH_ACCOUNT_CONFIRM"));
    if (auto* confirm = objAccountSwitchingConfirm.Get()) confirm->SetActive(true);
}

void AccountSwitchPopup::OnClickAccountSwtichingOK() {
    ClearLoginPlatform();
    // Sends the id left by the latest successful sign-in. Nothing here waits for the answer; the
    // box closes as soon as the request is handed over.
    VHSendManager::Instance().VHServerAccountSwitching(m_strTargetAccountLoginID);
    if (auto* confirm = objAccountSwitchingConfirm.Get()) confirm->SetActive(false);
}

// The target id is left as it was; the sign-in callbacks overwrite it before they show the box
// again.
void AccountSwitchPopup::OnClickAccountSwtichingCancel() {
    m_bIsClickGamecenter = false;
    if (auto* confirm = objAccountSwitchingConfirm.Get()) confirm->SetActive(false);
}

void AccountSwitchPopup::GameRestart() {
    // Dropped first, so that neither the stack reset nor the restart can run the popup's close
    // callback.
    closeCallBack = nullptr;
    PopStack::Init();
    GX::gd->ReStart();
}

void AccountSwitchPopup::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    // The strings carry the same spelling as the methods, "Swtiching" included; a lookup by name
    // needs the exact string, so rename both sides together.
    m.Add("OnClickAccountGoogleSwtiching", &AccountSwitchPopup::OnClickAccountGoogleSwtiching);
    m.Add("OnClickAccountSocialSwtiching", &AccountSwitchPopup::OnClickAccountSocialSwtiching);
    m.Add("OnClickAccountGameCenterSwtiching", &AccountSwitchPopup::OnClickAccountGameCenterSwtiching);
    m.Add("OnClickAccountSwtichingOK", &AccountSwitchPopup::OnClickAccountSwtichingOK);
    m.Add("OnClickAccountSwtichingCancel", &AccountSwitchPopup::OnClickAccountSwtichingCancel);
    m.Add("OnClickOk", &AccountSwitchPopup::OnClickOk);
    m.Add("GameRestart", &AccountSwitchPopup::GameRestart);
}

// --- the settings' account screen ---

void PopMyAccount::RefreshUI() {
    std::string labels[3] = {kNoLink, kNoLink, kNoLink};
    SetAccountText(labelCharacterName, GX::pd->heroName);
    SetAccountText(labelAccountData, GX::pd->login_id);
    // Must run before the three link labels are set, as it replaces the default texts in `labels`.
    DrawButtons(labels);
    SetAccountText(labelGoogleLink, labels[0]);
    SetAccountText(labelSocialLink, labels[1]);
    SetAccountText(labelGameCenterLink, labels[2]);
}

void PopMyAccount::OnClickLogout() {
    if (auto* confirm = objLogoutConfirm.Get()) confirm->SetActive(true);
}

void PopMyAccount::OnClickLogoutCancel() {
    if (auto* confirm = objLogoutConfirm.Get()) confirm->SetActive(false);
}

void PopMyAccount::OnClickLogoutOK() {
    // The saved platform is cleared and both the social and the game-services sessions are ended
    // before the restart, so the game does not come back up with them still signed in.
    ClearLoginPlatform();
    VHSocialLogin& social = VHSocialLogin::Instance();
    if (social.IsLogin()) social.Logout();
    auto& services = platform::PhoneServices::Current().gameServices;
    if (services.IsAuthenticated()) services.SignOut();
    GameRestart();
}

void PopMyAccount::DeclareMethods(engine::MethodTable& m) {
    AccountSwitchPopup::DeclareMethods(m);
    m.Add("OnClickLogout", &PopMyAccount::OnClickLogout);
    m.Add("OnClickLogoutOK", &PopMyAccount::OnClickLogoutOK);
    m.Add("OnClickLogoutCancel", &PopMyAccount::OnClickLogoutCancel);
}

// --- the guest's suggestion ---

void PopGuestSuggestion::OnClickLogoutOK() {
    // Unlike the account screen's log-out, this ends no social or game-services session; it only
    // clears the saved platform and restarts.
    ClearLoginPlatform();
    GameRestart();
}

void PopGuestSuggestion::DeclareMethods(engine::MethodTable& m) {
    AccountSwitchPopup::DeclareMethods(m);
    m.Add("OnClickLogoutOK", &PopGuestSuggestion::OnClickLogoutOK);
}

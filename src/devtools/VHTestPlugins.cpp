/*
 * Draws the platform test screens in the developer GUI and pages between them. While the switcher
 * lives it overrides the process-wide live flag and store platform, and it puts both back when
 * destroyed. Button presses in OnGUI call the platform and advert services directly, and answers
 * that come later arrive through callbacks. The permission and push callbacks hold a handle to
 * their screen and test it first, so an answer may arrive after the screen has gone.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/VHTestPlugins.h"

#include "battle/RewardedAdManager.h"
#include "battle/VHRewardedVideo.h"
#include "data/GameData.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "state/GX.h"

namespace {

using devtools::GuiRect;

// Stacks full rows from the top left: row 2 starts at y = 200 and is 400 wide and 100 high.
GuiRect Row(int i) { return {0.0f, 100.0f * static_cast<float>(i), 400.0f, 100.0f}; }

platform::PermissionService& Permissions() { return platform::PhoneServices::Current().permissions; }

} // namespace

// ---- switcher --------------------------------------------------------------------------

void VHTestPluginManager::OnCreate() {
    // Both values must be copied before they are overwritten below; saved_ then tells OnDestroy
    // that there is something to restore.
    savedLive_ = GX::gd->isLive;
    savedPlatform_ = static_cast<std::int32_t>(GX::gd->platformType);
    saved_ = true;
    GX::gd->isLive = true;
    GX::gd->platformType = GameType::PlatformType::ONESTORE;
    status = 0;
    RefreshUI();
}

void VHTestPluginManager::OnDestroy() {
    // Without this test, a switcher that never ran OnCreate would write the default member values
    // into the shared game data.
    if (!saved_) return;
    GX::gd->isLive = savedLive_;
    GX::gd->platformType = static_cast<GameType::PlatformType>(savedPlatform_);
}

// Pages 0, 3, 7 and 8 have no screen and give null, as does a page whose handle is empty;
// RefreshUI then shows nothing but the pager.
engine::Component* VHTestPluginManager::ScreenOf(std::int32_t page) const {
    switch (page) {
    case 1: return pushService.Get();
    case 2: return gameServices.Get();
    case 4: return rewardedVideo.Get();
    case 5: return rewardedAd.Get();
    case 6: return attribution.Get();
    case 9: return permission.Get();
    case 10: return pushMessage.Get();
    default: return nullptr;
    }
}

// Hides all screens before showing the current one, so it needs no record of the previous page. A
// screen on the switcher's own object is not hidden, since that would switch off the pager along
// with it.
void VHTestPluginManager::RefreshUI() {
    for (engine::Component* screen : {static_cast<engine::Component*>(pushService.Get()),
                                      static_cast<engine::Component*>(gameServices.Get()),
                                      static_cast<engine::Component*>(rewardedVideo.Get()),
                                      static_cast<engine::Component*>(rewardedAd.Get()),
                                      static_cast<engine::Component*>(attribution.Get()),
                                      static_cast<engine::Component*>(permission.Get()),
                                      static_cast<engine::Component*>(pushMessage.Get())})
        if (screen && &screen->Owner() != &Owner()) screen->Owner().SetActive(false);
    if (engine::Component* shown = ScreenOf(status)) shown->Owner().SetActive(true);
}

void VHTestPluginManager::Prev() {
    // Wraps below zero: page 0 goes to 10, page 5 to 4.
    status = status - 1 < 0 ? MAX_COUNT : status - 1;
    RefreshUI();
}

void VHTestPluginManager::Next() {
    // Wraps past the end: page 10 goes to 0, page 4 to 5.
    status = status + 1 > MAX_COUNT ? 0 : status + 1;
    RefreshUI();
}

void VHTestPluginManager::OnGUI(devtools::DevGui& gui) {
    // The pager buttons hang on the right edge, at x = 880 on a 1080 wide screen, clear of the 400
    // wide rows on the left.
    const auto w = static_cast<float>(engine::Screen::Width());
    if (gui.Button({w - 200.0f, 0.0f, 200.0f, 100.0f}, "prev")) Prev();
    if (gui.Button({w - 200.0f, 100.0f, 200.0f, 100.0f}, "next")) Next();
}

// ---- permissions -----------------------------------------------------------------------

void VHTestPermission::OnStart() {
    xCurrentPermissionIndex = 0;
    xAndroidPermissionList = {"GET_ACCOUNTS", "READ_PHONE_STATE", "READ_EXTERNAL_STORAGE"};
}

void VHTestPermission::RequestOne(const std::string& permission) {
    // The callbacks capture a handle instead of the bare pointer, because the user may answer
    // after this screen is destroyed; the answer is then dropped.
    engine::Handle<VHTestPermission> self = this;
    Permissions().Request(
        permission, [self](const std::string& p) { if (self) self->OnAllow(p); },
        [self](const std::string& p) { if (self) self->OnDeny(p); },
        [self](const std::string& p) { if (self) self->OnDenyAndNeverAskAgain(p); });
}

// Walks the whole list one permission at a time. Granted ones are passed over at once, while a
// requested one pauses the walk until its callback calls NextPermission. The end of the list leads
// to the summary in CheckTotalPermission.
void VHTestPermission::RunTotal() {
    xCurrentPermissionIndex = 0;
    isTotal = true;
    CheckCurrentPermission();
}

void VHTestPermission::CheckCurrentPermission() {
    // Also covers an empty list, which goes straight to the summary instead of reading element 0.
    if (xCurrentPermissionIndex < 0 ||
        xCurrentPermissionIndex >= static_cast<std::int32_t>(xAndroidPermissionList.size())) {
        CheckTotalPermission();
        return;
    }
    const std::string& permission = xAndroidPermissionList[static_cast<std::size_t>(xCurrentPermissionIndex)];
    // With only the first permission granted, index 0 moves on to 1 at once, and the request made
    // there waits for an answer before index 2 is tried.
    if (Permissions().IsGranted(permission)) NextPermission();
    else RequestOne(permission);
}

void VHTestPermission::NextPermission() {
    ++xCurrentPermissionIndex;
    if (xCurrentPermissionIndex < static_cast<std::int32_t>(xAndroidPermissionList.size())) CheckCurrentPermission();
    else CheckTotalPermission();
}

// Asks the service again instead of adding up the answers, so permissions granted before the run
// count too. An empty list reports all granted.
void VHTestPermission::CheckTotalPermission() {
    bool all = true;
    for (const std::string& p : xAndroidPermissionList) all = all && Permissions().IsGranted(p);
    platform::Log::Message(all ? "모두 승인" : "승인 거절 있음");
}

void VHTestPermission::OnAllow(const std::string&) {
    // Must come before NextPermission, which may register callbacks for the next request; a reset
    // after it would remove those.
    Permissions().ResetCallbacks();
    platform::Log::Message("OnAllow");
    if (isTotal) NextPermission();
}

void VHTestPermission::OnDeny(const std::string&) {
    Permissions().ResetCallbacks();
    platform::Log::Message("OnDeny");
    // A plain denial does not end a total run; the next permission is still asked for and the
    // refusal shows in the summary.
    if (isTotal) NextPermission();
}

void VHTestPermission::OnDenyAndNeverAskAgain(const std::string&) {
    Permissions().ResetCallbacks();
    platform::Log::Message("OnDenyAndNeverAskAgain");
    Permissions().OpenAppSettings();
    // A final refusal ends the total run here: the app settings are opened, no further permission
    // is asked for and no summary is logged.
    isTotal = false;
}

void VHTestPermission::OnGUI(devtools::DevGui& gui) {
    const char* names[] = {"GET_ACCOUNTS", "READ_PHONE_STATE", "READ_EXTERNAL_STORAGE"};
    for (int i = 0; i < 3; ++i)
        if (gui.Button(Row(i), names[i])) {
            // Cleared so that the answer to this single request does not set off the walk through
            // the list.
            isTotal = false;
            RequestOne(names[i]);
        }
    if (gui.Button(Row(3), "TOTAL_PERMISSION")) RunTotal();
}

// ---- push messages ---------------------------------------------------------------------

// The screen listens beside the client: the callbacks it finds keep running first, and
// they are put back when the screen goes.
void VHTestPushMessage::OnStart() {
    // In the editor nothing is hooked, and subscribed_ stays false so that OnDestroy leaves the
    // push service alone.
    if (GetEngine().GetApplication().IsEditor()) return;
    platform::PushService& push = platform::PhoneServices::Current().push;
    previousToken_ = push.onTokenReceived;
    previousMessage_ = push.onMessageReceived;
    engine::Handle<VHTestPushMessage> self = this;
    // The lambda owns its own copy of the earlier callback, so moving the member back in OnDestroy
    // does not empty the one called here.
    push.onTokenReceived = [self, previous = previousToken_](const std::string& token) {
        if (previous) previous(token);
        if (self) self->OnTokenReceived(token);
    };
    push.onMessageReceived = [self, previous = previousMessage_](const std::string& from) {
        if (previous) previous(from);
        if (self) self->OnMessageReceived(from);
    };
    subscribed_ = true;
}

void VHTestPushMessage::OnDestroy() {
    if (!subscribed_) return;
    platform::PushService& push = platform::PhoneServices::Current().push;
    push.onTokenReceived = std::move(previousToken_);
    push.onMessageReceived = std::move(previousMessage_);
    subscribed_ = false;
}

void VHTestPushMessage::OnTokenReceived(const std::string& token) {
    sToken = token;
    // The token is a credential of the device: it is kept, never written out.
    platform::Log::Message("===== Received Registration Token: ");
}

void VHTestPushMessage::OnMessageReceived(const std::string& from) {
    platform::Log::Message("===== Received a new message from: " + from);
}

void VHTestPushMessage::OnGUI(devtools::DevGui& gui) {
    // Shows only whether a token has arrived, never its text.
    gui.Label(Row(0), std::string("Push token: ") + (sToken.empty() ? "not received" : "received"));
}

// ---- game services ---------------------------------------------------------------------

void VHTestGameServices::OnGUI(devtools::DevGui& gui) {
    platform::GameServicesAccount& account = platform::PhoneServices::Current().gameServices;
    if (gui.Button(Row(0), "Activate game services")) {
        platform::Log::Message("[GameServices] activate");
        account.Configure();
        account.Initialize();
        account.Activate();
    }
    if (gui.Button(Row(1), "Sign in")) {
        platform::Log::Message("[GameServices] sign in");
        // The callback captures nothing and fetches the account anew, so it does not depend on
        // this screen still existing. The user id is read only after a successful sign-in.
        account.Authenticate([](bool success, const std::string&) {
            std::string line = std::string("[GameServices] signed in: ") + (success ? "True" : "False");
            if (success) line += " " + platform::PhoneServices::Current().gameServices.UserId();
            platform::Log::Message(line);
        });
    }
    if (gui.Button(Row(2), "Achievements")) {
        platform::Log::Message("[GameServices] achievements");
        account.ShowAchievementsUI();
    }
    if (gui.Button(Row(3), "Leaderboards")) {
        platform::Log::Message("[GameServices] leaderboards");
        account.ShowLeaderboardUI();
    }
}

// ---- adverts and stubs -----------------------------------------------------------------

void VHTestRewardedAd::OnGUI(devtools::DevGui& gui) {
    // The result is ignored: this button is only a notice, and pressing it does nothing.
    gui.Button(Row(0), "Rewarded ads initialise by themselves");
    gui.Label(Row(1), RewardedAdManager::Instance().IsReady() ? "True" : "False");
    // No callbacks are passed, so this screen is not told how the advert ended.
    if (gui.Button(Row(2), "Show rewarded ad")) RewardedAdManager::Instance().ShowAds(nullptr, nullptr);
}

void VHTestRewardedVideo::OnGUI(devtools::DevGui& gui) {
    VHRewardedVideo& video = VHRewardedVideo::Instance();
    // Setup happens only on this press; the row below reads the readiness again on each draw and
    // so follows the change.
    if (gui.Button(Row(0), "Init rewarded video")) video.Init();
    gui.Label(Row(1), video.IsReady() ? "True" : "False");
    if (gui.Button(Row(2), "Show rewarded video")) video.ShowAd(nullptr, nullptr);
}

void VHTestAttribution::OnGUI(devtools::DevGui& gui) { gui.Button(Row(0), "Attribution test is deprecated"); }

void VHTestPushService::OnGUI(devtools::DevGui& gui) { gui.Button(Row(0), "Second push service test is deprecated"); }
#endif

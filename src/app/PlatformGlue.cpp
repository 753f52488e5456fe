/*
 * Forwards the game's login, push, attribution and analytics calls to the phone services that
 * `Phone()` looks up afresh on each use. Login and push results come back through callbacks, which
 * reach their object through `Instance()` instead of a captured pointer. A login result ends in
 * `SocialCallBack`, so the caller sets that before it calls `LoginSocial`. A push token is stored
 * first and then used to subscribe to the platform's topics.
 */
#include "app/PlatformGlue.h"

#include "data/GameData.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "state/GX.h"

#include <chrono>
#include <ctime>

namespace {
platform::PhoneServices& Phone() {
    return platform::PhoneServices::Current();
}

/// "<class> <today's date>: <message>", the glue's debug line.
std::string DatedLine(const char* owner, const std::string& message) {
    // The day is taken in UTC, not local time: in a zone nine hours ahead, a line logged at 08:00
    // still carries the previous day's date. The ten characters of the date and their terminator
    // fit the 16-byte buffer.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm day{};
    gmtime_r(&now, &day);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &day);
    return std::string(owner) + " " + date + ": " + message;
}
} // namespace

// ---- social login --------------------------------------------------------------------------

void VHSocialLogin::Init() {
    // Set before the service has answered, so `bInit` means that initialisation was asked for, not
    // that it succeeded.
    bInit = true;
    auto& social = Phone().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [] {
            auto& s = Phone().social;
            if (s.IsInitialized())
                s.ActivateApp();
            else
                platform::Log::Message("Failed to Initialize the Facebook SDK");
        },
        [](bool shown) {
            // The service's own screens stop the game while they cover it.
            if (auto* engine = engine::Engine::CurrentOrNull())
                engine->GetTime().SetTimeScale(shown ? 1.0f : 0.0f);
        });
}

void VHSocialLogin::LoginSocial() {
    // `SocialCallBack` is read when the result arrives, not when the login starts, and it stays
    // set afterwards. A caller that replaces it in between receives the result of the earlier
    // login.
    Phone().social.LogInWithReadPermissions({"public_profile", "email"}, [](const auto& result) {
        auto& self = VHSocialLogin::Instance();
        if (result.loggedIn) {
            for (const auto& permission : result.grantedPermissions)
                platform::Log::Message("granted permission: " + permission);
            if (self.SocialCallBack) self.SocialCallBack(true);
        } else {
            platform::Log::Message("User cancelled login");
            if (self.SocialCallBack) self.SocialCallBack(false);
        }
    });
}

bool VHSocialLogin::IsLogin() const {
    return Phone().social.IsLoggedIn();
}

std::string VHSocialLogin::GetUserSocialID() const {
    return Phone().social.UserId();
}

void VHSocialLogin::Logout() {
    Phone().social.LogOut();
}

// ---- push messages -------------------------------------------------------------------------

void VHPushMessage::Init() {
    if (bInit) {
        DebugLog("Already Initialized");
        return;
    }
    // Set ahead of the editor check, so in the editor a second call also stops at "Already
    // Initialized", although no handlers were installed.
    bInit = true;
    DebugLog("Initializing");
    auto* engine = engine::Engine::CurrentOrNull();
    if (engine && engine->GetApplication().IsEditor()) return;
    auto& push = Phone().push;
    push.onTokenReceived = [](const std::string& token) { VHPushMessage::Instance().OnTokenReceived(token); };
    push.onMessageReceived = [](const std::string& from) {
        VHPushMessage::Instance().DebugLog("Received a new message from: " + from);
    };
    // The token is delivered only after `onTokenReceived` is set; the other way round, no handler
    // would be there to take it.
    if (!Phone().scriptedPushToken.empty()) push.DeliverToken(Phone().scriptedPushToken);
}

std::string VHPushMessage::GetTopics() {
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine) return {};
    switch (engine->GetApplication().Platform()) {
    case engine::RuntimePlatform::Android:
        return "/topics/android";
    case engine::RuntimePlatform::IPhonePlayer:
        return "/topics/ios";
    default:
        return {};
    }
}

// The token is kept on every platform, but the subscriptions need a platform topic: where
// `GetTopics()` gives an empty string, "/topics/all" is left out too.
void VHPushMessage::OnTokenReceived(const std::string& token) {
    sToken = token;
    DebugLog("Received Registration Token");
    if (const auto topic = GetTopics(); !topic.empty()) {
        Phone().push.Subscribe(topic);
        Phone().push.Subscribe("/topics/all");
    }
}

void VHPushMessage::DebugLog(const std::string& message) const {
    if (bShowLog) platform::Log::Message(DatedLine("VHPushMessage", message));
}

// ---- attribution ---------------------------------------------------------------------------

bool VHAttribution::IsAvailable() {
    return GX::gd->platformType == GameType::PlatformType::GOOGLE_GLOBAL;
}

void VHAttribution::Init() {
    // On other editions `bInited` keeps its value, which starts as false.
    if (IsAvailable()) bInited = true;
}

void VHAttribution::DebugLog(const std::string& message) const {
    if (bShowLog) platform::Log::Message(DatedLine("VHAttribution", message));
}

// ---- analytics -----------------------------------------------------------------------------

void VHAnalytics::LogEvent(const std::string& name) {
    Phone().analytics.LogEvent(name);
}

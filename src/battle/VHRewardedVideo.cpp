/*
 * Connects the platform's rewarded video service to the game's reward actions. Deployment settings
 * supply the ids, and the game's platform type selects which set is used. Init has to come first,
 * since it hooks the service's events and starts the service. ShowAd then stores a success and a
 * failure action and requests playback, and the service's finish report decides which of the two
 * runs.
 */
#include "battle/VHRewardedVideo.h"

#include "data/GameData.h"
#include "data/PLogger.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/PhoneServices.h"
#include "state/GX.h"
#include "state/MgrTime.h"

namespace {

std::string VideoSetting(const char* key) {
    // A missing setting becomes an empty string, so construction goes on without it.
    return platform::DeploymentSettings::Instance().Find(key).value_or(std::string());
}

platform::VideoAdService& Service() { return platform::PhoneServices::Current().videoAds; }

enum class Edition { Android, Ios, Global, None };

Edition EditionOf() {
    using P = GameType::PlatformType;
    switch (GX::gd->platformType) {
    case P::GOOGLE:
    case P::ONESTORE: return Edition::Android;
    case P::IOS:
    case P::IOS_BETA: return Edition::Ios;
    case P::GOOGLE_GLOBAL: return Edition::Global;
    // Any other platform type gets an empty app id and an empty placement list.
    default: return Edition::None;
    }
}

} // namespace

// The global ids are copies of the Android ones. Members are initialised in declaration order, so
// the Android members must stay declared ahead of their global counterparts.
VHRewardedVideo::VHRewardedVideo()
    : androidAppID(VideoSetting("video_app_id_android")), iOSAppID(VideoSetting("video_app_id_ios")),
      androidAppID_global(androidAppID), placement_id_android{VideoSetting("video_placement_id_android")},
      placement_id_ios{VideoSetting("video_placement_id_ios")}, placement_id_android_global(placement_id_android) {}

VHRewardedVideo& VHRewardedVideo::Instance() { return engine::Engine::Current().Persistent<VHRewardedVideo>(); }

void VHRewardedVideo::Init() {
    // At level 19 or below nothing is hooked and adInited stays false, which also turns
    // OnApplicationPause into a no-op.
    bSupported = platform::PhoneServices::Current().androidApiLevel > 19;
    if (!bSupported) return;
    if (adInited) {
        DebugLog("already initialized");
        return;
    }
    adInited = true;
    platform::VideoAdService& service = Service();
    // The callbacks hold a handle rather than a bare pointer and look it up on every event, so a
    // report that arrives after this object is gone is dropped.
    const engine::Handle<VHRewardedVideo> self(this);
    service.onStarted = [self](const std::string& placement) {
        if (auto* video = self.Get()) video->OnAdvertStarted(placement);
    };
    service.onFinished = [self](const std::string& placement, bool clicked, bool completed) {
        if (auto* video = self.Get()) video->OnAdvertFinished(placement, clicked, completed);
    };
    service.onPlayableChanged = [self](const std::string& placement, bool playable) {
        if (auto* video = self.Get()) video->OnPlayableChanged(placement, playable);
    };
    service.onInitialized = [self] {
        if (auto* video = self.Get()) video->OnInitialized();
    };
    // Called last, so that an event raised during initialisation already finds its handler.
    service.Initialize(GetAppId(), GetPlacementID_array());
}

std::string VHRewardedVideo::GetAppId() const {
    switch (EditionOf()) {
    case Edition::Android: return androidAppID;
    case Edition::Ios: return iOSAppID;
    case Edition::Global: return androidAppID_global;
    case Edition::None: break;
    }
    return {};
}

std::vector<std::string> VHRewardedVideo::GetPlacementID_array() const {
    switch (EditionOf()) {
    case Edition::Android: return placement_id_android;
    case Edition::Ios: return placement_id_ios;
    case Edition::Global: return placement_id_android_global;
    case Edition::None: break;
    }
    return {};
}

std::string VHRewardedVideo::GetPlacementID() const {
    const std::vector<std::string> list = GetPlacementID_array();
    // Only the first placement is ever played; an empty list yields an empty id.
    return list.empty() ? std::string() : list.front();
}

bool VHRewardedVideo::IsReady() const {
    if (!GX::gd->isLive) return false;
    return Service().IsAdvertAvailable(GetPlacementID());
}

void VHRewardedVideo::ShowAd(std::function<void()> success, std::function<void()> failure) {
    // Replaces the pair from any earlier call. If no advert is ready, neither action runs, so a
    // caller that needs an answer has to check IsReady first.
    callback_success = std::move(success);
    callback_failure = std::move(failure);
    if (!IsReady()) return;
    Service().Play(GetPlacementID());
}

void VHRewardedVideo::DebugLog(const std::string& message) const {
    if (!bShowLog) return;
    platform::Log::Message("[RewardedVideo] " + text::Format("{0:yyyy-MM-dd}", text::DateTime::FromUnixSeconds(MgrTime::Instance().deviceLocalSeconds())) + ": " + message);
}

void VHRewardedVideo::OnAdvertStarted(const std::string& placement) { DebugLog("started " + placement); }

void VHRewardedVideo::OnAdvertFinished(const std::string& placement, bool clicked, bool completed) {
    DebugLog("finished " + placement + " clicked " + (clicked ? "true" : "false") + " completed " +
             (completed ? "true" : "false"));
    // Both actions go once one has run: a second report of the same advert pays nothing.
    std::function<void()> action = completed ? std::move(callback_success) : std::move(callback_failure);
    callback_success = nullptr;
    callback_failure = nullptr;
    if (action) action();
}

void VHRewardedVideo::OnPlayableChanged(const std::string& placement, bool playable) {
    DebugLog("playable " + placement + " " + (playable ? "true" : "false"));
}

void VHRewardedVideo::OnInitialized() { DebugLog("initialized"); }

void VHRewardedVideo::OnApplicationPause(bool paused) {
    // The service is not touched until Init has started it.
    if (!adInited) return;
    if (paused)
        Service().Pause();
    else
        Service().Resume();
}

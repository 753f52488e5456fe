/*
 * Carries a rewarded advert from request to payout through the phone's advert service. OnCreate
 * builds the result callback and starts the service if needed, so it has to run before a show can
 * report back. ShowAds stores the two actions and starts the advert; the outcome then returns
 * through the result callback to OnResultFinished, which runs the matching action. The ids come
 * from the deployment settings, and platform and edition decide which are used.
 */
#include "battle/RewardedAdManager.h"

#include "data/GameData.h"
#include "data/PLogger.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "platform/PhoneServices.h"
#include "state/GX.h"

namespace {

std::string Setting(const char* key) {
    return platform::DeploymentSettings::Instance().Find(key).value_or(std::string());
}

bool IsGlobalGoogle() { return GX::gd->platformType == GameType::PlatformType::GOOGLE_GLOBAL; }

} // namespace

RewardedAdManager::RewardedAdManager() { LoadIds(); }

// Copies the ids only. The source's result callback holds a handle to the source, so a copied one
// would report there; the copy gets its own in OnCreate.
RewardedAdManager::RewardedAdManager(const RewardedAdManager& other)
    : engine::Component(other), app_id_android(other.app_id_android), app_id_ios(other.app_id_ios),
      app_id_android_global(other.app_id_android_global), app_id_ios_global(other.app_id_ios_global),
      placement_id_live(other.placement_id_live), placement_id_live_global(other.placement_id_live_global) {}

void RewardedAdManager::LoadIds() {
    app_id_android = Setting("ads_app_id_android");
    app_id_ios = Setting("ads_app_id_ios");
    app_id_android_global = Setting("ads_app_id_android_global");
    app_id_ios_global = Setting("ads_app_id_ios_global");
    placement_id_live = Setting("ads_placement_id_live");
    placement_id_live_global = Setting("ads_placement_id_live_global");
}

RewardedAdManager& RewardedAdManager::Instance() { return engine::Engine::Current().Persistent<RewardedAdManager>(); }

void RewardedAdManager::ResetInstance() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    RewardedAdManager& kept = engine->Persistent<RewardedAdManager>();
    kept.callback_success = nullptr;
    kept.callback_failure = nullptr;
    kept.shownCount = 0;
}

void RewardedAdManager::OnCreate() {
    // The callback holds a handle instead of a bare this, so a report that arrives after the
    // component is gone is dropped.
    const engine::Handle<RewardedAdManager> self(this);
    options.resultCallback = [self](ShowResult result) {
        if (RewardedAdManager* ads = self.Get()) ads->OnResultFinished(result);
    };
    platform::AdvertService& service = platform::PhoneServices::Current().adverts;
    // The service is shared, so a later manager skips the start but has already set its own
    // callback above.
    if (service.IsInitialized()) return;
    if (service.IsSupported())
        service.Initialize(GetGameId());
    else
        PLogger::Log("Platform not supported");
}

// Every platform other than Android gets the iOS id of its edition.
std::string RewardedAdManager::GetGameId() const {
    const bool android = GetEngine().GetApplication().Platform() == engine::RuntimePlatform::Android;
    if (IsGlobalGoogle()) return android ? app_id_android_global : app_id_ios_global;
    return android ? app_id_android : app_id_ios;
}

std::string RewardedAdManager::GetPlacementID() const {
    return IsGlobalGoogle() ? placement_id_live_global : placement_id_live;
}

bool RewardedAdManager::IsReady() const {
    if (!GX::gd->isLive) return false;
    return platform::PhoneServices::Current().adverts.IsReady(GetPlacementID());
}

void RewardedAdManager::ShowAds(std::function<void()> success, std::function<void()> failure) {
    callback_success = std::move(success);
    callback_failure = std::move(failure);
    if (!IsReady()) return;
    ++shownCount;
    // Copied into the closure, so the report does not read this component's options when the
    // advert ends.
    auto report = options.resultCallback;
    platform::PhoneServices::Current().adverts.Show(GetPlacementID(), [report](platform::AdvertService::Outcome end) {
        using Outcome = platform::AdvertService::Outcome;
        if (report)
            report(end == Outcome::Finished  ? ShowResult::Finished
                   : end == Outcome::Skipped ? ShowResult::Skipped
                                             : ShowResult::Failed);
    });
}

void RewardedAdManager::OnResultFinished(ShowResult result) {
    // The chosen action is moved to a local and both members are cleared before it runs. The
    // action may therefore call ShowAds again without its new actions being wiped.
    std::function<void()> action =
        result == ShowResult::Finished ? std::move(callback_success) : std::move(callback_failure);
    callback_success = nullptr;
    callback_failure = nullptr;
    if (action) action();
}

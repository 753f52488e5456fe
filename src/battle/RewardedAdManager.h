#pragma once
// The first rewarded-video service's wrapper: a scene component (the stage manager's
// `ads`). A readiness test, a show call with a success and a failure action, and the
// result handler that runs exactly one of them, once per shown advert. Every test of
// readiness answers no in a build that is not live.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/template/FieldDecl.h"

#include <functional>
#include <memory>
#include <string>

class RewardedAdManager : public engine::Component {
public:
    RewardedAdManager();
    RewardedAdManager(const RewardedAdManager& other);

    /// The lobby shop's service until the shop holds its own reference: a manager
    /// kept by the engine.
    static RewardedAdManager& Instance();
    /// Drops the actions of the engine-kept manager (tests).
    static void ResetInstance();

    /// The game id: Android or iOS, regular or global Google edition.
    [[nodiscard]] std::string GetGameId() const;
    /// The rewarded placement of the edition.
    [[nodiscard]] std::string GetPlacementID() const;
    /// False in a build that is not live; else whether the service has the placement ready.
    [[nodiscard]] bool IsReady() const;

    /// What the outside service reports at the end of an advert.
    enum class ShowResult { Failed, Skipped, Finished };
    /// The service's show options: the result callback.
    struct ShowOptions {
        std::function<void(ShowResult)> resultCallback;
    };

    /// Keeps both actions (replacing the last show's); shows the placement when ready.
    void ShowAds(std::function<void()> success, std::function<void()> failure);
    /// The success action for a finished advert, the failure action for any other end;
    /// both are dropped once one has run, so a second report pays nothing.
    void OnResultFinished(ShowResult result);

    std::string app_id_android, app_id_ios, app_id_android_global, app_id_ios_global;
    std::string placement_id_live, placement_id_live_global;
    ShowOptions options;
    std::function<void()> callback_success, callback_failure;
    /// Adverts started.
    int shownCount = 0;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {}

private:
    void OnCreate() override;
    void LoadIds();
};

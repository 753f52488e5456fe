#pragma once
// The second rewarded-video service's wrapper: a persistent manager, initialised at
// boot, serving Android devices above API level 19. Readiness, the show call with a
// success and a failure action (each shown advert pays at most once), pause and
// resume, and the service's four events.

#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

class VHRewardedVideo : public engine::Component {
public:
    VHRewardedVideo();

    static VHRewardedVideo& Instance();

    /// Reads the API level; when supported and not yet initialised, initialises the
    /// service with the edition's app id and placements and registers the handlers.
    void Init();

    [[nodiscard]] std::string GetAppId() const;
    [[nodiscard]] std::string GetPlacementID() const;
    /// The edition's placements; empty for an edition without any.
    [[nodiscard]] std::vector<std::string> GetPlacementID_array() const;

    [[nodiscard]] bool IsSupported() const { return bSupported; }
    /// False in a build that is not live; else whether an advert is available.
    [[nodiscard]] bool IsReady() const;
    /// Keeps both actions (replacing the last show's); plays an advert when ready.
    void ShowAd(std::function<void()> success, std::function<void()> failure);

    /// One debug line of a fixed prefix, today's date and the message, while `bShowLog`.
    void DebugLog(const std::string& message) const;

    std::string androidAppID, iOSAppID, androidAppID_global;
    std::vector<std::string> placement_id_android, placement_id_ios, placement_id_android_global;
    bool adInited = false;
    bool bShowLog = false;
    bool bSupported = false;
    std::function<void()> callback_success, callback_failure;

    // The service's events.
    void OnAdvertStarted(const std::string& placement);
    void OnAdvertFinished(const std::string& placement, bool clicked, bool completed);
    void OnPlayableChanged(const std::string& placement, bool playable);
    void OnInitialized();

private:
    void OnApplicationPause(bool paused) override;
};

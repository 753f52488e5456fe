#pragma once
// The rewarded-advert service. Whether an advert can be shown now, and the show with
// its two result actions. The outside service is the phone's advert stand-in
// (platform::AdvertService); `bReady` makes an advert ready by hand.

#include "data/ProcessSingleton.h"
#include "platform/PhoneServices.h"

#include <functional>

class RewardedAdManager : public ProcessSingleton<RewardedAdManager> {
public:
    /// An advert can be shown now.
    [[nodiscard]] bool IsReady() const { return bReady || platform::PhoneServices::Current().adverts.IsLoaded(); }
    bool bReady = false;

    /// What the outside service reports at the end of an advert.
    enum class ShowResult { Failed, Skipped, Finished };
    std::function<void()> callback_success, callback_failure;
    /// Adverts started; the outside service plays them and reports through OnResultFinished.
    int shownCount = 0;

    /// Keeps both actions (replacing the last show's); plays an advert when one is ready.
    void ShowAds(std::function<void()> success, std::function<void()> failure) {
        callback_success = std::move(success);
        callback_failure = std::move(failure);
        if (!IsReady()) return;
        ++shownCount;
        auto& adverts = platform::PhoneServices::Current().adverts;
        if (!adverts.IsLoaded()) return; // made ready by hand: the test reports the end
        adverts.Show([](platform::AdvertService::Outcome end) {
            using Outcome = platform::AdvertService::Outcome;
            Instance().OnResultFinished(end == Outcome::Finished  ? ShowResult::Finished
                                        : end == Outcome::Skipped ? ShowResult::Skipped
                                                                  : ShowResult::Failed);
        });
    }
    /// The success action for a finished advert, the failure action for any other end.
    void OnResultFinished(ShowResult result) {
        const std::function<void()>& action =
            result == ShowResult::Finished ? callback_success : callback_failure;
        if (action) action();
    }
};

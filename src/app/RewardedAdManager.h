#pragma once
// The rewarded-advert service. Only whether an advert can be shown now so far; the
// rewarded-advert work fills in the rest.

#include "app/ProcessSingleton.h"

class RewardedAdManager : public ProcessSingleton<RewardedAdManager> {
public:
    /// An advert can be shown now.
    [[nodiscard]] bool IsReady() const { return bReady; }
    bool bReady = false;
};

#pragma once
// The second rewarded-video service. Only its start-up so far; the rewarded-video
// work fills in the rest.

#include "data/ProcessSingleton.h"

class VHRewardedVideo : public ProcessSingleton<VHRewardedVideo> {
public:
    /// Marks the service initialised (a second call does nothing).
    void Init() { bInit = true; }
    bool bInit = false;
};

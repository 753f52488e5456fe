#pragma once
// The mystery-box advert cool-downs. Only its start-up so far; the advert
// cool-down work fills in the rest.

#include "app/ProcessSingleton.h"

class VHMysteryBoxCooldownManager : public ProcessSingleton<VHMysteryBoxCooldownManager> {
public:
    /// Marks the manager initialised (a second call does nothing); it exists from boot on.
    void Init() { bInit = true; }
    bool bInit = false;
};

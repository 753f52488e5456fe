#pragma once
// The mystery-box advert cool-downs. Only its start-up so far; the advert
// cool-down work fills in the rest.

#include "app/ProcessSingleton.h"

#include <cstdint>
#include <set>

class VHMysteryBoxCooldownManager : public ProcessSingleton<VHMysteryBoxCooldownManager> {
public:
    /// Marks the manager initialised (a second call does nothing); it exists from boot on.
    void Init() { bInit = true; }
    bool bInit = false;
    /// The advert cool-down of a mystery box is running.
    [[nodiscard]] bool IsCooldown(std::int32_t mysteryBoxId) const {
        return coolingBoxes.contains(mysteryBoxId);
    }
    /// Mystery boxes whose cool-down runs.
    std::set<std::int32_t> coolingBoxes;
};

#pragma once
// The cool-downs of the rewarded-advert boosts. This holds only the maximum
// cool-downs the table load sets; the start-up subsystem fills in the rest.

#include <array>
#include <memory>

class VHGoblinHunterCooldownManager {
public:
    /// The advert boosts, in the order of their global rows 61 to 67.
    enum class Kind { GoblinHunter, KeyInStore, Stone, KeyInGame, SpeedX3, GoldX2, ExpX2 };
    static constexpr int kKindCount = 7;

    static VHGoblinHunterCooldownManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<VHGoblinHunterCooldownManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Marks the manager initialised (a second call does nothing); it exists from boot on.
    void Init() { bInit = true; }
    bool bInit = false;

    /// Reads the seven maximum cool-downs (seconds) from global rows 61 to 67.
    void LoadMaxCooldown();

    [[nodiscard]] float MaxCooldown(Kind kind) const { return maxCooldown[static_cast<int>(kind)]; }

    std::array<float, kKindCount> maxCooldown{};

private:
    static std::unique_ptr<VHGoblinHunterCooldownManager>& Slot() {
        static std::unique_ptr<VHGoblinHunterCooldownManager> instance;
        return instance;
    }
};

#include "data/GameData.h"

inline void VHGoblinHunterCooldownManager::LoadMaxCooldown() {
    for (int i = 0; i < kKindCount; ++i)
        maxCooldown[static_cast<std::size_t>(i)] = GameData::GetInstance().GetGlobalFloat(61 + i);
}

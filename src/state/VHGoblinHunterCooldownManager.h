#pragma once
// The cool-downs of the rewarded-advert boosts: the maximum cool-downs the table load
// sets, and when each kind's running cool-down ends (real time). Saving them on a pause
// is the start-up subsystem's.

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

    /// Restarts a kind's cool-down at its maximum, counted in real seconds.
    void SetCooldown(Kind kind);
    /// Real seconds left of a kind's cool-down; 0 once it has run out.
    [[nodiscard]] double GetCooldown(Kind kind) const;
    [[nodiscard]] bool IsCooldown(Kind kind) const { return GetCooldown(kind) > 0; }
    /// The real time at which each kind's cool-down runs out.
    std::array<double, kKindCount> cooldownEnd{};

private:
    static std::unique_ptr<VHGoblinHunterCooldownManager>& Slot() {
        static std::unique_ptr<VHGoblinHunterCooldownManager> instance;
        return instance;
    }
};

#include "data/GameData.h"
#include "engine/Engine.h"

inline void VHGoblinHunterCooldownManager::LoadMaxCooldown() {
    for (int i = 0; i < kKindCount; ++i)
        maxCooldown[static_cast<std::size_t>(i)] = GameData::GetInstance().GetGlobalFloat(61 + i);
}

inline void VHGoblinHunterCooldownManager::SetCooldown(Kind kind) {
    const auto i = static_cast<std::size_t>(kind);
    cooldownEnd[i] = engine::Engine::Current().GetTime().Realtime() + maxCooldown[i];
}

inline double VHGoblinHunterCooldownManager::GetCooldown(Kind kind) const {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return 0;
    const double left = cooldownEnd[static_cast<std::size_t>(kind)] - engine->GetTime().Realtime();
    return left > 0 ? left : 0;
}

#pragma once
// The watch-advert cool-downs: one per advert kind, counted down in real seconds
// (fractions kept) every frame, kept in the settings store under "CD" + kind name so
// that a wait survives a restart. The full lengths come from global rows 61 to 67.

#include "engine/Component.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Label;
} // namespace engine

class VHGoblinHunterCooldownManager : public engine::Component {
public:
    /// The advert kinds, in the order of their global rows 61 to 67.
    enum class E_TYPE { GoblinHunter, KeyInStore, Stone, KeyInGame, SpeedX3, GoldX2, ExpX2, LEN };
    using Kind = E_TYPE;
    static constexpr int kKindCount = static_cast<int>(E_TYPE::LEN);

    /// The engine's persistent manager; without a running engine a detached one serves.
    static VHGoblinHunterCooldownManager& Instance();
    /// Forgets the detached manager (tests without an engine).
    static void ResetInstance();

    /// Called once at boot; only notes it.
    void Init();
    bool bInit = false;

    /// Reads the seven full lengths (seconds) from global rows 61 to 67.
    void LoadMaxCooldown();
    /// Reads the remaining seconds of every kind from the settings store.
    void LoadCooldown();
    /// Writes the remaining seconds of every kind and saves the store.
    void SaveCooldown();

    [[nodiscard]] float MaxCooldown(E_TYPE kind) const { return cooldownMaxArray[Index(kind)]; }
    [[nodiscard]] bool IsCooldown(E_TYPE kind) const { return GetCooldown(kind) > 0; }
    /// The remaining seconds as counted; a little below 0 once a wait has run out.
    [[nodiscard]] float GetCooldown(E_TYPE kind) const { return cooldownArray[Index(kind)]; }
    /// Restarts the kind's wait at its full length and saves.
    void SetCooldown(E_TYPE kind);
    /// "TXT_SHOW_ADS" when the kind is not cooling down, else the seconds left and "TXT_SEC".
    void SetUICooldown(const engine::Handle<engine::Label>& label, E_TYPE kind) const;
    [[nodiscard]] std::string CooldownText(E_TYPE kind) const;

    /// The settings key of a kind: "CD" + its name.
    [[nodiscard]] static std::string KeyOf(E_TYPE kind);

    std::array<float, kKindCount> cooldownArray{};
    std::array<float, kKindCount> cooldownMaxArray{};

private:
    static std::size_t Index(E_TYPE kind) { return static_cast<std::size_t>(kind); }
    void OnCreate() override { LoadCooldown(); }
    void OnUpdate() override;
    void OnHide() override { SaveCooldown(); }
    void OnDestroy() override { SaveCooldown(); }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveCooldown();
    }
};

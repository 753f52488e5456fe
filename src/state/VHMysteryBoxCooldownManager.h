#pragma once
// The advert cool-downs of the battle field's mystery boxes: whole seconds per box id,
// counted on real time (a second is taken each time a full real second has gathered;
// the excess is dropped), kept in the settings store under "ADS_CD" + id.

#include "engine/Component.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Label;
} // namespace engine

class VHMysteryBoxCooldownManager : public engine::Component {
public:
    /// The ids loaded from the store at start.
    static constexpr std::int32_t kFirstStoredId = 1, kLastStoredId = 16;

    /// The engine's persistent manager; without a running engine a detached one serves.
    static VHMysteryBoxCooldownManager& Instance();
    static void ResetInstance();

    void Init();
    bool bInit = false;

    /// Empties the map and reads the ids 1 to 16 from the store.
    void LoadCooldown();
    /// Writes every id of the map and saves the store.
    void SaveCooldown();

    /// True for an id not in the map (never picked), or one with seconds left.
    [[nodiscard]] bool IsCooldown(std::int32_t mysteryBoxId) const;
    /// The seconds left; 999 for an id not in the map.
    [[nodiscard]] float GetCooldown(std::int32_t mysteryBoxId) const;
    /// Starts the box's wait at its row's `cooltime` when that is above 0, and saves.
    void SetCooldown(std::int32_t mysteryBoxId);
    void SetUICooldown(const engine::Handle<engine::Label>& label, std::int32_t mysteryBoxId) const;
    [[nodiscard]] std::string CooldownText(std::int32_t mysteryBoxId) const;

    [[nodiscard]] static std::string KeyOf(std::int32_t mysteryBoxId) { return "ADS_CD" + std::to_string(mysteryBoxId); }

    std::map<std::int32_t, std::int32_t> dicCooldownRemainTime;
    float fUnscaledFlewTime = 0;

private:
    void OnCreate() override { LoadCooldown(); }
    void OnUpdate() override;
    void OnHide() override { SaveCooldown(); }
    void OnDestroy() override { SaveCooldown(); }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveCooldown();
    }
};

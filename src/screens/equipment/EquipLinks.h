#pragma once
// What the equipment screen asks of the lobby above it: the hero model's anchor, the
// loadout page arrows, the lobby backdrop, the page dots, the top bar and the hero's idle
// clip. The client's start-up installs the one instance (app::InstallEquipLinks); an entry
// left empty does nothing, as when no lobby is loaded.

#include <functional>
#include <string>

namespace engine {
class AudioSource;
} // namespace engine

namespace equipment {

struct EquipLinks {
    /// Moves the lobby hero model to an anchor (`GameType::E_HeroPosition`).
    std::function<void(int position)> setHeroPosition;
    /// Turns the current loadout page back (0 wraps to 4) or forward (4 wraps to 0).
    std::function<void()> equipSlotIndexPrev;
    std::function<void()> equipSlotIndexNext;
    /// Shows or hides the lobby backdrop object.
    std::function<void(bool shown)> showBackdrop;
    /// Redraws the lobby's page dots.
    std::function<void()> setPage;
    /// Redraws the lobby's top bar.
    std::function<void()> setTopData;
    /// The lobby hero plays its stored idle clip again.
    std::function<void()> playHeroIdle;
    /// Dresses the lobby hero from the current page (or the PVP loadout).
    std::function<void(bool isPvp)> resetCostume;
    /// Puts the lobby's network wait indicator back to idle.
    std::function<void()> preLoaderNone;
};

void InstallEquipLinks(EquipLinks links);
[[nodiscard]] const EquipLinks& Links();

/// The lobby's toast line for 1 s (nothing without a lobby).
void Toast(const std::string& text);
/// Plays a sound at the player's effect volume (nothing for none).
void PlayEffectSound(engine::AudioSource* sound);

} // namespace equipment

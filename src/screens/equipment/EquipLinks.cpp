/*
 * Keeps the one set of lobby callbacks and offers the toast and sound helpers.
 */
#include "screens/equipment/EquipLinks.h"

#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "engine/audio/Audio.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace equipment {

namespace {
// Built on the first call, so installing and reading work in either order.
EquipLinks& Installed() {
    static EquipLinks links;
    return links;
}
} // namespace

void InstallEquipLinks(EquipLinks links) {
    // Replaces the whole set; entries missing from the new one become empty.
    Installed() = std::move(links);
}

const EquipLinks& Links() {
    return Installed();
}

void Toast(const std::string& text) {
    if (const auto& toast = data::Scenes().lobbyToast) toast(GX::gd->GetMainSceneComponent(), text, 1.0f);
}

void PlayEffectSound(engine::AudioSource* sound) {
    if (!sound) return;
    sound->volume = GX::pd->sfxVolume;
    sound->Play();
}

} // namespace equipment

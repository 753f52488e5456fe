#pragma once
// The costume rig of the lobby hero. Only what the lobby and the collection book use
// exists so far: its hero and vehicle players, the colour reset, the outfit resets and
// the per-position textures, which record what the figure wears.

#include "battle/VehiclePlay.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "screens/hero/HeroPlay.h"

#include <string>

class UI_SetCostume : public engine::Component {
public:
    engine::Handle<HeroPlay> cHeroPlay;
    engine::Handle<VehiclePlay> cVehiclePlay;
    int resetColorCount = 0;
    /// The outfit the figure was last dressed in: "own", "own_pvp" or "fake".
    std::string outfit;
    /// The texture ids each position wears, joined by "/".
    std::string weapon, sub, helm, armor, wing;

    /// Clears the added colour of every costume material of the hero.
    void ResetUnitColor() { ++resetColorCount; }
    /// The player's own outfit of the current (or the PVP) loadout page.
    void ResetCostume(bool isPvp) { outfit = isPvp ? "own_pvp" : "own"; }
    /// The fixed preview outfit.
    void SetCostume_fake() { outfit = "fake"; }
    void SetMainTexture_weapon(const std::string& resId, const std::string& effectId) {
        weapon = resId + "/" + effectId;
    }
    void SetMainTexture_sub(const std::string& resId, const std::string& mufflerId) { sub = resId + "/" + mufflerId; }
    void SetMainTexture_helm(const std::string& resId, const std::string& headtailId, const std::string& effectId,
                             bool /*isPvp*/) {
        helm = resId + "/" + headtailId + "/" + effectId;
    }
    void SetMainTexture_armor(const std::string& resId, const std::string& bodyId, const std::string& /*mufflerId*/,
                              const std::string& effectId, bool /*isPvp*/) {
        armor = resId + "/" + bodyId + "/" + effectId;
    }
    void SetMainTexture_wing(const std::string& wingId, int wingShader, const std::string& backdecoId,
                             int backdecoShader) {
        wing = wingId + "/" + std::to_string(wingShader) + "/" + backdecoId + "/" + std::to_string(backdecoShader);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cHeroPlay", &UI_SetCostume::cHeroPlay).Add("cVehiclePlay", &UI_SetCostume::cVehiclePlay);
    }
};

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
#include <vector>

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
    void ResetCostume(bool isPvp) {
        outfit = isPvp ? "own_pvp" : "own";
        avatars.clear();
    }
    /// The fixed preview outfit.
    void SetCostume_fake() {
        outfit = "fake";
        avatars.clear();
    }
    /// The costumes worn over the outfit since it was last set, in order.
    std::vector<std::string> avatars;
    /// The bare figure of a kingdom and sex: every position cleared, the idle clip of "W_BASE".
    void SetMainTexture_base_all(const std::string& kingdom, const std::string& sex) {
        outfit = "base/" + kingdom + "/" + sex;
        weapon.clear(), sub.clear(), helm.clear(), armor.clear(), wing.clear();
        avatars.clear();
        if (auto* hero = cHeroPlay.Get()) hero->PlayClipName("W_BASE");
    }
    /// An item's basic look on the weapon (0) or sub-weapon (1) position.
    void SetCostume_equip(int position, const std::string& itemId) {
        (position == 0 ? weapon : sub) = "equip/" + itemId;
    }
    /// Wears a costume over the outfit; a preview plays its idle clip without replacing the
    /// resting clip.
    void SetCostume_avatar(const std::string& avatarId, bool preview, bool /*customMotion*/) {
        avatars.push_back(avatarId);
        if (auto* hero = cHeroPlay.Get()) hero->PlayAvatar(avatarId, preview);
    }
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

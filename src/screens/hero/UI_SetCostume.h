#pragma once
// The dresser of the lobby hero figure: swaps the textures of its nine part materials, the
// wing shaders and the costume effects so the figure wears the player's own outfit (the
// current loadout page or the PVP page), the preview outfit, one costume under preview or
// another player's parts. It keeps no record of what is worn; every call writes the materials,
// clips and effects directly. Clip and effect changes are mirrored onto the vehicle figure
// while the player rides an equipped vehicle.

#include "battle/VehiclePlay.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/template/FieldDecl.h"
#include "screens/hero/HeroPlay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AvatarData;
struct EquipDB;

class UI_SetCostume : public engine::Component {
public:
    engine::Handle<HeroPlay> cHeroPlay;
    /// Set by the lobby once it makes the figure of the equipped vehicle.
    engine::Handle<VehiclePlay> cVehiclePlay;
    engine::MaterialPtr mat_helm, mat_sub, mat_weapon, mat_armor, mat_body, mat_wing, mat_muffler, mat_backDeco,
        mat_headTail;
    /// The equipment ids of the preview outfit.
    std::vector<std::string> fakeEquipID{"W_A_D", "WS_A_D", "H_A_D", "A_A_D"};

    UI_SetCostume();
    UI_SetCostume(const UI_SetCostume&) = default;

    /// The player's own outfit of the current loadout page, or of the PVP page.
    void ResetCostume(bool isPvp);
    /// One owned costume in its chosen shape.
    void SetCostume_avatar(const AvatarData& avatar, bool customMotion);
    /// One costume row by id; a preview does not change the resting clip.
    void SetCostume_avatar(const std::string& avatarId, bool isPreview, bool customMotion);
    /// The look of a slot without costume: the basic look of its item (row may be null).
    void SetCostume_equip(std::int32_t slot, const EquipDB* row);
    /// One equipment row worn with its own textures.
    void SetCostume_equip(const EquipDB& row);
    /// The preview outfit, then the base wing.
    void SetCostume_fake();
    /// Another player's costume of that id over its slot, the weapon costume's idle clip kept;
    /// an id without a row changes nothing.
    void SetCostume_otherAvatar(const std::string& avatarId);

    void SetMainTexture_weapon(const std::string& resId, const std::string& effectId);
    void SetMainTexture_sub(const std::string& resId, const std::string& mufflerId);
    /// The sub-weapon's texture, the muffler left; none applies the base sub-weapon.
    void SetMainTexture_sub(const std::optional<std::string>& texture);
    void SetMainTexture_helm(const std::string& resId, const std::string& headtailId, const std::string& effectId,
                             bool isBase);
    /// The muffler id is not used: the muffler belongs to the sub-weapon.
    void SetMainTexture_armor(const std::string& resId, const std::string& bodyId, const std::string& mufflerId,
                              const std::string& effectId, bool isBase);
    /// Shader kind 1 is the unlit tint, any other the additive colour shader.
    void SetMainTexture_wing(const std::string& wingId, std::int32_t wingShader, const std::string& backdecoId,
                             std::int32_t backdecoShader);
    void SetMainTexture_base_weapon();
    /// The sub-weapon that goes with the weapon of the current loadout page.
    void SetMainTexture_base_sub();
    void SetMainTexture_base_helm();
    void SetMainTexture_base_helm(const std::string& kingdom, const std::string& sex);
    void SetMainTexture_base_armor();
    void SetMainTexture_base_armor(const std::string& kingdom, const std::string& sex);
    void SetMainTexture_base_wing();
    /// The bare figure: every base texture, no effects, the "W_BASE" clip.
    void SetMainTexture_base_all(const std::string& kingdom, const std::string& sex);
    /// Clears the added colour of every part material but the wing.
    void ResetUnitColor();

    /// "m" for "~", else the text itself.
    [[nodiscard]] static std::string GetHeroSex(const std::string& sex);
    /// 0 for "~" and for a key without a name row, else the row's `ui_index`.
    [[nodiscard]] static std::int32_t GetKingdomIndex(const std::string& kingdom);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cHeroPlay", &UI_SetCostume::cHeroPlay)
            .Add("cVehiclePlay", &UI_SetCostume::cVehiclePlay,
                 engine::Optional("set when the lobby makes the equipped vehicle's figure"))
            .Add("fakeEquipID", &UI_SetCostume::fakeEquipID);
    }

private:
    void OnDestroy() override;
    /// The vehicle figure to mirror clips and effects on; null when not riding.
    [[nodiscard]] VehiclePlay* Mirror() const;
    void AttachEffect(std::int32_t slot, const std::string& effectId);
    void RemoveEffect(std::int32_t slot);
    void PlayEquip(const std::string& equipId);
};

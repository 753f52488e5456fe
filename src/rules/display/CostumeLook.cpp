// The shared pieces of the hero's look: base textures of the body parts, the sub-weapon and
// magic-option textures, and costume effects hung on the body with their drawing order.

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/Log.h"
#include "rules/display/DisplaySupport.h"
#include "rules/display/GameDataDisplay.h"
#include "state/EquipData.h"
#include "rules/display/FlexibleParticleOrder.h"

#include <filesystem>

using GameType::E_SM_TextureType;

namespace {

// The same path is written out again in LoadHeroBaseTexture's list, which does not read this
// constant. GetBasicSubTex uses it as the fallback for an unknown item and for pair types without
// a picture of their own.
constexpr std::string_view kSubBase = "Textures/Equip/Sub/WS_BASE";

/// A resource that is a picture (a template or a table of the same name is not a texture).
bool IsPicture(const std::filesystem::path& file) {
    // Lowered before comparing, so "A.PNG" passes like "a.png". A file without an extension gives
    // an empty text and is refused.
    const std::string extension = display::Lower(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".tga";
}

} // namespace

// Returns the path itself, not a loaded picture: a value only states that the path leads to an
// image file. No current engine, a "~" id, an unknown path, a file of another kind and a refused
// path all end as nullopt.
GameDataDisplay::TextureRef GameDataDisplay::LoadTexture(std::string_view path) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return std::nullopt;
    // A table's "~" id names no picture: the slot takes none, as a missing file gives.
    if (path == "~" || path.ends_with("/~")) return std::nullopt;
    // Locate may throw for a path it refuses. Catching it here means a bad id costs one texture
    // and a log line instead of ending the caller's work.
    try {
        const auto file = engine->GetResources().Locate(path);
        if (file && IsPicture(*file)) return std::string(path);
    } catch (const engine::ResourcePathError& refused) {
        platform::Log::Error(std::string("texture path refused: ") + refused.what());
    }
    return std::nullopt;
}

// Each field is resolved through LoadTexture, so a picture that is not found leaves nullopt in its
// field. An engine must be current before this runs: without one every field becomes nullopt, and
// nothing here tries again.
void GameDataDisplay::LoadHeroBaseTexture() {
    static constexpr std::array<std::string_view, 9> kBase{
        "Textures/Equip/Weapon/W_BASE",      "Textures/Equip/Sub/WS_BASE",
        "Textures/Equip/Helm/H_BASE",        "Textures/Equip/Armor/A_BASE",
        "Textures/Equip/Body/B_BASE",        "Textures/Equip/Wing/WING_BASE",
        "Textures/Equip/Muffler/MUFFL_BASE", "Textures/Equip/BackDeco/BD_EMPTY",
        "Textures/Equip/HeadTail/HT_EMPTY",
    };
    // The place in kBase is also the index in baseEquipTextures: W_BASE goes to 0, WS_BASE to 1,
    // HT_EMPTY to 8. Reordering the list changes which part gets which picture.
    for (std::size_t i = 0; i < kBase.size(); ++i)
        baseEquipTextures[i] = LoadTexture(kBase[i]);
    texture_helm_mail = LoadTexture("Textures/Equip/Helm/H_BASE_G_M");
    texture_armor_mail = LoadTexture("Textures/Equip/Armor/A_BASE_G_M");
    texture_body_mail = LoadTexture("Textures/Equip/Body/B_BASE_G_M");
    texture_helm_femail = LoadTexture("Textures/Equip/Helm/H_BASE_G_F");
    texture_armor_femail = LoadTexture("Textures/Equip/Armor/A_BASE_G_F");
    texture_body_femail = LoadTexture("Textures/Equip/Body/B_BASE_G_F");
}

const GameDataDisplay::TextureRef& GameDataDisplay::GetCostumeBase(E_SM_TextureType part,
                                                                   std::string_view sex) const {
    // Static because a reference is returned; a plain local would be gone when the call ends.
    static const TextureRef kNone;
    // Only the exact text "m" selects the male pictures; "M", "f" and an empty text all take the
    // femail fields.
    const bool male = sex == "m";
    switch (part) {
    case E_SM_TextureType::HELM:
        return male ? texture_helm_mail : texture_helm_femail;
    case E_SM_TextureType::ARMOR:
        return male ? texture_armor_mail : texture_armor_femail;
    case E_SM_TextureType::BODY:
        return male ? texture_body_mail : texture_body_femail;
    default:
        return kNone;
    }
}

// An item takes priority over the row passed in: the row is replaced by the lookup of the item's
// EquipId, even when that finds nothing. Pass a null item to choose by the row alone.
GameDataDisplay::TextureRef GameDataDisplay::GetBasicSubTex(const EquipData* item, const EquipDB* row) const {
    if (item) row = Data().GetEquipDB(item->EquipId);
    if (!row) return LoadTexture(kSubBase);
    switch (static_cast<GameType::E_EquipPairType>(row->pair_type)) {
    case GameType::E_EquipPairType::WAND:
        return LoadTexture("Textures/Equip/Sub/WS_2_3");
    case GameType::E_EquipPairType::LONG:
        return LoadTexture(row->weapon_type == 3 || row->weapon_type == 4 ? "Textures/Equip/Sub/WS_2_1"
                                                                          : kSubBase);
    default:
        return LoadTexture(kSubBase);
    }
}

// Joins folder, icon name and suffix: part 1 with suffix "_2" gives
// "Textures/Magic/icon_ar_sub_2". A part outside 0 to 3 adds no icon name, and LoadTexture then
// decides whether the remaining path is a picture.
GameDataDisplay::TextureRef GameDataDisplay::GetMagicTextureType(std::int32_t part,
                                                                 std::optional<std::string_view> suffix) {
    static constexpr std::array<std::string_view, 4> kIcons{"icon_ar_weapon", "icon_ar_sub", "icon_ar_helmet",
                                                            "icon_ar_armor"};
    std::string path = "Textures/Magic/";
    if (part >= 0 && part < static_cast<std::int32_t>(kIcons.size()))
        path += kIcons[static_cast<std::size_t>(part)];
    if (suffix) path += *suffix;
    return LoadTexture(path);
}

// Creates the effect under the parent, resets its local transform and then sets the drawing order
// on the finished object tree. Returns null for a null parent, a kind without a folder, a refused
// path or a missing template, so callers have to expect null.
engine::GameObject* GameDataDisplay::AttachCostumeEffect(engine::GameObject* parent,
                                                         GameType::E_EquipType kind,
                                                         std::string_view effectId, int sortingOrder) const {
    if (!parent) return nullptr;
    std::string_view folder;
    switch (kind) {
    case GameType::E_EquipType::ARMOR:
        folder = "Prefabs/EquipEffect/Armor/";
        break;
    case GameType::E_EquipType::HELM:
        folder = "Prefabs/EquipEffect/Helm/";
        break;
    case GameType::E_EquipType::WEAPON:
        folder = "Prefabs/EquipEffect/Weapon/";
        break;
    default:
        platform::Log::Error("AttachCostumeEffect: no effect folder for equip type " +
                             std::to_string(static_cast<std::int32_t>(kind)));
        return nullptr;
    }
    const std::string path = std::string(folder) + std::string(effectId);
    engine::GameObject* effect = nullptr;
    try {
        effect = engine::TemplateLibrary::Of(parent->GetEngine()).Instantiate(path, parent);
    } catch (const engine::ResourcePathError& refused) {
        platform::Log::Error(std::string("AttachCostumeEffect: ") + refused.what());
        return nullptr;
    }
    if (!effect) {
        // The costume table names an effect that has no template: a data error, shown without it.
        platform::Log::Error("AttachCostumeEffect: no effect template " + path);
        return nullptr;
    }
    effect->SetName(std::string(effectId));
    engine::Transform& transform = effect->GetTransform();
    // Position, scale and rotation are reset so the effect sits exactly on its parent, whatever
    // values the template carries.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalEulerAngles({0, 0, 0});
    SetOrderCostumeEffect(effect, sortingOrder);
    return effect;
}

// Sprites take the order directly, particle objects through their FlexibleParticleOrder, which
// also remembers it. A particle renderer without that component keeps its own order. All sprites
// end up with one shared value, so different orders set inside a template are overwritten.
void GameDataDisplay::SetOrderCostumeEffect(engine::GameObject* effect, int sortingOrder) {
    if (!effect) return;
    for (engine::SpriteRenderer* sprite : effect->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = sortingOrder;
    for (FlexibleParticleOrder* particles : effect->GetComponentsInChildren<FlexibleParticleOrder>(true))
        particles->SetOrder(sortingOrder);
}

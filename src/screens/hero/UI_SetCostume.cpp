/*
 * Dresses a displayed hero by changing the textures on a fixed set of materials, one for each body
 * part, and by passing effects and clips to the hero's player. ResetCostume rebuilds the whole
 * outfit from the current or the PVP page: an avatar wins over equipment in each slot, and the
 * wing is handled last. The row-based setters choose a texture setter by item type; those setters
 * load by folder and id or fall back to the base look. Effects, and most clips, are repeated on
 * the vehicle while one is equipped. The text "~" in a table field or setting means none.
 */
#include "screens/hero/UI_SetCostume.h"

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/GoodsTables.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/ConstShader.h"

#include <memory>

namespace {

using GameType::E_EquipType;
using GameType::E_SM_TextureType;

// The wing lies outside the run of slots up to ARMOR, so ResetCostume treats it separately. The
// same number is the item type of a wing avatar row.
constexpr std::int32_t kCostumeWingSlot = 10;

// Makes a new material on each call, so no two parts share one and a texture change stays on its
// part.
engine::MaterialPtr CostumeMaterial(const char* name) {
    return std::make_shared<engine::Material>(nullptr, name);
}

void CostumeTexture(const engine::MaterialPtr& material, const std::string& folder, const std::string& id) {
    if (material) material->SetMainTexture(GameDataDisplay::LoadTexture(folder + id));
}

void CostumeBase(const engine::MaterialPtr& material, E_SM_TextureType part) {
    // The part's enum value is the index into baseEquipTextures, so that table must have an entry
    // for every part passed here and follow the enum's order.
    if (material) material->SetMainTexture(GX::gd->baseEquipTextures[static_cast<std::size_t>(part)]);
}

const engine::Shader* CostumeShader(std::int32_t kind) {
    // Kind 1 picks unlitTint; every other value, 0 included, picks the additive shader.
    const ConstShader& shaders = ConstShader::Ins();
    return kind == 1 ? shaders.unlitTint : shaders.additiveVertex_addColor;
}

} // namespace

UI_SetCostume::UI_SetCostume()
    : mat_helm(CostumeMaterial("helm")), mat_sub(CostumeMaterial("sub")), mat_weapon(CostumeMaterial("weapon")),
      mat_armor(CostumeMaterial("armor")), mat_body(CostumeMaterial("hero_body")),
      mat_wing(CostumeMaterial("wing")), mat_muffler(CostumeMaterial("muffler")),
      mat_backDeco(CostumeMaterial("back_deco")), mat_headTail(CostumeMaterial("head_tail")) {}

void UI_SetCostume::OnDestroy() {
    // Gives up this object's references only. The texture setters test their material first, so a
    // later call skips the released ones.
    for (auto* material : {&mat_helm, &mat_sub, &mat_weapon, &mat_armor, &mat_body, &mat_wing, &mat_muffler,
                           &mat_backDeco, &mat_headTail})
        material->reset();
}

// Asked again at each use, since the player may mount or leave a vehicle between calls. Null means
// there is nothing to repeat the change on.
VehiclePlay* UI_SetCostume::Mirror() const {
    VehiclePlay* vehicle = cVehiclePlay.Get();
    return vehicle && GX::pd->IsEquipedVehicle() ? vehicle : nullptr;
}

void UI_SetCostume::AttachEffect(std::int32_t slot, const std::string& effectId) {
    if (HeroPlay* hero = cHeroPlay.Get()) hero->AttachCostumeEffect(slot, effectId);
    if (VehiclePlay* vehicle = Mirror()) vehicle->AttachCostumeEffect(slot, effectId);
}

void UI_SetCostume::RemoveEffect(std::int32_t slot) {
    if (HeroPlay* hero = cHeroPlay.Get()) hero->RemoveCostumeEffect(slot);
    if (VehiclePlay* vehicle = Mirror()) vehicle->RemoveCostumeEffect(slot);
}

void UI_SetCostume::PlayEquip(const std::string& equipId) {
    if (HeroPlay* hero = cHeroPlay.Get()) hero->Play(equipId);
    if (VehiclePlay* vehicle = Mirror()) vehicle->Play(equipId);
}

// ---- outfits -------------------------------------------------------------------------------

void UI_SetCostume::ResetCostume(bool isPvp) {
    const PersistData& pd = *GX::pd;
    // Walks the slots from 0 through ARMOR, so the enum must keep the weapon, sub, helm and armor
    // within that range.
    for (std::int32_t slot = 0; slot <= static_cast<std::int32_t>(E_EquipType::ARMOR); ++slot) {
        const auto avatar = isPvp ? pd.GetEquippedAvatar_pvp_page(slot) : pd.GetEquippedAvatar_current_page(slot);
        if (avatar) {
            SetCostume_avatar(*avatar, true);
            continue;
        }
        // Comes before SetCostume_equip because the weapon branch may attach the basic weapon's
        // effect, which a later removal would take off again.
        RemoveEffect(slot);
        const auto item = isPvp ? pd.GetEquippedEquip_pvp_page(slot) : pd.GetEquippedEquip_current_page(slot);
        // An empty slot passes null, which the weapon branch turns into the bare base look.
        SetCostume_equip(slot, item ? GX::gd->GetEquipDB(item->EquipId) : nullptr);
    }
    const auto wing = isPvp ? pd.GetEquippedAvatar_pvp_page(kCostumeWingSlot)
                            : pd.GetEquippedAvatar_current_page(kCostumeWingSlot);
    if (wing)
        SetCostume_avatar(*wing, false);
    else
        SetMainTexture_base_wing();
}

void UI_SetCostume::SetCostume_avatar(const AvatarData& avatar, bool customMotion) {
    // A shape id replaces the avatar's look with that of another avatar; an empty one means the
    // avatar shows its own.
    std::string shape = GX::pd->GetAvatarShapeId(avatar.AvatarId);
    SetCostume_avatar(shape.empty() ? avatar.AvatarId : shape, false, customMotion);
}

void UI_SetCostume::SetCostume_avatar(const std::string& avatarId, bool isPreview, bool customMotion) {
    const AvatarDB* row = GX::gd->GetAvatarDB(avatarId);
    if (!row) return;
    switch (row->item_type) {
    case 0: {
        SetMainTexture_weapon(row->res_id, row->effect_id);
        // The player's chosen idle clip, looked up by the weapon's pair type. It replaces the
        // avatar's own animation only if the caller allows custom motion and a clip is set;
        // isPreview matters only on the other path.
        const std::string custom = GX::pd->GetCurrentIdleClip(row->pair_type);
        HeroPlay* hero = cHeroPlay.Get();
        VehiclePlay* vehicle = Mirror();
        if (customMotion && custom != "~") {
            if (hero) hero->PlayClipName(custom, false);
            if (vehicle) vehicle->PlayClipName(custom, false);
        } else {
            if (hero) hero->PlayAvatar(avatarId, isPreview);
            if (vehicle) vehicle->PlayAvatar(avatarId, isPreview);
        }
        break;
    }
    // From here on the cases change textures and effects only; customMotion and isPreview are not
    // read.
    case 1:
        SetMainTexture_sub(row->res_id, row->muffler_id);
        break;
    case 2:
        SetMainTexture_helm(row->res_id, row->headtail_id, row->effect_id, false);
        break;
    case 3:
        SetMainTexture_armor(row->res_id, row->body_id, row->muffler_id, row->effect_id, false);
        break;
    case kCostumeWingSlot:
        SetMainTexture_wing(row->wing_id, row->wing_shader, row->backdeco_id, row->backdeco_shader);
        break;
    default:
        break;
    }
}

void UI_SetCostume::SetCostume_equip(std::int32_t slot, const EquipDB* row) {
    // Only the weapon branch uses the row. The sub, helm and armor of the worn equipment appear in
    // their base look whatever is equipped, so a worn helm changes nothing here.
    switch (static_cast<E_EquipType>(slot)) {
    case E_EquipType::WEAPON:
        // An equipped weapon shows the basic look of its weapon type, never its own texture.
        if (const EquipDB* basic = row ? GX::gd->GetBasicWeaponDB(*row) : nullptr) {
            SetMainTexture_weapon(basic->res_id, basic->effect_id);
            PlayEquip(basic->equip_id);
        } else {
            // Reached when the slot is empty and also when no basic weapon is found for the row.
            SetMainTexture_base_weapon();
            PlayEquip("W_BASE");
        }
        break;
    case E_EquipType::SUB:
        SetMainTexture_base_sub();
        break;
    case E_EquipType::HELM:
        SetMainTexture_base_helm();
        break;
    case E_EquipType::ARMOR:
        SetMainTexture_base_armor();
        break;
    default:
        break;
    }
}

void UI_SetCostume::SetCostume_equip(const EquipDB& row) {
    // Unlike the overload that takes a slot, this one shows the row's own textures for every part.
    // The slot comes from the row's item_type.
    switch (static_cast<E_EquipType>(row.item_type)) {
    case E_EquipType::WEAPON:
        SetMainTexture_weapon(row.res_id, row.effect_id);
        // Played on the model only: the resting clip and the vehicle stay as they are.
        if (HeroPlay* hero = cHeroPlay.Get())
            if (engine::BoneAnimator* model = hero->bone_animation.Get()) model->Play(row.idle_clip_name, true);
        break;
    case E_EquipType::SUB:
        SetMainTexture_sub(row.res_id, row.muffler_id);
        break;
    case E_EquipType::HELM:
        SetMainTexture_helm(row.res_id, row.headtail_id, row.effect_id, false);
        break;
    case E_EquipType::ARMOR:
        SetMainTexture_armor(row.res_id, row.body_id, row.muffler_id, row.effect_id, false);
        break;
    default:
        break;
    }
}

void UI_SetCostume::SetCostume_fake() {
    // Ids without a row are skipped, and a part that no id covers keeps its present texture. If
    // two ids have the same item type, the later one wins.
    for (const std::string& id : fakeEquipID)
        if (const EquipDB* row = GX::gd->GetEquipDB(id)) SetCostume_equip(*row);
    // The ids are looked up as equipment, which has no wing case, so the wing always returns to
    // its base.
    SetMainTexture_base_wing();
}

// ---- textures ------------------------------------------------------------------------------

void UI_SetCostume::SetMainTexture_weapon(const std::string& resId, const std::string& effectId) {
    CostumeTexture(mat_weapon, "Textures/Equip/Weapon/", resId);
    AttachEffect(static_cast<std::int32_t>(E_EquipType::WEAPON), effectId);
}

void UI_SetCostume::SetMainTexture_sub(const std::string& resId, const std::string& mufflerId) {
    // Loaded before any material is touched, so a missing picture switches both the sub and the
    // muffler to the base look instead of leaving a mix.
    const auto texture = GameDataDisplay::LoadTexture("Textures/Equip/Sub/" + resId);
    if (!texture) {
        SetMainTexture_base_sub();
        return;
    }
    if (mat_sub) mat_sub->SetMainTexture(texture);
    // The muffler is drawn from the sub's row; "~" gives the base muffler, which also clears one
    // left by an earlier sub.
    if (mufflerId != "~")
        CostumeTexture(mat_muffler, "Textures/Equip/Muffler/", mufflerId);
    else
        CostumeBase(mat_muffler, E_SM_TextureType::MUFFLER);
}

// Takes a texture that is already resolved. An empty one restores the base sub and muffler; a
// given one leaves the muffler as it was.
void UI_SetCostume::SetMainTexture_sub(const std::optional<std::string>& texture) {
    if (!texture) {
        SetMainTexture_base_sub();
        return;
    }
    if (mat_sub) mat_sub->SetMainTexture(texture);
}

void UI_SetCostume::SetMainTexture_helm(const std::string& resId, const std::string& headtailId,
                                        const std::string& effectId, bool isBase) {
    std::string effect = effectId;
    // For the base look the caller's effect id is replaced by "~", so the effect of a real helm is
    // not passed on with the base textures.
    if (isBase) {
        SetMainTexture_base_helm();
        effect = "~";
    } else {
        CostumeTexture(mat_helm, "Textures/Equip/Helm/", resId);
        CostumeTexture(mat_headTail, "Textures/Equip/HeadTail/", headtailId);
    }
    AttachEffect(static_cast<std::int32_t>(E_EquipType::HELM), effect);
}

void UI_SetCostume::SetMainTexture_armor(const std::string& resId, const std::string& bodyId,
                                         const std::string& /*mufflerId*/, const std::string& effectId,
                                         bool isBase) {
    std::string effect = effectId;
    if (isBase) {
        SetMainTexture_base_armor();
        effect = "~";
    } else {
        // Armor and body are two materials and must change together to match. The muffler belongs
        // to the sub setters, so mat_muffler is left alone.
        CostumeTexture(mat_armor, "Textures/Equip/Armor/", resId);
        CostumeTexture(mat_body, "Textures/Equip/Body/", bodyId);
    }
    AttachEffect(static_cast<std::int32_t>(E_EquipType::ARMOR), effect);
}

void UI_SetCostume::SetMainTexture_wing(const std::string& wingId, std::int32_t wingShader,
                                        const std::string& backdecoId, std::int32_t backdecoShader) {
    // Wing and back decoration are independent: each gets its own texture and its own shader kind
    // from the row.
    if (mat_wing) {
        mat_wing->SetMainTexture(GameDataDisplay::LoadTexture("Textures/Equip/Wing/" + wingId));
        mat_wing->SetShader(CostumeShader(wingShader));
    }
    if (mat_backDeco) {
        mat_backDeco->SetMainTexture(GameDataDisplay::LoadTexture("Textures/Equip/BackDeco/" + backdecoId));
        mat_backDeco->SetShader(CostumeShader(backdecoShader));
    }
}

void UI_SetCostume::SetMainTexture_base_weapon() {
    CostumeBase(mat_weapon, E_SM_TextureType::WEAPON);
}

void UI_SetCostume::SetMainTexture_base_sub() {
    // The current page's weapon decides, also while another outfit is shown.
    const auto weapon = GX::pd->GetEquippedEquip_current_page(static_cast<std::int32_t>(E_EquipType::WEAPON));
    // The base sub depends on the weapon; with none equipped, a null weapon is passed on.
    if (mat_sub) mat_sub->SetMainTexture(GX::gd->GetBasicSubTex(weapon.get(), nullptr));
    CostumeBase(mat_muffler, E_SM_TextureType::MUFFLER);
}

void UI_SetCostume::SetMainTexture_base_helm() {
    SetMainTexture_base_helm(GX::pd->herokingdom, GX::pd->heroSex);
}

void UI_SetCostume::SetMainTexture_base_helm(const std::string& /*kingdom*/, const std::string& sex) {
    // The base helm varies by sex alone; the head tail has one base texture for everybody.
    if (mat_helm) mat_helm->SetMainTexture(GX::gd->GetCostumeBase(E_SM_TextureType::HELM, GetHeroSex(sex)));
    CostumeBase(mat_headTail, E_SM_TextureType::HEADTAIL);
}

void UI_SetCostume::SetMainTexture_base_armor() {
    SetMainTexture_base_armor(GX::pd->herokingdom, GX::pd->heroSex);
}

void UI_SetCostume::SetMainTexture_base_armor(const std::string& /*kingdom*/, const std::string& sex) {
    // Converted once so that armor and body are looked up for the same sex.
    const std::string shown = GetHeroSex(sex);
    if (mat_armor) mat_armor->SetMainTexture(GX::gd->GetCostumeBase(E_SM_TextureType::ARMOR, shown));
    if (mat_body) mat_body->SetMainTexture(GX::gd->GetCostumeBase(E_SM_TextureType::BODY, shown));
}

void UI_SetCostume::SetMainTexture_base_wing() {
    CostumeBase(mat_wing, E_SM_TextureType::WING);
    CostumeBase(mat_backDeco, E_SM_TextureType::BACKDECO);
}

// Strips the figure to its base look for the given sex, which need not be the player's own.
void UI_SetCostume::SetMainTexture_base_all(const std::string& kingdom, const std::string& sex) {
    SetMainTexture_base_weapon();
    SetMainTexture_base_sub();
    SetMainTexture_base_helm(kingdom, sex);
    SetMainTexture_base_armor(kingdom, sex);
    SetMainTexture_base_wing();
    HeroPlay* hero = cHeroPlay.Get();
    // These are the slots whose texture setters attach an effect; the sub and the wing attach
    // none.
    for (const E_EquipType slot : {E_EquipType::WEAPON, E_EquipType::HELM, E_EquipType::ARMOR}) {
        if (hero) hero->RemoveCostumeEffect(static_cast<std::int32_t>(slot));
        if (VehiclePlay* vehicle = Mirror()) vehicle->RemoveCostumeEffect(static_cast<std::int32_t>(slot));
    }
    if (VehiclePlay* vehicle = Mirror()) vehicle->Play(std::string("W_BASE"));
    if (hero) hero->Play(std::string("W_BASE"));
}

void UI_SetCostume::ResetUnitColor() {
    // The shader property's id, read once for all materials. Zero in every channel means no colour
    // is added.
    const int addColor = ConstShader::Ins()._AddColor;
    for (const auto* material :
         {&mat_armor, &mat_headTail, &mat_helm, &mat_body, &mat_muffler, &mat_sub, &mat_weapon, &mat_backDeco})
        if (*material) (*material)->SetColor(addColor, engine::Color{0, 0, 0, 0});
}

std::string UI_SetCostume::GetHeroSex(const std::string& sex) {
    // An unset sex counts as "m", while any other value, such as "f", is returned unchanged.
    return sex == "~" ? std::string("m") : sex;
}

std::int32_t UI_SetCostume::GetKingdomIndex(const std::string& kingdom) {
    // Both an unset kingdom and one without a name row give 0, so a caller cannot tell them from a
    // row whose ui_index is 0.
    if (kingdom == "~") return 0;
    const ConvertNameDB* row = GX::gd->dicConvertNameDB.Find(kingdom);
    return row ? row->ui_index : 0;
}

void UI_SetCostume::SetCostume_otherAvatar(const std::string& id) {
    // Shows the avatar exactly as given: no shape id and no custom idle clip of the player are
    // applied. The clip plays on the hero alone, though weapon, helm and armor effects still reach
    // an equipped vehicle through AttachEffect.
    const AvatarDB* row = GX::gd->GetAvatarDB(id);
    if (!row) return;
    switch (row->item_type) {
    case 0:
        SetMainTexture_weapon(row->res_id, row->effect_id);
        if (auto* play = cHeroPlay.Get()) play->PlayAvatar(id, false);
        break;
    case 1: SetMainTexture_sub(row->res_id, row->muffler_id); break;
    case 2: SetMainTexture_helm(row->res_id, row->headtail_id, row->effect_id, false); break;
    case 3: SetMainTexture_armor(row->res_id, row->body_id, row->muffler_id, row->effect_id, false); break;
    // The same item type as kCostumeWingSlot; the two must stay equal.
    case 10: SetMainTexture_wing(row->wing_id, row->wing_shader, row->backdeco_id, row->backdeco_shader); break;
    default: break;
    }
}

// How the hero is equipped and dressed from the current loadout page: the weapon,
// shield and shoe templates with their clips and fallbacks, the body-part textures,
// the costume effects, the knock resistance and the additive tint.

#include "battle/HeroServices.h"
#include "battle/HeroUnit.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/template/TemplateLibrary.h"
#include "rules/RuleTypes.h"
#include "skills/EquipComponents.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
using GameType::E_EquipType;
using GameType::E_SM_TextureType;
using TextureRef = GameDataDisplay::TextureRef;

constexpr const char* kWeaponBase = "Prefabs/Equip/Weapon/W_BASE/W_BASE";
constexpr const char* kShieldBase = "Prefabs/Equip/Shield/WS_BASE/WS_BASE";
constexpr const char* kShoesBase = "Prefabs/Equip/Shoes/S_BASE/S_BASE";
constexpr const char* kAddColor = "_AddColor";

std::int32_t EquipSlot(E_EquipType type) {
    return static_cast<std::int32_t>(type);
}

/// "folder/id/id" below the resources.
std::string TemplatePath(std::string_view folder, std::string_view id) {
    std::string path(folder);
    path.append(id).append("/").append(id);
    return path;
}

engine::GameObject* LoadTemplate(engine::Engine& engine, const std::string& path) {
    return engine::TemplateLibrary::Of(engine).Load(path);
}

const EquipDB* EquippedRow(E_EquipType type) {
    const std::shared_ptr<EquipData> item = GX::pd->GetEquippedEquip_current_page(EquipSlot(type));
    return item ? GX::gd->GetEquipDB(item->EquipId) : nullptr;
}

std::string EquippedId(E_EquipType type) {
    const std::shared_ptr<EquipData> item = GX::pd->GetEquippedEquip_current_page(EquipSlot(type));
    return item ? item->EquipId : std::string();
}

/// The costume row of a slot: of the look transferred onto the costume when it has one.
const AvatarDB* CostumeRow(E_EquipType type) {
    const std::shared_ptr<AvatarData> costume = GX::pd->GetEquippedAvatar_current_page(EquipSlot(type));
    if (!costume) return nullptr;
    const std::string shape = GX::pd->GetAvatarShapeId(costume->AvatarId);
    return GX::gd->GetAvatarDB(shape.empty() ? costume->AvatarId : shape);
}

TextureRef Texture(std::string_view folder, std::string_view id) {
    return GameDataDisplay::LoadTexture(std::string(folder) + std::string(id));
}

const TextureRef& Base(E_SM_TextureType part) {
    return GX::gd->baseEquipTextures[static_cast<std::size_t>(part)];
}

/// A texture that is not none becomes the material's main texture; none leaves it.
void SetIfFound(engine::Material* material, const TextureRef& texture) {
    if (material && texture) material->SetMainTexture(texture);
}

const engine::Shader& WingShader(std::int32_t flag) {
    return engine::Shader::Register(flag == 1 ? "Custom/UnlitTint" : "Custom/AdditiveVertex_AddColor");
}
} // namespace

void HeroUnit::LoadEquip() {
    curAttackIdx = 0;
    LoadTemplateWeaponAndSetWeaponType();
    GameData& gd = GX::gd;

    // Weapon.
    if (const AvatarDB* costume = CostumeRow(E_EquipType::WEAPON)) {
        SetIfFound(mat_weapon, Texture("Textures/Equip/Weapon/", costume->res_id));
        if (costume->effect_id != "~")
            gd.AttachCostumeEffect(t_bone_weapon.Get(), E_EquipType::WEAPON, costume->effect_id, 0);
    } else if (const EquipDB* item = EquippedRow(E_EquipType::WEAPON)) {
        const EquipDB* basic = gd.GetBasicWeaponDB(*item);
        SetIfFound(mat_weapon, basic ? Texture("Textures/Equip/Weapon/", basic->res_id) : TextureRef{});
    } else {
        SetIfFound(mat_weapon, Base(E_SM_TextureType::WEAPON));
    }

    LoadTemplateShieldAndSetShield();

    // Sub-weapon and muffler.
    if (const AvatarDB* costume = CostumeRow(E_EquipType::SUB)) {
        SetIfFound(mat_sub, Texture("Textures/Equip/Sub/", costume->res_id));
        SetIfFound(mat_muffler, costume->muffler_id != "~"
                                    ? Texture("Textures/Equip/Muffler/", costume->muffler_id)
                                    : Base(E_SM_TextureType::MUFFLER));
    } else {
        const bool equippedSub = GX::pd->GetEquippedEquip_current_page(EquipSlot(E_EquipType::SUB)) != nullptr;
        SetIfFound(mat_sub, equippedSub ? gd.GetBasicSubTex(nullptr, EquippedRow(E_EquipType::WEAPON))
                                        : Base(E_SM_TextureType::SUB));
        SetIfFound(mat_muffler, Base(E_SM_TextureType::MUFFLER));
    }

    // Helm, head tail and eyes.
    const std::string& sex = GX::pd->heroSex;
    bool dyingEye = false;
    if (const AvatarDB* costume = CostumeRow(E_EquipType::HELM)) {
        SetIfFound(mat_helm, Texture("Textures/Equip/Helm/", costume->res_id));
        SetIfFound(mat_headTail, Texture("Textures/Equip/HeadTail/", costume->headtail_id));
        dyingEye = costume->dying_eye == 1;
        if (costume->effect_id != "~")
            gd.AttachCostumeEffect(t_bone_helm.Get(), E_EquipType::HELM, costume->effect_id, 0);
    } else {
        SetIfFound(mat_helm, gd.GetCostumeBase(E_SM_TextureType::HELM, sex));
        SetIfFound(mat_headTail, Base(E_SM_TextureType::HEADTAIL));
    }
    if (mat_eye)
        mat_eye->SetMainTexture(GameDataDisplay::LoadTexture(dyingEye ? "Textures/Equip/Eye/eye"
                                                                      : "Textures/Equip/Eye/eye_empty"));

    // Armour and body.
    if (const AvatarDB* costume = CostumeRow(E_EquipType::ARMOR)) {
        SetIfFound(mat_armor, Texture("Textures/Equip/Armor/", costume->res_id));
        SetIfFound(mat_body, Texture("Textures/Equip/Body/", costume->body_id));
        if (costume->effect_id != "~")
            gd.AttachCostumeEffect(t_bone_armor.Get(), E_EquipType::ARMOR, costume->effect_id, 0);
    } else {
        SetIfFound(mat_armor, gd.GetCostumeBase(E_SM_TextureType::ARMOR, sex));
        SetIfFound(mat_body, gd.GetCostumeBase(E_SM_TextureType::BODY, sex));
    }

    // Wing and back decoration.
    if (const AvatarDB* costume = CostumeRow(E_EquipType::WING)) {
        if (mat_wing) {
            mat_wing->SetMainTexture(Texture("Textures/Equip/Wing/", costume->wing_id));
            mat_wing->SetShader(&WingShader(costume->wing_shader));
        }
        if (mat_backDeco) {
            mat_backDeco->SetMainTexture(Texture("Textures/Equip/BackDeco/", costume->backdeco_id));
            mat_backDeco->SetShader(&WingShader(costume->backdeco_shader));
        }
    } else {
        if (mat_wing) mat_wing->SetMainTexture(Base(E_SM_TextureType::WING));
        if (mat_backDeco) mat_backDeco->SetMainTexture(Base(E_SM_TextureType::BACKDECO));
    }

    LoadTemplateDashShotAndSetDash();
    SetResistKnocked();
}

// ---- weapon --------------------------------------------------------------------------------

void HeroUnit::LoadTemplateWeaponAndSetWeaponType() {
    LoadTemplateWeaponAndSetWeaponType(EquippedId(E_EquipType::WEAPON), true);
    SetClipNameFromTemplateWeapon(template_weapon.Get(), GX::pd->GetCurrentMoveClip(),
                                  GX::pd->GetCurrentIdleClip());
}

void HeroUnit::LoadTemplateWeaponAndSetWeaponType(const std::string& weapon_equip_id, bool bBackstepExist) {
    UIManager* hud = Hud();
    if (weapon_equip_id.empty()) {
        template_weapon = LoadTemplate(GetEngine(), kWeaponBase);
        if (bBackstepExist) {
            if (hud) hud->backstepMaxCount = 2;
            isEquipedShield = true;
        }
        return;
    }
    template_weapon = LoadTemplate(GetEngine(), TemplatePath("Prefabs/Equip/Weapon/", weapon_equip_id));
    const EquipDB* row = GX::gd->GetEquipDB(weapon_equip_id);
    if (!row) return;
    isEquipedShield = row->pair_type == static_cast<std::int32_t>(GameType::E_EquipPairType::NEAR);
    if (!bBackstepExist) return;
    const std::int32_t heroClass = GX::pd->selectClassType;
    isLongTypeWeapon = heroClass == 2 || heroClass == 3;
    if (hud) hud->backstepMaxCount = isLongTypeWeapon ? 1 : 2;
}

void HeroUnit::SetClipNameFromTemplateWeapon(engine::GameObject* weaponTemplate,
                                             const std::string& customClipMove,
                                             const std::string& customClipIdle) {
    const EquipWeapon* weapon = weaponTemplate ? weaponTemplate->GetComponent<EquipWeapon>() : nullptr;
    if (!weapon) return;
    auto custom = [](const std::string& clip) { return !clip.empty() && clip != "~"; };
    clip_name_move = custom(customClipMove) ? customClipMove : std::string(ClipName(weapon->clip_name_move));
    clip_name_idle = custom(customClipIdle) ? customClipIdle : std::string(ClipName(weapon->clip_name_idle));
    clip_name_guard = ClipName(weapon->clip_name_guard);
    clip_name_fall = ClipName(weapon->clip_name_fall);
    clip_name_back = ClipName(weapon->clip_name_back);
}

// ---- shield --------------------------------------------------------------------------------

void HeroUnit::LoadTemplateShieldAndSetShield() {
    LoadTemplateShieldAndSetShield(EquippedId(E_EquipType::SUB));
    SetShieldAndShieldMainTexture(template_shield.Get());
}

void HeroUnit::LoadTemplateShieldAndSetShield(const std::string& sub_equip_id) {
    if (sub_equip_id.empty()) {
        template_shield = isEquipedShield ? LoadTemplate(GetEngine(), kShieldBase) : nullptr;
        return;
    }
    template_shield = LoadTemplate(GetEngine(), TemplatePath("Prefabs/Equip/Shield/", sub_equip_id));
    const EquipDB* row = GX::gd->GetEquipDB(sub_equip_id);
    if (!row) return;
    if (row->pair_type == static_cast<std::int32_t>(GameType::E_EquipPairType::NEAR) || template_shield) {
        isEquipedShield = true;
        blockDamageRate = row->block_damage_rate;
    } else {
        isEquipedShield = false;
    }
}

void HeroUnit::SetShieldAndShieldMainTexture(engine::GameObject* shieldTemplate) {
    const EquipShield* shield = shieldTemplate ? shieldTemplate->GetComponent<EquipShield>() : nullptr;
    if (!shield) return;
    clip_name_shield = ClipName(shield->clip_name_shield);
    clip_name_shield_attack = ClipName(shield->clip_name_attack);
    shield_moveSpeed = shield->moveSpeed;
    snd_block = shield->snd_block;
    SetIfFound(mat_shield, Texture("Textures/Equip/Shield/", ClipName(shield->res_texture_name)));
}

// ---- dash ----------------------------------------------------------------------------------

void HeroUnit::LoadTemplateDashShotAndSetDash() {
    float cool = 5.0f;
    engine::GameObject* dash = nullptr;
    if (const EquipDB* row = EquippedRow(E_EquipType::SHOES)) {
        dash = LoadTemplate(GetEngine(), TemplatePath("Prefabs/Equip/Shoes/", row->prefab_id));
        cool = row->dash_cooltime;
    }
    if (!dash) dash = LoadTemplate(GetEngine(), kShoesBase);
    template_dash_shot = dash;
    // No lower bound: the stat option may bring the cool-down to 0 or below.
    cool -=
        GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::DASH_COOLTIME_BASE_POINT)];
    dashCoolTime = cool;
    if (const EquipDash* kind = dash ? dash->GetComponent<EquipDash>() : nullptr) {
        clip_name_dash = ClipName(kind->clip_name);
        dashCollsionType = kind->collisionType;
    }
}

void HeroUnit::SetResistKnocked() {
    const float immune =
        GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::KNOCK_IMMUNE)];
    resistKnocked = immune == 1.0f;
    if (resistKnocked)
        if (UIManager* hud = Hud()) hud->SetUIBuffSlot(3, 400, "knock_immune", 0);
}

// ---- look ----------------------------------------------------------------------------------

void HeroUnit::LoadBoneMaterial() {
    HeroMaterials& library = HeroMaterials::Of(GetEngine());
    const std::pair<engine::Material * HeroUnit::*, const char*> materials[] = {
        {&HeroUnit::mat_weapon, "weapon"},
        {&HeroUnit::mat_sub, "sub"},
        {&HeroUnit::mat_helm, "helm"},
        {&HeroUnit::mat_armor, "armor"},
        {&HeroUnit::mat_body, "hero_body"},
        {&HeroUnit::mat_wing, "wing"},
        {&HeroUnit::mat_muffler, "muffler"},
        {&HeroUnit::mat_shield, "guard"},
        {&HeroUnit::mat_eye, "eye"},
        {&HeroUnit::mat_headTail, "head_tail"},
        {&HeroUnit::mat_backDeco, "back_deco"},
    };
    for (const auto& [field, name] : materials)
        this->*field = &library.Get(std::string("Prefabs/Unit/Hero/MatOrg/") + name);
}

void HeroUnit::SetDefaultColor() {
    if (!mat_armor) LoadBoneMaterial();
    unitColorTime = 0.0f;
    currUnitColorTime = -0.1f;
    SetUnitColor(engine::Color{0, 0, 0, 0});
}

void HeroUnit::SetUnitColor(engine::Color effectColor, float time) {
    if (time <= 0.0f) return;
    unitColorTime = time;
    currUnitColorTime = 0.0f;
    SetUnitColor(engine::Color{effectColor.r, effectColor.g, effectColor.b, 0.0f});
}

void HeroUnit::SetUnitColor(engine::Color effectColor) {
    for (engine::Material* material :
         {mat_armor, mat_headTail, mat_helm, mat_body, mat_muffler, mat_sub, mat_weapon, mat_backDeco})
        if (material) material->SetColor(kAddColor, effectColor);
}

void HeroUnit::SetClipName() {
    if (shot_normalAttackList.empty()) return;
    CShotData& first = *shot_normalAttackList.front();
    if (GX::pd->GetEquippedAvatar_current_page(EquipSlot(E_EquipType::WEAPON))) {
        const AvatarDB* row = CostumeRow(E_EquipType::WEAPON);
        if (!row) return;
        if (row->clip_name != "~") first.clip_name = row->clip_name;
        if (row->idle_clip_name != "~") clip_name_idle = row->idle_clip_name;
        return;
    }
    if (const EquipDB* row = EquippedRow(E_EquipType::WEAPON); row && row->clip_name != "~") {
        first.clip_name = row->clip_name;
        clip_name_idle = row->idle_clip_name;
    }
}

// How the hero is equipped and dressed from the current loadout page: the weapon,
// shield and shoe templates with their clips and fallbacks, the body-part textures,
// the costume effects, the knock resistance and the additive tint.

#include "battle/HeroServices.h"
#include "battle/HeroUnit.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "engine/GameObject.h"
#include "engine/template/TemplateLibrary.h"
#include "rules/RuleTypes.h"
#include "skills/EquipComponents.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "skills/CShotData.h"
#include "battle/UIManager.h"

namespace {
using GameType::E_EquipType;
using GameType::E_SM_TextureType;
using TextureRef = GameDataDisplay::TextureRef;

// W_BASE stands in for an empty weapon slot, WS_BASE for an empty sub slot while isEquipedShield
// is set, and S_BASE for missing shoes or a shoe prefab that does not load.
constexpr const char* kWeaponBase = "Prefabs/Equip/Weapon/W_BASE/W_BASE";
constexpr const char* kShieldBase = "Prefabs/Equip/Shield/WS_BASE/WS_BASE";
constexpr const char* kShoesBase = "Prefabs/Equip/Shoes/S_BASE/S_BASE";
// Shader property that SetUnitColor writes on the body materials.
constexpr const char* kAddColor = "_AddColor";

std::int32_t EquipSlot(E_EquipType type) {
    return static_cast<std::int32_t>(type);
}

/// "folder/id/id" below the resources.
std::string TemplatePath(std::string_view folder, std::string_view id) {
    // The folder must end with a slash: "Prefabs/Equip/Weapon/" and "abc" give
    // "Prefabs/Equip/Weapon/abc/abc".
    std::string path(folder);
    path.append(id).append("/").append(id);
    return path;
}

engine::GameObject* LoadTemplate(engine::Engine& engine, const std::string& path) {
    return engine::TemplateLibrary::Of(engine).Load(path);
}

// Null means either an empty slot or an item whose id has no row; callers cannot tell the two
// apart.
const EquipDB* EquippedRow(E_EquipType type) {
    const std::shared_ptr<EquipData> item = GX::pd->GetEquippedEquip_current_page(EquipSlot(type));
    return item ? GX::gd->GetEquipDB(item->EquipId) : nullptr;
}

// An empty slot gives an empty string, which the weapon and shield loaders take as the request for
// their base template.
std::string EquippedId(E_EquipType type) {
    const std::shared_ptr<EquipData> item = GX::pd->GetEquippedEquip_current_page(EquipSlot(type));
    return item ? item->EquipId : std::string();
}

/// The costume row of a slot: of the look transferred onto the costume when it has one.
const AvatarDB* CostumeRow(E_EquipType type) {
    const std::shared_ptr<AvatarData> costume = GX::pd->GetEquippedAvatar_current_page(EquipSlot(type));
    if (!costume) return nullptr;
    return HeroUnit::GetAvatarDBDependingOnAvatarShapeId(costume->AvatarId);
}

// Joins the parts without a separator, so the folder must bring its own trailing slash.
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

// Flag 1 selects the tint shader and any other value the additive one.
const engine::Shader& WingShader(std::int32_t flag) {
    return engine::Shader::Register(flag == 1 ? "Custom/UnlitTint" : "Custom/AdditiveVertex_AddColor");
}
} // namespace

// The order matters. The weapon loader sets isEquipedShield, and the shield loader reads it to
// decide whether an empty sub slot still shows the base shield. The attack index goes back to 0 so
// that the combo starts over with the new equipment.
void HeroUnit::LoadEquip() {
    curAttackIdx = 0;
    LoadTemplateWeaponAndSetWeaponType();
    SetWeaponMainTexture();
    LoadTemplateShieldAndSetShield();
    SetSubMainTexture();
    SetHelmMainTexture();
    SetArmorMainTexture();
    SetWingMainTexture();
    LoadTemplateDashShotAndSetDash();
    SetResistKnocked();
}

// ---- textures ------------------------------------------------------------------------------

const AvatarDB* HeroUnit::GetAvatarDBDependingOnAvatarShapeId(const std::string& avatar_id) {
    // An empty shape id means no look was transferred, so the costume's own row is used.
    const std::string shape = GX::pd->GetAvatarShapeId(avatar_id);
    return GX::gd->GetAvatarDB(shape.empty() ? avatar_id : shape);
}

void HeroUnit::SetWeaponMainTexture() {
    SetWeaponMainTexture(CostumeRow(E_EquipType::WEAPON), EquippedRow(E_EquipType::WEAPON));
}

// A costume wins over the equipped weapon, and the weapon over the base texture. A weapon without
// a basic row leaves the texture at none, and SetIfFound then keeps what the material already
// shows.
void HeroUnit::SetWeaponMainTexture(const AvatarDB* avatarDB, const EquipDB* equipDB) {
    GameData& gd = GX::gd;
    TextureRef texture;
    if (avatarDB) {
        texture = Texture("Textures/Equip/Weapon/", avatarDB->res_id);
        // "~" is the tables' mark for no value, here for a costume without an effect.
        if (avatarDB->effect_id != "~")
            gd.AttachCostumeEffect(t_bone_weapon.Get(), E_EquipType::WEAPON, avatarDB->effect_id, 0);
    } else if (equipDB) {
        if (const EquipDB* basic = gd.GetBasicWeaponDB(*equipDB))
            texture = Texture("Textures/Equip/Weapon/", basic->res_id);
    } else {
        texture = Base(E_SM_TextureType::WEAPON);
    }
    SetIfFound(mat_weapon, texture);
}

// The weapon's row is passed along because the basic sub texture is chosen by the weapon when no
// costume covers the slot.
void HeroUnit::SetSubMainTexture() {
    const bool equippedSub = GX::pd->GetEquippedEquip_current_page(EquipSlot(E_EquipType::SUB)) != nullptr;
    SetSubMainTexture(CostumeRow(E_EquipType::SUB), equippedSub, EquippedRow(E_EquipType::WEAPON));
}

void HeroUnit::SetSubMainTexture(const AvatarDB* avatarDB, bool bEquippedSub, const EquipDB* weaponEquipDB) {
    if (avatarDB) {
        SetIfFound(mat_sub, Texture("Textures/Equip/Sub/", avatarDB->res_id));
        // A costume without a muffler puts the base muffler back, so the muffler of an earlier
        // costume does not stay on the shared material.
        SetIfFound(mat_muffler, avatarDB->muffler_id != "~"
                                    ? Texture("Textures/Equip/Muffler/", avatarDB->muffler_id)
                                    : Base(E_SM_TextureType::MUFFLER));
        return;
    }
    SetIfFound(mat_sub, GetSubBasicTexture(bEquippedSub, weaponEquipDB));
    SetIfFound(mat_muffler, Base(E_SM_TextureType::MUFFLER));
}

// An equipped sub item takes its texture from the weapon's row; an empty slot takes the base one.
std::optional<std::string> HeroUnit::GetSubBasicTexture(bool bEquippedSub, const EquipDB* weaponEquipDB) {
    return bEquippedSub ? GX::gd->GetBasicSubTex(nullptr, weaponEquipDB) : Base(E_SM_TextureType::SUB);
}

void HeroUnit::SetHelmMainTexture() {
    SetHelmMainTexture(CostumeRow(E_EquipType::HELM), GX::pd->heroSex);
}

// The sex matters only without a costume, for the base helm. The eye material is set on both
// paths, so taking off a costume with the dying eye also brings back the empty eye.
void HeroUnit::SetHelmMainTexture(const AvatarDB* avatarDB, const std::string& hero_sex) {
    GameData& gd = GX::gd;
    bool dyingEye = false;
    if (avatarDB) {
        SetIfFound(mat_helm, Texture("Textures/Equip/Helm/", avatarDB->res_id));
        SetIfFound(mat_headTail, Texture("Textures/Equip/HeadTail/", avatarDB->headtail_id));
        dyingEye = avatarDB->dying_eye == 1;
        if (avatarDB->effect_id != "~")
            gd.AttachCostumeEffect(t_bone_helm.Get(), E_EquipType::HELM, avatarDB->effect_id, 0);
    } else {
        SetIfFound(mat_helm, gd.GetCostumeBase(E_SM_TextureType::HELM, hero_sex));
        SetIfFound(mat_headTail, Base(E_SM_TextureType::HEADTAIL));
    }
    SetMaterialEye(dyingEye);
}

void HeroUnit::SetMaterialEye(bool isDyingEye) {
    if (mat_eye)
        mat_eye->SetMainTexture(GameDataDisplay::LoadTexture(isDyingEye ? "Textures/Equip/Eye/eye"
                                                                        : "Textures/Equip/Eye/eye_empty"));
}

void HeroUnit::SetArmorMainTexture() {
    SetArmorMainTexture(CostumeRow(E_EquipType::ARMOR), GX::pd->heroSex);
}

// A costume supplies both the armor and the body texture. Without one, both come from the base set
// for the hero's sex.
void HeroUnit::SetArmorMainTexture(const AvatarDB* avatarDB, const std::string& hero_sex) {
    GameData& gd = GX::gd;
    if (avatarDB) {
        SetIfFound(mat_armor, Texture("Textures/Equip/Armor/", avatarDB->res_id));
        SetIfFound(mat_body, Texture("Textures/Equip/Body/", avatarDB->body_id));
        if (avatarDB->effect_id != "~")
            gd.AttachCostumeEffect(t_bone_armor.Get(), E_EquipType::ARMOR, avatarDB->effect_id, 0);
        return;
    }
    SetIfFound(mat_armor, gd.GetCostumeBase(E_SM_TextureType::ARMOR, hero_sex));
    SetIfFound(mat_body, gd.GetCostumeBase(E_SM_TextureType::BODY, hero_sex));
}

void HeroUnit::SetWingMainTexture() {
    SetWingMainTexture(CostumeRow(E_EquipType::WING));
}

void HeroUnit::SetWingMainTexture(const AvatarDB* avatarDB) {
    if (!avatarDB) {
        // Written directly instead of through SetIfFound, so the base value replaces the last wing
        // even when it is none.
        if (mat_wing) mat_wing->SetMainTexture(Base(E_SM_TextureType::WING));
        if (mat_backDeco) mat_backDeco->SetMainTexture(Base(E_SM_TextureType::BACKDECO));
        return;
    }
    if (mat_wing) {
        mat_wing->SetMainTexture(Texture("Textures/Equip/Wing/", avatarDB->wing_id));
        // Wing and back decoration have separate shader flags in the row, so one can be tinted
        // while the other is additive.
        mat_wing->SetShader(&WingShader(avatarDB->wing_shader));
    }
    if (mat_backDeco) {
        mat_backDeco->SetMainTexture(Texture("Textures/Equip/BackDeco/", avatarDB->backdeco_id));
        mat_backDeco->SetShader(&WingShader(avatarDB->backdeco_shader));
    }
}

// ---- weapon --------------------------------------------------------------------------------

void HeroUnit::LoadTemplateWeaponAndSetWeaponType() {
    // The clip names are read from template_weapon, so the template must be loaded first.
    LoadTemplateWeaponAndSetWeaponType(EquippedId(E_EquipType::WEAPON), true);
    SetClipNameFromTemplateWeapon(template_weapon.Get(), GX::pd->GetCurrentMoveClip(),
                                  GX::pd->GetCurrentIdleClip());
}

// With bBackstepExist false, the backstep count and isLongTypeWeapon stay untouched; the shield
// flag still follows the row of a named weapon. An empty id loads the base weapon, which counts as
// carrying a shield when the flag is true.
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
    // An id without a row keeps the flags of the previous weapon, although the template has
    // already been replaced.
    if (!row) return;
    // Only weapons of the NEAR pair type leave room for a shield. LoadTemplateShieldAndSetShield
    // may overrule this when a sub item is equipped.
    isEquipedShield = row->pair_type == static_cast<std::int32_t>(GameType::E_EquipPairType::NEAR);
    if (!bBackstepExist) return;
    const std::int32_t heroClass = GX::pd->selectClassType;
    // Range follows the hero's class, not the weapon's row: classes 2 and 3 are long range and get
    // one backstep, the others two.
    isLongTypeWeapon = heroClass == 2 || heroClass == 3;
    if (hud) hud->backstepMaxCount = isLongTypeWeapon ? 1 : 2;
}

// A custom move or idle clip replaces the template's unless it is empty or "~". Guard, fall and
// back clips have no custom form. A template without EquipWeapon leaves the current names as they
// are.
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
    // Runs after the weapon has been loaded, since the overload reads isEquipedShield for an empty
    // slot. The second call then reads the template that the first one stored.
    LoadTemplateShieldAndSetShield(EquippedId(E_EquipType::SUB));
    SetShieldAndShieldMainTexture(template_shield.Get());
}

void HeroUnit::LoadTemplateShieldAndSetShield(const std::string& sub_equip_id) {
    if (sub_equip_id.empty()) {
        // Without a sub item the weapon decides: the base shield when isEquipedShield is set,
        // otherwise none.
        template_shield = isEquipedShield ? LoadTemplate(GetEngine(), kShieldBase) : nullptr;
        return;
    }
    template_shield = LoadTemplate(GetEngine(), TemplatePath("Prefabs/Equip/Shield/", sub_equip_id));
    const EquipDB* row = GX::gd->GetEquipDB(sub_equip_id);
    if (!row) return;
    // Either the pair type or a loaded shield prefab is enough to count as a shield. The block
    // rate is written in this branch alone, so in the other one it keeps its old value.
    if (row->pair_type == static_cast<std::int32_t>(GameType::E_EquipPairType::NEAR) || template_shield) {
        isEquipedShield = true;
        blockDamageRate = row->block_damage_rate;
    } else {
        isEquipedShield = false;
    }
}

// A null template returns early and keeps the clips, speed and block sound of the last shield.
// Read them together with isEquipedShield.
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
    LoadTemplateDashShotAndSetDash(EquippedRow(E_EquipType::SHOES), true);
}

// The cool-down starts at 5, or at the shoes' own value, and the stat option is subtracted when
// asked for: shoes with 4 and an option of 1.5 give 2.5. The template and the cool-down are chosen
// separately.
void HeroUnit::LoadTemplateDashShotAndSetDash(const EquipDB* equipDB, bool bWith_array_stat_option) {
    float cool = 5.0f;
    engine::GameObject* dash = nullptr;
    if (equipDB) {
        dash = LoadTemplate(GetEngine(), TemplatePath("Prefabs/Equip/Shoes/", equipDB->prefab_id));
        cool = equipDB->dash_cooltime;
    }
    // Shoes whose prefab does not load still dash with the base template, but keep the cool-down
    // from their row.
    if (!dash) dash = LoadTemplate(GetEngine(), kShoesBase);
    template_dash_shot = dash;
    // No lower bound: the stat option may bring the cool-down to 0 or below.
    if (bWith_array_stat_option)
        cool -= GX::gd->array_stat_option[static_cast<std::size_t>(
            GameType::E_StatOption::DASH_COOLTIME_BASE_POINT)];
    dashCoolTime = cool;
    if (const EquipDash* kind = dash ? dash->GetComponent<EquipDash>() : nullptr) {
        clip_name_dash = ClipName(kind->clip_name);
        dashCollsionType = kind->collisionType;
    }
}

void HeroUnit::SetResistKnocked() {
    const float immune =
        GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::KNOCK_IMMUNE)];
    // The option works as a switch: exactly 1 turns the resistance on, and other values, larger
    // ones included, leave it off.
    resistKnocked = immune == 1.0f;
    if (resistKnocked)
        if (UIManager* hud = Hud()) hud->SetUIBuffSlot(3, 400, "knock_immune", 0);
}

// ---- look ----------------------------------------------------------------------------------

void HeroUnit::LoadBoneMaterial() {
    HeroMaterials& library = HeroMaterials::Of(GetEngine());
    // Pairs each material field with its resource name. A new body part needs an entry here,
    // otherwise its pointer is not filled by this method.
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
    // Raw pointers are kept while the library owns the materials, so they are valid only as long
    // as the library holds them. A missing material becomes null, which is why the setters test
    // before they write.
    for (const auto& [field, name] : materials)
        this->*field = library.Shared(std::string("Prefabs/Unit/Hero/MatOrg/") + name).get();
}

void HeroUnit::SetDefaultColor() {
    // mat_armor serves as the sign that the materials are loaded. They are needed before
    // SetUnitColor below, which skips null materials and would otherwise have nothing to reset.
    if (!mat_armor) LoadBoneMaterial();
    unitColorTime = 0.0f;
    currUnitColorTime = -0.1f;
    SetUnitColor(engine::Color{0, 0, 0, 0});
}

// A time of zero or less is ignored and leaves a running tint alone. Otherwise the timer restarts
// from 0 and the color is applied at once, with its alpha forced to 0.
void HeroUnit::SetUnitColor(engine::Color effectColor, float time) {
    if (time <= 0.0f) return;
    unitColorTime = time;
    currUnitColorTime = 0.0f;
    SetUnitColor(engine::Color{effectColor.r, effectColor.g, effectColor.b, 0.0f});
}

void HeroUnit::SetUnitColor(engine::Color effectColor) {
    // Wing, shield and eye materials are left out, so those parts do not take the tint.
    for (engine::Material* material :
         {mat_armor, mat_headTail, mat_helm, mat_body, mat_muffler, mat_sub, mat_weapon, mat_backDeco})
        if (material) material->SetColor(kAddColor, effectColor);
}

// Overrides the clip of the first normal shot and the idle clip. It has to run after the attack is
// loaded, because FillShotList replaces the shot data and an earlier override would be lost with
// it.
void HeroUnit::SetClipName() {
    if (shot_normalAttackList.empty()) return;
    CShotData& first = *shot_normalAttackList.front();
    // A worn weapon costume settles the matter: even when its row is missing or holds "~", the
    // equipped weapon's clips are not consulted.
    if (GX::pd->GetEquippedAvatar_current_page(EquipSlot(E_EquipType::WEAPON))) {
        const AvatarDB* row = CostumeRow(E_EquipType::WEAPON);
        if (!row) return;
        if (row->clip_name != "~") first.clip_name = row->clip_name;
        if (row->idle_clip_name != "~") clip_name_idle = row->idle_clip_name;
        return;
    }
    // The weapon's row brings both clips or neither, decided by clip_name.
    if (const EquipDB* row = EquippedRow(E_EquipType::WEAPON); row && row->clip_name != "~") {
        first.clip_name = row->clip_name;
        clip_name_idle = row->idle_clip_name;
    }
}

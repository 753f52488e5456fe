/*
 * Shows one costume of the PVP loadout and sends the requests to wear it, take it off or give it
 * another costume's look. OpenUI and SetData choose the costume and its table row, and RefreshUI
 * then redraws every section from them. In normal mode the equip buttons send requests, while in
 * shape mode they only show a message and the costume picked outside the popup becomes the look to
 * apply. Each request registers its reply callback before it is sent. An equip reply closes the
 * popup, whereas a shape reply returns it to normal mode. InitLink has to run first, since it
 * fills the handles and buttons.
 */
#include "pvp/loadout/PVPPopEquip_AvatarInfo.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/OptionTables.h"
#include "engine/ComponentType.h"
#include "engine/physics/Layers.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/loadout/PVPLoadoutSupport.h"
#include "pvp/match/PVPUIManager.h"
#include "screens/hero/HeroPlay.h"
#include "screens/shop/ShopWidgets.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/AvatarRecords.h"

namespace {

// A missing sprite or an id without a table row changes nothing, so the sprite keeps the icon it
// had.
void PvpAvatarIconOf(const engine::Handle<engine::Sprite>& sprite, std::string_view avatarId) {
    if (engine::Sprite* icon = sprite.Get())
        if (const AvatarDB* row = GX::gd->GetAvatarDB(avatarId)) icon->spriteName = row->icon_id;
}

} // namespace

PVPPopEquip_AvatarInfo::PVPPopEquip_AvatarInfo() = default;
// The copy is memberwise, so it starts out referring to the same costume record as its source.
PVPPopEquip_AvatarInfo::PVPPopEquip_AvatarInfo(const PVPPopEquip_AvatarInfo&) = default;

void PVPPopEquip_AvatarInfo::DeclareMethods(engine::MethodTable& m) {
    // The click events in InitLink find these methods by their text names. Renaming one means
    // changing both strings, and the compiler does not notice a mismatch.
    m.Add("OnClick_Equip", &PVPPopEquip_AvatarInfo::OnClick_Equip);
    m.Add("OnClick_UnEquip", &PVPPopEquip_AvatarInfo::OnClick_UnEquip);
    m.Add("OnClick_Shape", &PVPPopEquip_AvatarInfo::OnClick_Shape);
    m.Add("OnClick_Close", &PVPPopEquip_AvatarInfo::OnClick_Close);
}

void PVPPopEquip_AvatarInfo::InitLink() {
    auto& gd = *GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "Title/lb_name", lb_name);
    gd.Set_Link(self, "Title/lb_grade", lb_grade);
    trf_option = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "Info/RandOption/Attr"));
    gd.Set_Link(self, "Info/Option/Attr/Opt_0/txt_name", lb_fixed_effect_name);
    gd.Set_Link(self, "Info/BtnShape/spr_icon", spr_shape_avatar_icon);
    obj_pair_type = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "PairType"));
    // The order matters: RefreshUI_PairType takes index 0 as pair type 1, index 1 as 2 and index 2
    // as 3.
    const std::array<const char*, 3> markers{"PairType/NEAR/On", "PairType/LONG/On", "PairType/WAND/On"};
    for (std::size_t i = 0; i < markers.size(); ++i)
        obj_pair_type_icon[i] = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, markers[i]));
    // The button stays empty when its child is missing, which is why RefreshUI_Button tests it
    // before each call.
    if (engine::GameObject* equip = GameData::GetUI_Transform(self, "Button/BtnEquip"))
        button_equip.emplace(&equip->GetTransform());
    if (engine::GameObject* unEquip = GameData::GetUI_Transform(self, "Button/BtnUnEquip"))
        button_unEquip.emplace(&unEquip->GetTransform());
    obj_lb_shape = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "Info/BtnShape/lb_ok"));
    gd.Set_Link(self, "Info/BtnShape/spr_btn_icon/spr_mark", spr_shape_btn_icon);
    trf_hero_pos = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "pos_hero"));
    GameData::Set_OnClickEvent(this, "Button/BtnEquip", "OnClick_Equip");
    GameData::Set_OnClickEvent(this, "Button/BtnUnEquip", "OnClick_UnEquip");
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");
    GameData::Set_OnClickEvent(this, "Info/BtnShape", "OnClick_Shape");
}

void PVPPopEquip_AvatarInfo::OpenUI(const Avatar& avatar) {
    Open(nullptr);
    // Set directly and not through SetShapeMode, so opening the popup does not call
    // action_setShapeMode.
    e_ui_type = E_UI_AvatarInfo_Type::NOMAL;
    if (PVPUIManager* ui = cUIManager.Get()) ui->SetHeroPosition(trf_hero_pos.Get(), 6);
    cAvatarData = avatar;
    cAvatarDB = avatar ? GX::gd->GetAvatarDB(avatar->AvatarId) : nullptr;
    RefreshUI();
}

void PVPPopEquip_AvatarInfo::SetData(const Avatar& avatar) {
    // In shape mode the costume being changed must stay in place while others are picked. If A is
    // open and B is picked, the title and options stay those of A, and the refresh below only
    // brings in B's icon.
    if (!IsShapeMode()) {
        cAvatarData = avatar;
        cAvatarDB = avatar ? GX::gd->GetAvatarDB(avatar->AvatarId) : nullptr;
    }
    RefreshUI();
    if (const PVPUIManager* ui = cUIManager.Get())
        if (HeroPlay* hero = ui->UiHero()) hero->SetEffectLayer(engine::Layers::NameToLayer("UI"));
}

void PVPPopEquip_AvatarInfo::RefreshUI() {
    const AvatarData* avatar = cAvatarData.get();
    // The section refreshes called below use cAvatarData without testing it, so this check
    // protects them too. Call them only when a costume is set.
    if (!avatar) return;
    auto& gd = *GX::gd;
    gd.GetUIAvatarName(lb_name.Get(), avatar->AvatarId, avatar->Name);
    gd.GetUIAvatarName(lb_grade.Get(), avatar->AvatarId, gd.GetUIAvatarRank(avatar->AvatarId));
    cAvatarIcon.SetData(cAvatarData, false);
    // Stays empty when there is no table row or the power is below 1. It is still written to the
    // label, so the effect of the previous costume does not remain.
    std::string fixed;
    if (cAvatarDB && cAvatarDB->effect_power >= 1)
        fixed = gd.GetUIStatOption(cAvatarDB->fixed_effect, std::to_string(cAvatarDB->effect_power));
    shop::SetText(lb_fixed_effect_name, fixed);
    RefreshUI_ShapeIcon();
    RefreshUI_PairType();
    RefreshUI_Button();
    RefreshUI_Option();
}

void PVPPopEquip_AvatarInfo::RefreshUI_ShapeIcon() {
    if (!spr_shape_avatar_icon) return;
    // With a pick, its icon is shown. Without one, the code goes on to the costume's present look,
    // as in normal mode.
    if (IsShapeMode()) {
        if (!func_getSelect_shapeAvatar) return;
        if (const Avatar picked = func_getSelect_shapeAvatar()) {
            PvpAvatarIconOf(spr_shape_avatar_icon, picked->AvatarId);
            return;
        }
    }
    // An empty id means that no other look is applied, so the costume's own icon is used.
    const std::string shape = GX::pd->GetAvatarShapeId(cAvatarData->AvatarId);
    PvpAvatarIconOf(spr_shape_avatar_icon, shape.empty() ? cAvatarData->AvatarId : shape);
}

void PVPPopEquip_AvatarInfo::RefreshUI_PairType() {
    const bool weapon = cAvatarData->Type == GameType::E_EquipType::WEAPON;
    shop::SetShown(obj_pair_type, weapon);
    if (!weapon) return;
    // Pair type 2 lights only the second marker. A value outside 1 to 3 lights all three.
    const std::int32_t pair = cAvatarData->PairType;
    for (std::size_t i = 0; i < obj_pair_type_icon.size(); ++i)
        shop::SetShown(obj_pair_type_icon[i], pair < 1 || pair > 3 || pair == static_cast<std::int32_t>(i) + 1);
}

void PVPPopEquip_AvatarInfo::RefreshUI_Button() {
    const bool worn = GX::pd->IsEquippedAvatar_Pvp(cAvatarData.get());
    if (button_equip) button_equip->SetBtn_Active(!worn);
    if (button_unEquip) button_unEquip->SetBtn_Active(worn);
    // The grey tint only makes the buttons look disabled. They still take clicks in shape mode,
    // and their handlers answer with a message.
    const std::uint32_t tint = IsShapeMode() ? pvp_loadout::Rgba(199, 199, 199, 255) : 0xFFFFFFFF;
    shop::SetShown(obj_lb_shape, IsShapeMode());
    if (engine::Sprite* mark = spr_shape_btn_icon.Get()) mark->color = GameData::ToColor(tint);
    if (button_equip) button_equip->SetBg_Color(tint);
    if (button_unEquip) button_unEquip->SetBg_Color(tint);
}

// Tells whether an option is among those listed for the slot type, which decides the star in
// RefreshUI_Option. Type 2 reads row 903 and type 10 reads row 905, while a type without a case
// reads row 901. A missing row gives false.
bool PVPPopEquip_AvatarInfo::IsLimitAvatarOption(GameType::E_EquipType slotType, std::int32_t optionType) {
    std::int32_t rowIndex = 901;
    switch (static_cast<std::int32_t>(slotType)) {
    case 1: rowIndex = 902; break;
    case 2: rowIndex = 903; break;
    case 3: rowIndex = 904; break;
    case 10: rowIndex = 905; break;
    default: break;
    }
    const OptionDB* row = GX::gd->GetOptionDB(rowIndex);
    if (!row) return false;
    // Only columns 3 to 6 are compared, and a shorter row ends the search early. An entry of -1 is
    // skipped so that it cannot match an option type of -1.
    for (std::size_t i = 3; i <= 6 && i < row->option.size(); ++i)
        if (row->option[i] != -1 && row->option[i] == optionType) return true;
    return false;
}

void PVPPopEquip_AvatarInfo::RefreshUI_Option() {
    engine::GameObject* rows = trf_option.Get();
    if (!rows) return;
    // The rows are reused between costumes. Without hiding them first, a costume with two options
    // would still show the third row of the one before it.
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) rows->Child(i)->SetActive(false);
    const AvatarData& avatar = *cAvatarData;
    // OptionValue is read with the index of OptionIdx, so it must be at least as long.
    for (std::size_t i = 0; i < avatar.OptionIdx.size() && i < rows->ChildCount(); ++i) {
        engine::GameObject* row = rows->FindChild("Opt_" + std::to_string(i));
        // A row without a positive value stays hidden and the later ones do not move up: values 5,
        // 0 and 3 show Opt_0 and Opt_2.
        if (!row || !(avatar.OptionValue[i] > 0)) continue;
        row->SetActive(true);
        if (engine::GameObject* star = row->FindChild("spr_star"))
            star->SetActive(IsLimitAvatarOption(avatar.Type, avatar.OptionIdx[i]));
        if (engine::GameObject* name = row->FindChild("txt_name"))
            if (auto* label = name->GetComponent<engine::Label>())
                label->text = GX::gd->GetUIStatOption(avatar.OptionIdx[i], text::ToString(avatar.OptionValue[i]));
    }
}

void PVPPopEquip_AvatarInfo::SetShapeMode(bool on) {
    // The mode changes before the callback runs, so a listener that asks for it gets the new
    // value.
    e_ui_type = on ? E_UI_AvatarInfo_Type::SHAPE : E_UI_AvatarInfo_Type::NOMAL;
    if (action_setShapeMode) action_setShapeMode(on);
}

void PVPPopEquip_AvatarInfo::OnClick_Close() {
    // Read before the reset below, because the close callback needs the earlier mode. This path
    // does not call action_setShapeMode, so the flag is how the listener learns that shape mode
    // has ended.
    const bool wasShape = IsShapeMode();
    Close();
    if (wasShape) e_ui_type = E_UI_AvatarInfo_Type::NOMAL;
    if (action_onClick_close) action_onClick_close(wasShape);
}

void PVPPopEquip_AvatarInfo::OnClick_Equip() {
    if (GX::gd->IsConnecting() || !cAvatarData) return;
    const PVPUIManager* ui = cUIManager.Get();
    if (IsShapeMode()) {
        pvp_loadout::Toast(ui, "TXT_CANT_WHEN_SHAPE");
        return;
    }
    // A wing is worn over the armour.
    const std::int32_t type = static_cast<std::int32_t>(cAvatarData->Type);
    // A wing is checked against position 3 and other costumes against the position of their own
    // type number. A wing is therefore refused while position 3 of the PVP page is empty.
    const std::int32_t under = type == static_cast<std::int32_t>(GameType::E_EquipType::WING) ? 3 : type;
    if (!GX::pd->GetEquippedEquip_pvp_page(under)) {
        pvp_loadout::Toast(ui, "TXT_EMPTY_DONT_EQUIP_AVATAR");
        return;
    }
    if (!GX::gd->IsMatchedPairType_Pvp(cAvatarData.get())) {
        pvp_loadout::Toast(ui, "TXT_SAME_KIND_EQUIP_AVATAR");
        return;
    }
    // The table's item type gives the position to send, and the record's own type stands in when
    // there is no row.
    SendEquip(cAvatarDB ? cAvatarDB->item_type : type);
}

void PVPPopEquip_AvatarInfo::OnClick_UnEquip() {
    if (GX::gd->IsConnecting() || !cAvatarData) return;
    if (IsShapeMode()) {
        pvp_loadout::Toast(cUIManager.Get(), "TXT_CANT_WHEN_SHAPE");
        return;
    }
    // Taking off uses the same request as wearing, with -1 in place of a position.
    SendEquip(-1);
}

void PVPPopEquip_AvatarInfo::SendEquip(std::int32_t position) {
    // The reply may come after the popup is gone. The callback holds a handle instead of this, and
    // does nothing once Get() returns null.
    engine::Handle<PVPPopEquip_AvatarInfo> self(this);
    VHRecvManager::Instance().callback_equip_user_avatar.Set(Owner(), [self](const T_WEB_AVATAR_EQUIP_USER_AVATAR& reply) {
        if (auto* popup = self.Get()) popup->CallbackEquipUserAvatar(reply);
    });
    VHSendManager::Instance().VHAvatarEquipUserAvatar(cAvatarData->AvatarId, kPvpPage, position);
}

void PVPPopEquip_AvatarInfo::CallbackEquipUserAvatar(const T_WEB_AVATAR_EQUIP_USER_AVATAR& reply) {
    // A reply without options leaves the stored ones as they are. Storing comes before the stat
    // callback, which would otherwise count with the old options.
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    if (action_calcStatOption) action_calcStatOption();
    OnClick_Close();
}

void PVPPopEquip_AvatarInfo::OnClick_Shape() {
    // The first click enters shape mode and the next one sends the pick. The refresh after a send
    // still shows shape mode, since the mode changes only when the reply arrives.
    if (!IsShapeMode())
        SetShapeMode(true);
    else
        SendAvatarShape();
    RefreshUI();
}

void PVPPopEquip_AvatarInfo::SendAvatarShape() {
    if (GX::gd->IsConnecting() || !func_getSelect_shapeAvatar || !cAvatarData) return;
    const Avatar picked = func_getSelect_shapeAvatar();
    // Confirming without a pick cancels: shape mode ends and nothing is sent.
    if (!picked) {
        SetShapeMode(false);
        RefreshUI();
        return;
    }
    // The costume picking its own look clears the shape.
    const std::string shape = picked->AvatarId == cAvatarData->AvatarId ? "~" : picked->AvatarId;
    engine::Handle<PVPPopEquip_AvatarInfo> self(this);
    VHRecvManager::Instance().callback_shape_trans_avatar.Set(Owner(), [self](const T_WEB_AVATAR_SHAPE_TRANS_AVATAR& reply) {
        if (auto* popup = self.Get()) popup->CallbackShapeTransAvatar(reply);
    });
    VHSendManager::Instance().VHAvatarShapeTransAvatar(cAvatarData->AvatarId, shape);
}

void PVPPopEquip_AvatarInfo::CallbackShapeTransAvatar(const T_WEB_AVATAR_SHAPE_TRANS_AVATAR& reply) {
    // A reply without a costume list is passed on as null. The list is stored before the refresh
    // because the shape icon is looked up in the player data.
    GX::pd->SetUserAvatarList_Web(reply.tbl_user_avatar_list ? &*reply.tbl_user_avatar_list : nullptr);
    // Goes through SetShapeMode so that the listener leaves shape mode as well. The popup stays
    // open and shows the new look.
    SetShapeMode(false);
    RefreshUI();
}

/*
 * Draws the cells of the PvP loadout: list cells for items and costumes, and the positions that
 * show what is equipped. A list cell passes its index to action_on_update, SetData stores the
 * entry and RefreshUI redraws from it, and OnClick reports the entry through action_onClick. Worn
 * marks and pair checks come from the shared GX::pd and GX::gd, so a cell shows a change there
 * only after another RefreshUI.
 */
#include "pvp/loadout/PVPEquipSlots.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/EquipSetMarks.h"
#include "screens/shop/ShopWidgets.h"
#include "state/AvatarData.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

const engine::Color kPvpCellGrey{0.5f, 0.5f, 0.5f, 1.0f};

void PvpCellClickSound(engine::Component& cell, const std::string& clip) {
    if (!clip.empty() && GX::pd->sfxVolume > 0)
        engine::Audio::Of(cell.GetEngine()).PlayOneShot(clip, GX::pd->sfxVolume);
}

/// A weapon and a shield agree when the other hand is empty or of the same pair type.
bool PvpHandsAgree(const EquipData& item) {
    using GameType::E_EquipType;
    // Only the two hand items can clash; every other type agrees without a lookup.
    if (item.Type != E_EquipType::WEAPON && item.Type != E_EquipType::SUB) return true;
    // Looks up the opposite hand on the current PvP page: a shield (SUB) is compared with position
    // 0, a weapon with position 1.
    const auto other = GX::pd->GetEquippedEquip_pvp_page(item.Type == E_EquipType::SUB ? 0 : 1);
    return !other || other->PairType == item.PairType;
}

void PvpEquipPoint(const engine::Handle<engine::GameObject>& badge, const engine::Handle<engine::Label>& label,
                   const std::function<bool()>& shown, const EquipData* item) {
    // The badge needs both an item and a callback that says yes; an unset callback hides it. The
    // label is written only when shown, so GetEquipPoint is not called with a null item.
    const bool show = item && shown && shown();
    shop::SetShown(badge, show);
    if (show) shop::SetText(label, std::to_string(GX::gd->GetEquipPoint(item)));
}

void PvpPositionMark(const engine::Handle<engine::Sprite>& mark, std::int32_t position) {
    if (engine::Sprite* sprite = mark.Get()) sprite->spriteName = GameData::GetEquipTypeMark_SpriteName(position);
}

} // namespace

// ---- the item cell ------------------------------------------------------------------------------

PVPSlot_EquipItem::PVPSlot_EquipItem() = default;
PVPSlot_EquipItem::PVPSlot_EquipItem(const PVPSlot_EquipItem&) = default;

void PVPSlot_EquipItem::DeclareMethods(engine::MethodTable& m) { m.Add("OnClick", &PVPSlot_EquipItem::OnClick); }

void PVPSlot_EquipItem::UpdateData(const ReuseCellPtr& CellData) {
    // The cell does not look up its own entry: the callback gets the cell and the index, and can
    // fill it through SetData.
    if (action_on_update && CellData) action_on_update(*this, CellData->Index());
}

void PVPSlot_EquipItem::SetData(Item item) {
    cEquipData = std::move(item);
    RefreshUI();
}

void PVPSlot_EquipItem::RefreshUI() {
    const EquipData* item = cEquipData.get();
    if (EquipIcon* icon = cEquipIcon.Get()) {
        icon->SetData(cEquipData);
        // White is set explicitly because a reused cell may still be grey from the item it showed
        // before.
        if (engine::Sprite* sprite = icon->spr_icon.Get(); sprite && item)
            sprite->color = PvpHandsAgree(*item) ? engine::Color::White() : kPvpCellGrey;
    }
    const bool worn = item && GX::pd->IsEquippedEquip_Pvp(item);
    // A worn item shows the equipped mark instead of the lock, even when it is locked.
    shop::SetShown(obj_equip_lock, item && !worn && item->IsLock);
    // This runs for an empty cell too, so func_selected must accept a null item.
    shop::SetShown(obj_selected, func_selected && func_selected(cEquipData));
    shop::SetShown(obj_equipped, worn);
    PvpEquipPoint(obj_equipPoint, lb_equipPoint, func_isViewEquipPoint, item);
}

void PVPSlot_EquipItem::OnClick() {
    // An empty cell ignores the click entirely, without even the sound.
    if (!cEquipData) return;
    PvpCellClickSound(*this, snd_click);
    if (action_onClick) action_onClick(cEquipData);
}

// ---- the costume cell ---------------------------------------------------------------------------

PVPSlot_AvatarItem::PVPSlot_AvatarItem() = default;
PVPSlot_AvatarItem::PVPSlot_AvatarItem(const PVPSlot_AvatarItem&) = default;

void PVPSlot_AvatarItem::DeclareMethods(engine::MethodTable& m) { m.Add("OnClick", &PVPSlot_AvatarItem::OnClick); }

void PVPSlot_AvatarItem::UpdateData(const ReuseCellPtr& CellData) {
    if (action_on_update && CellData) action_on_update(*this, CellData->Index());
}

void PVPSlot_AvatarItem::SetData(Avatar avatar) {
    cAvatarData = std::move(avatar);
    RefreshUI();
}

void PVPSlot_AvatarItem::RefreshUI() {
    const AvatarData* avatar = cAvatarData.get();
    cAvatarIcon.SetData(cAvatarData, func_isShapeMode && func_isShapeMode());
    // An empty cell counts as matching and stays white; only a costume that fails the pair-type
    // check is greyed.
    if (engine::Sprite* icon = cAvatarIcon.spr_icon.Get())
        icon->color = !avatar || GX::gd->IsMatchedPairType(*avatar, true) ? engine::Color::White() : kPvpCellGrey;
    shop::SetShown(obj_selected, func_selected && func_selected(cAvatarData));
    shop::SetShown(obj_equipped, avatar && GX::pd->IsEquippedAvatar_Pvp(avatar));
}

void PVPSlot_AvatarItem::OnClick() {
    if (!cAvatarData) return;
    PvpCellClickSound(*this, snd_click);
    if (action_onClick) action_onClick(cAvatarData);
}

// ---- the equipped positions ---------------------------------------------------------------------

PVPSlot_Equipped_Equip::PVPSlot_Equipped_Equip() = default;
PVPSlot_Equipped_Equip::PVPSlot_Equipped_Equip(const PVPSlot_Equipped_Equip&) = default;

void PVPSlot_Equipped_Equip::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PVPSlot_Equipped_Equip::OnClick);
}

void PVPSlot_Equipped_Equip::SetData(Item item, std::int32_t position) {
    cEquipData = std::move(item);
    // The position must be stored before the refresh, which uses it for the type mark, the costume
    // lookup and the slot lock.
    idx_slot_position = position;
    RefreshUI();
}

void PVPSlot_Equipped_Equip::RefreshUI() {
    PvpPositionMark(spr_mark, idx_slot_position);
    if (EquipIcon* icon = cEquipIcon.Get()) icon->SetData(cEquipData);
    shop::SetShown(obj_avatar, GX::pd->GetEquippedAvatar_pvp_page(idx_slot_position) != nullptr);
    // Without a callback the position counts as open and no lock is drawn.
    shop::SetShown(obj_slot_lock, func_slot_opened && !func_slot_opened(idx_slot_position));
    PvpEquipPoint(obj_equipPoint, lb_equipPoint, func_isViewEquipPoint, cEquipData.get());
}

void PVPSlot_Equipped_Equip::OnClick() {
    // Unlike the list cells, an empty position still reports its click, so the receiver must
    // handle a null item and can go by the position.
    if (action_onClick) action_onClick(cEquipData, idx_slot_position);
}

// The id "~" switches the picture off; any other id switches it on only if the item here belongs
// to that set. A mismatch leaves the picture as it was, so to move from set A to set B, call with
// "~" first, or positions wearing A stay lit.
void PVPSlot_Equipped_Equip::SetUI_EquippedSlot_EffectForSet(const std::string& setId, const std::string& textureName) {
    engine::Texture* picture = texture_equipped_set.Get();
    if (!picture) return;
    if (setId == "~") {
        picture->Owner().SetActive(false);
        return;
    }
    if (!cEquipData || cEquipData->EquipSetId == "~" || cEquipData->EquipSetId != setId) return;
    picture->texture = std::string(kEquipSetMarkFolder) + textureName;
    picture->Owner().SetActive(true);
}

void PVPSlot_Equipped_Avatar::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PVPSlot_Equipped_Avatar::OnClick);
}

void PVPSlot_Equipped_Avatar::SetData(Avatar avatar, std::int32_t position) {
    cAvatarData = std::move(avatar);
    idx_equipped_slot = position;
    RefreshUI();
}

void PVPSlot_Equipped_Avatar::RefreshUI() {
    PvpPositionMark(spr_mark, idx_equipped_slot);
    // The equipped costume is drawn with shape mode off, whereas the list cell asks
    // func_isShapeMode.
    cAvatarIcon.SetData(cAvatarData, false);
}

void PVPSlot_Equipped_Avatar::OnClick() {
    // An empty costume position reports nothing, so the receiver gets a non-null costume, but not
    // its position.
    if (cAvatarData && action_onClick) action_onClick(cAvatarData);
}

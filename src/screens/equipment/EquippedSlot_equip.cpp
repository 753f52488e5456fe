/*
 * Fills one equipment position from the PVP or the current page, then draws its lock mark and item
 * icon. The equip-point badge is separate: it changes only when the owner calls ShowEquipPoint.
 */
#include "screens/equipment/EquippedSlot_equip.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/equipment/EquipIcon.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

void EquippedSlot_equip::SetData(int position, bool isPvp) {
    if (auto* s = spr_slot_bg.Get()) s->spriteName = GameData::GetEquipTypeMark_SpriteName(position);
    const auto& pd = *GX::pd;
    equipData = isPvp ? pd.GetEquippedEquip_pvp_page(position) : pd.GetEquippedEquip_current_page(position);
    // Stored before RefreshUI, which passes it to the slot-opened callback.
    idx_slot_position = position;
    RefreshUI();
}

void EquippedSlot_equip::RefreshUI() {
    // With no callback set, the position is drawn as unlocked.
    if (auto* o = obj_slot_lock.Get()) o->SetActive(func_slot_opened && !func_slot_opened(idx_slot_position));
    if (auto* icon = equipIcon.Get()) icon->SetData(equipData);
}

void EquippedSlot_equip::ShowEquipPoint(bool shown) {
    if (auto* o = obj_equip_point.Get()) o->SetActive(shown);
    if (auto* l = lb_equip_point.Get()) l->text = std::to_string(GX::gd->GetEquipPoint(equipData.get()));
}

void EquippedSlot_equip::OnClick() {
    // Runs for an empty position too, so the callback must accept a null item.
    if (action_onClick) action_onClick(equipData, idx_slot_position);
}

void EquippedSlot_equip::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &EquippedSlot_equip::OnClick);
}

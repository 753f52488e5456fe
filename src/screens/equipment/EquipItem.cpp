/*
 * Draws one inventory cell and passes its clicks to the owner. UpdateData hands the cell and its
 * index to the owner's callback, which can answer with SetData; that stores the item with its row
 * and redraws through RefreshUI. Selection, tick and equipped state are not stored here but asked
 * of the owner's functions at each redraw, so a change in them shows after the next RefreshUI.
 */
#include "screens/equipment/EquipItem.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/equipment/EquipIcon.h"
#include "state/EquipData.h"
#include "state/GX.h"

#include <algorithm>

void EquipItem::UpdateData(const ReuseCellPtr& CellData) {
    index_ = CellData ? CellData->Index() : -1;
    if (action_on_update && CellData) action_on_update(*this, index_);
}

void EquipItem::SetData(Item item) {
    equipData = std::move(item);
    equipDB = equipData ? GX::gd->GetEquipDB(equipData->EquipId) : nullptr;
    RefreshUI();
}

void EquipItem::RefreshUI() {
    // Runs for a null item too, which switches the icon to its empty slot.
    if (auto* icon = cEquipIcon.Get()) icon->SetData(equipData);
    const EquipData* item = equipData.get();
    if (item) {
        SetUILock();
        if (auto* o = obj_selected.Get()) o->SetActive(func_selected && func_selected(item));
        if (auto* o = obj_check.Get()) o->SetActive(func_checkDisassembleList && func_checkDisassembleList(item));
        SetUINewMark();
        // White is set when there is no class test, so a reused cell loses the previous item's
        // tint.
        if (auto* s = spr_icon.Get()) s->color = func_checkClass ? func_checkClass(item) : engine::Color::White();
    }
    const bool point = item && func_viewEquipPoint && func_viewEquipPoint();
    if (auto* o = obj_equip_point.Get()) o->SetActive(point);
    if (point)
        if (auto* l = lb_equip_point.Get()) l->text = std::to_string(GX::gd->GetEquipPoint(item));
}

void EquipItem::SetUILock() {
    const engine::Color black = engine::Color::FromBytes(0, 0, 0);
    const engine::Color mark = func_equippedEquip_currentPage && equipData
                                   ? func_equippedEquip_currentPage(equipData.get())
                                   : black;
    // Black stands for "not equipped" and alpha is ignored. A red mark (255, 0, 0) shows the label
    // in red and hides the lock; (0, 0, 0) hides the label and lets the lock show.
    const bool equipped = !(mark.r == black.r && mark.g == black.g && mark.b == black.b);
    if (auto* l = txt_equip.Get()) {
        l->Owner().SetActive(equipped);
        if (equipped) l->color = mark;
    }
    if (auto* s = spr_lock.Get()) s->Owner().SetActive(!equipped && equipData && equipData->IsLock);
}

void EquipItem::SetUINewMark() {
    const auto& list = GX::gd->newEquipItemList;
    // Compares pointers, so another item with the same values is not marked.
    if (auto* o = noti.Get()) o->SetActive(equipData && std::find(list.begin(), list.end(), equipData) != list.end());
}

void EquipItem::OnClick() {
    if (action_onClick) action_onClick(equipData);
}

void EquipItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &EquipItem::OnClick);
}

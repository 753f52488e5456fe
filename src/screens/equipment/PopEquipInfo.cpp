#include "screens/equipment/PopEquipInfo.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/equipment/PopEquip.h"
#include "state/EquipData.h"
#include "state/GX.h"

void PopEquipInfo::SetData(Item item) {
    equipData = std::move(item);
}

void PopEquipInfo::OnClickClose() {
    Owner().SetActive(false);
}

void PopEquipInfo::OnClickEquip() {
    if (!equipData || !func_isPossible_equip || !func_isPossible_equip(equipData.get())) return;
    if (action_equip_equip) action_equip_equip(equipData, GX::gd->GetEquipDB(equipData->EquipId));
    OnClickClose();
}

void PopEquipInfo::OnClickUnEquip() {
    if (!equipData || GX::gd->IsConnecting()) return;
    if (auto* screen = cPopEquip.Get()) screen->SetUnEquip(equipData);
    OnClickClose();
}

void PopEquipInfo::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopEquipInfo::OnClickClose);
    m.Add("OnClickEquip", &PopEquipInfo::OnClickEquip);
    m.Add("OnClickUnEquip", &PopEquipInfo::OnClickUnEquip);
}

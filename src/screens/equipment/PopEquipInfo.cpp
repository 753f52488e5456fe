#include "screens/equipment/PopEquipInfo.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/equipment/PopEquip.h"
#include "state/EquipData.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipLinks.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/ItemRecords.h"

void PopEquipInfo::SetData(Item item) {
    equipData = std::move(item);
    SetUILock();
}

void PopEquipInfo::SetUILock() {
    const bool locked = equipData && equipData->IsLock;
    if (auto* s = spr_lock_on.Get()) s->Owner().SetActive(locked);
    if (auto* s = spr_lock_off.Get()) s->Owner().SetActive(!locked);
    if (auto* o = obj_lock_pvp.Get()) o->SetActive(equipData && GX::pd->IsEquippedEquip_Pvp(equipData.get()));
}

void PopEquipInfo::OnClickLock() {
    if (!equipData) return;
    const auto* screen = cPopEquip.Get();
    if (screen && screen->eEquipState == GameType::E_EquipState::DISASSEMBLE) {
        equipment::Toast("분해중에는 사용할 수 없습니다.");
        return;
    }
    if (auto* s = snd_lock.Get()) {
        s->volume = GX::pd->sfxVolume;
        s->Play();
    }
    VHRecvManager::Instance().callback_item_lock_item.Set(
        Owner(), [this](const T_WEB_ITEM_LOCK_ITEM& reply) { CallbackSetLock(reply); });
    VHSendManager::Instance().VHItemLockItem(equipData->equip_uid, equipData->IsLock ? 0 : 1);
}

void PopEquipInfo::CallbackSetLock(const T_WEB_ITEM_LOCK_ITEM& reply) {
    if (reply.tbl_user_item_list) GX::pd->SetUserItemListToEquipData(&*reply.tbl_user_item_list);
    if (!GX::pd->GetEquipData(reply.item_uid)) return;
    SetUILock();
    auto* screen = cPopEquip.Get();
    if (!screen) return;
    screen->RefreshUI();
    if (screen->eEquipState == GameType::E_EquipState::DISASSEMBLE) {
        screen->Make();
        OnClickClose();
    }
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
    m.Add("OnClickLock", &PopEquipInfo::OnClickLock);
}

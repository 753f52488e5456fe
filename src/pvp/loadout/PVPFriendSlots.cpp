/*
 * Draws the two companion cells from the data and callbacks they hold: SetData stores the
 * companion and redraws, and RefreshUI asks the callbacks what to show. A press changes nothing
 * here and is only passed on. An unset callback is skipped or counts as a no.
 */
#include "pvp/loadout/PVPFriendSlots.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/companions/FriendIcon.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

PVPSlot_FriendItem::PVPSlot_FriendItem() = default;
PVPSlot_FriendItem::PVPSlot_FriendItem(const PVPSlot_FriendItem&) = default;

void PVPSlot_FriendItem::DeclareMethods(engine::MethodTable& m) { m.Add("OnClick", &PVPSlot_FriendItem::OnClick); }

void PVPSlot_FriendItem::UpdateData(const ReuseCellPtr& CellData) {
    if (action_on_update && CellData) action_on_update(*this, CellData->Index());
}

void PVPSlot_FriendItem::SetData(Friend friendData) {
    cFriendData = std::move(friendData);
    cFriendDB = cFriendData ? GX::gd->GetUnitFriendDB(cFriendData->UnitId) : nullptr;
    RefreshUI();
}

void PVPSlot_FriendItem::RefreshUI() {
    if (FriendIcon* icon = cFriendIcon.Get()) icon->SetData(cFriendData);
    // The selection is asked for an empty cell too, so the callback has to cope with a null
    // companion.
    shop::SetShown(obj_select, func_selected && func_selected(cFriendData));
    shop::SetShown(obj_equipped, cFriendData && GX::pd->IsEquippedFriend_Pvp(cFriendData.get()));
}

void PVPSlot_FriendItem::OnClick() {
    if (action_onClick) action_onClick(cFriendData);
}

PVPSlot_Equipped_Friend::PVPSlot_Equipped_Friend() = default;
PVPSlot_Equipped_Friend::PVPSlot_Equipped_Friend(const PVPSlot_Equipped_Friend&) = default;

void PVPSlot_Equipped_Friend::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &PVPSlot_Equipped_Friend::OnClick);
}

void PVPSlot_Equipped_Friend::SetData(Friend friendData, std::int32_t position) {
    cFriendData = std::move(friendData);
    idx_equipped_slot = position;
    RefreshUI();
}

void PVPSlot_Equipped_Friend::RefreshUI() {
    if (FriendIcon* icon = cFriendIcon.Get()) icon->SetData(cFriendData);
    // All three marks go off first, because the early returns below would otherwise leave an old
    // one showing. In party mode an open, empty position ends with obj_party alone and a filled
    // one with obj_unParty; a locked one shows just obj_slot_lock.
    shop::SetShown(obj_party, false);
    shop::SetShown(obj_unParty, false);
    shop::SetShown(obj_slot_lock, false);
    if (!func_slot_opened) return;
    if (!func_slot_opened(idx_equipped_slot)) {
        shop::SetShown(obj_slot_lock, true);
        return;
    }
    if (func_popType_party && func_popType_party()) {
        shop::SetShown(obj_party, cFriendData == nullptr);
        shop::SetShown(obj_unParty, cFriendData != nullptr);
    }
}

void PVPSlot_Equipped_Friend::OnClick() {
    // Locked and empty positions report as well, so the receiver has to check for both.
    if (action_onClick) action_onClick(cFriendData, idx_equipped_slot);
}

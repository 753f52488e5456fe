#include "screens/companions/FriendPartySlot.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/PopFriend.h"
#include "state/FriendData.h"
#include "state/GX.h"

namespace {
void PartySlotShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
} // namespace

void FriendPartySlot::SetFriendData(std::shared_ptr<FriendData> unit, std::int32_t position) {
    friendData = std::move(unit);
    ui_slot_position = position;
    friendDB = friendData ? GX::gd->GetUnitFriendDB(friendData->UnitId) : nullptr;
    RefreshUI();
}

void FriendPartySlot::RefreshUI() {
    PartySlotShow(obj_slot_lock, false);
    PartySlotShow(obj_info, false);
    PartySlotShow(obj_arrow, false);
    if (func_slot_opened && !func_slot_opened(ui_slot_position)) {
        PartySlotShow(obj_slot_lock, true);
        return;
    }
    if (friendData) {
        PartySlotShow(obj_info, true);
        if (auto* icon = cViewFriendIcon.Get()) icon->SetData(friendData);
        PartySlotShow(obj_lock, friendData->IsLock);
    }
    if (auto* screen = cParent.Get(); screen && screen->iPopFriendState)
        screen->iPopFriendState->RefreshUIPartySlot(friendData.get(), obj_arrow.Get(), obj_unequipped.Get());
}

void FriendPartySlot::OnClick() {
    if (action_click) action_click(friendData, ui_slot_position);
}

void FriendPartySlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &FriendPartySlot::OnClick);
}

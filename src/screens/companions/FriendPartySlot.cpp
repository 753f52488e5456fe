/*
 * Draws one party position and drives the screen's shared stat card from it. SetFriendData stores
 * the companion and position, then RefreshUI rebuilds the slot and lets the screen's current state
 * object add its own marks. Clicks go to action_click, while presses show or hide the card that
 * belongs to the parent screen.
 */
#include "screens/companions/FriendPartySlot.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/companions/FriendToolTip.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/ViewFriendIcon.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "ui/SmallWidgets.h"

namespace {
void SlotShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
// Null when the slot has no parent screen or the screen has no card; callers then act as if no
// card exists.
FriendToolTip* CardOf(const engine::Handle<PopFriend>& screen) {
    return screen ? screen->toolTip.Get() : nullptr;
}
} // namespace

void FriendPartySlot::OnCreate() {
    BindPressHandler(*this, "FriendPartySlot");
}

void FriendPartySlot::SetFriendData(std::shared_ptr<FriendData> unit, std::int32_t position) {
    friendData = std::move(unit);
    ui_slot_position = position;
    friendDB = friendData ? GX::gd->GetUnitFriendDB(friendData->UnitId) : nullptr;
    // Runs last because RefreshUI reads the companion and position stored above.
    RefreshUI();
}

void FriendPartySlot::RefreshUI() {
    SlotShow(obj_slot_lock, false);
    SlotShow(obj_info, false);
    SlotShow(obj_arrow, false);
    // Without func_slot_opened the slot counts as open. A locked slot stops here, so neither the
    // companion nor the state's marks are drawn.
    if (func_slot_opened && !func_slot_opened(ui_slot_position)) {
        SlotShow(obj_slot_lock, true);
        return;
    }
    if (friendData) {
        SlotShow(obj_info, true);
        if (auto* icon = cViewFriendIcon.Get()) icon->SetFriendData(*friendData);
        SlotShow(obj_lock, friendData->IsLock);
    }
    // Also reached for an empty open slot, so the state object must accept a null companion.
    if (auto* screen = cParent.Get(); screen && screen->iPopFriendState)
        screen->iPopFriendState->RefreshUIPartySlot(friendData.get(), obj_arrow.Get(), obj_unequipped.Get());
}

void FriendPartySlot::OnClick() {
    // A click is dropped while the card is up. Otherwise an empty slot reports its click too, with
    // a null companion.
    if (FriendToolTip* card = CardOf(cParent); card && card->Owner().ActiveSelf()) return;
    if (action_click) action_click(friendData, ui_slot_position);
}

void FriendPartySlot::OnPress(bool isPressed) {
    if (!friendData) return;
    FriendToolTip* card = CardOf(cParent);
    if (!card) return;
    if (!isPressed) {
        card->Owner().SetActive(false);
        return;
    }
    // Activate first, then fill: Set hides the card again when the companion has no table row, and
    // the reverse order would undo that.
    card->Owner().SetActive(true);
    card->Set(Owner(), *friendData);
}

void FriendPartySlot::OnToolTipCallBack() {
    if (FriendToolTip* card = CardOf(cParent); card && friendData) card->Set(Owner(), *friendData);
}

void FriendPartySlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &FriendPartySlot::OnClick);
    m.Add("OnPress", &FriendPartySlot::OnPress);
    m.Add("OnToolTipCallBack", &FriendPartySlot::OnToolTipCallBack);
}

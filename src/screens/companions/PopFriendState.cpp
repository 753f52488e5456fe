/*
 * Implements what taps and redraws of the companion screen do in each mode. The cell methods do
 * not paint; they run one of the callbacks handed in, chosen by comparing the uid with the
 * screen's selected uid, its rank-up uid or the sale popup's list. Selecting taps write that state
 * first and redraw afterwards, because the redraw compares against it. Since the modes hold
 * nothing but a reference to the screen, a selection survives a change of mode unless other code
 * resets it.
 */
#include "screens/companions/PopFriendState.h"

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/companions/PopFriendRankUp.h"
#include "screens/companions/PopFriendSell.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>

namespace {
// Skips null, so callers can pass an unset widget without a test.
void StateShow(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void StateShowHandle(const engine::Handle<engine::GameObject>& object, bool shown) {
    StateShow(object.Get(), shown);
}
} // namespace

void PopFriendStateBase::OnClickGradeTab(std::int32_t index) {
    cPopFriend.SwitchGradeTab(index);
}

// ---- browsing ---------------------------------------------------------------------------

void MainPopFriendState::RefreshUIInventorySlot(const CellAction& showSelect, const CellAction& hideSelect,
                                                const CellAction&, std::int64_t uid) {
    (uid == cPopFriend.friend_uid_selected ? showSelect : hideSelect)();
}

void MainPopFriendState::OnClickInventorySlot(std::int64_t uid) {
    cPopFriend.friend_uid_selected = uid;
    cPopFriend.OpenFriendInfo(GX::pd->GetFriendData(uid));
    cPopFriend.RefreshUI_inventory();
}

// Hides both marks explicitly, since the slot objects may still show what party editing left on
// them.
void MainPopFriendState::RefreshUIPartySlot(const FriendData*, engine::GameObject* arrow,
                                            engine::GameObject* unequipped) {
    StateShow(arrow, false);
    StateShow(unequipped, false);
}

void MainPopFriendState::OnClickPartySlot(const std::shared_ptr<FriendData>& unit, std::int32_t) {
    if (!unit) return;
    // The same field an inventory tap sets, so the companion's inventory cell gets the mark as
    // well.
    cPopFriend.friend_uid_selected = unit->unit_uid;
    cPopFriend.OpenFriendInfo(unit);
    cPopFriend.RefreshUI_inventory();
}

// The counterpart in party editing swaps the two buttons. The sale and material modes leave them
// as they were.
void MainPopFriendState::RefreshUI_PartyButtons() {
    StateShowHandle(cPopFriend.btnSetParty, true);
    StateShowHandle(cPopFriend.btnOk, false);
}

void MainPopFriendState::OnClickSort() {
    cPopFriend.SetSortTypeAndSort();
    cPopFriend.RefreshUI_inventory();
}

// ---- party editing ----------------------------------------------------------------------

void PartyPositionPopFriendState::RefreshUIInventorySlot(const CellAction& showSelect, const CellAction& hideSelect,
                                                         const CellAction&, std::int64_t uid) {
    (uid == cPopFriend.friend_uid_selected ? showSelect : hideSelect)();
}

// Selects without opening the info popup. The equip step follows with the tap on an empty party
// slot.
void PartyPositionPopFriendState::OnClickInventorySlot(std::int64_t uid) {
    cPopFriend.friend_uid_selected = uid;
    cPopFriend.RefreshUI_inventory();
}

void PartyPositionPopFriendState::RefreshUIPartySlot(const FriendData* unit, engine::GameObject* arrow,
                                                     engine::GameObject* unequipped) {
    // The two marks exclude each other: an empty slot shows the arrow, a filled one the unequip
    // mark.
    StateShow(arrow, unit == nullptr);
    StateShow(unequipped, unit != nullptr);
}

// A filled slot is emptied and not replaced, so swapping companions takes two taps. SendEquip is
// handed the position but no companion.
void PartyPositionPopFriendState::OnClickPartySlot(const std::shared_ptr<FriendData>& unit, std::int32_t position) {
    if (unit) {
        cPopFriend.SendUnequip(*unit);
        return;
    }
    cPopFriend.SendEquip(position);
}

void PartyPositionPopFriendState::RefreshUI_PartyButtons() {
    StateShowHandle(cPopFriend.btnSetParty, false);
    StateShowHandle(cPopFriend.btnOk, true);
}

// ---- sale -------------------------------------------------------------------------------

void SellPopFriendState::RefreshUIInventorySlot(const CellAction&, const CellAction& hideSelect,
                                                const CellAction& showSelectAndCheck, std::int64_t uid) {
    // Without the sale popup no cell counts as picked, and each one gets hideSelect.
    const auto* sale = cPopFriend.cPopFriendSell.Get();
    (sale && sale->IsDeckListContains(uid) ? showSelectAndCheck : hideSelect)();
}

void SellPopFriendState::OnClickInventorySlot(std::int64_t uid) {
    // The sale popup decides whether the tap picks, removes or is refused, and does the redraw
    // itself.
    if (auto* sale = cPopFriend.cPopFriendSell.Get()) sale->OnClickInventorySlot(uid);
}

// ---- rank-up material -------------------------------------------------------------------

void RankUpMatPopFriendState::RefreshUIInventorySlot(const CellAction& showSelect, const CellAction& hideSelect,
                                                     const CellAction&, std::int64_t uid) {
    (uid == cPopFriend.friend_uid_rank_up_selected ? showSelect : hideSelect)();
}

void RankUpMatPopFriendState::OnClickInventorySlot(std::int64_t uid) {
    // Kept apart from friend_uid_selected, so choosing a material leaves the browsing selection
    // alone.
    cPopFriend.friend_uid_rank_up_selected = uid;
    cPopFriend.RefreshUI_inventory();
    // The rank-up popup is reached through the info popup; if either is unset, only the mark in
    // the inventory changes.
    if (auto* info = cPopFriend.cPopFriendInfo.Get())
        if (auto* rankUp = info->popFriendRankUp.Get()) rankUp->SelectFriend(GX::pd->GetFriendData(uid));
}

bool RankUpMatPopFriendState::IsSameConditionByUnitType(const FriendData& m) const {
    const auto& target = cPopFriend.targetFriend;
    // The target cannot be its own material, and without a target nothing qualifies.
    if (!target || m.unit_uid == target->unit_uid) return false;
    // "same" asks for the target's UnitId, "all" lets any UnitId through, and another text rejects
    // every companion. Rank and grade have to match either way: a target of rank 2 and grade 4
    // takes only rank 2, grade 4.
    const std::string& rule = cPopFriend.needUnitType;
    if (rule == "same") {
        if (m.UnitId != target->UnitId) return false;
    } else if (rule != "all") {
        return false;
    }
    if (m.Rank != target->Rank || m.Grade != target->Grade) return false;
    // A companion that is locked, equipped or on an expedition stays out, whatever the rule says.
    return !m.IsLock && !GX::pd->IsEquippedFriend(&m) && !GX::gd->isInAdventureFriend(m.unit_uid);
}

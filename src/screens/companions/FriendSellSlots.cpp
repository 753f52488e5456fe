/*
 * Resolves a picked uid to an owned companion and draws it in a sale cell. The grid calls
 * UpdateData, whose callback receives the cell and can choose the uid for SetFriendItem.
 */
#include "screens/companions/FriendSellSlots.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "screens/companions/ViewFriendIcon.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

void FriendSellSlot::UpdateData(const ReuseCellPtr& CellData) {
    index = CellData ? CellData->Index() : -1;
    if (action_on_update) action_on_update(*this, index);
}

void FriendSellSlot::SetFriendItem(std::int64_t uid) {
    friendData = uid == -1 ? nullptr : GX::pd->GetFriendData(uid);
    friendDB = friendData ? GX::gd->GetUnitFriendDB(friendData->UnitId) : nullptr;
    // Visibility follows the table row, not the companion. A non-null friendDB also implies a
    // non-null friendData, which makes the dereference below valid.
    if (auto* info = obj_info.Get()) info->SetActive(friendDB != nullptr);
    if (friendDB)
        if (auto* icon = cViewFriendIcon.Get()) icon->SetFriendData(*friendData);
}

void FriendSellSlot::OnClick() {
    // Reports the uid, not the cell index, so the receiver does not depend on list order.
    if (friendData && action_click) action_click(friendData->unit_uid);
}

void FriendSellSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &FriendSellSlot::OnClick);
}

void FriendSellGradeTabSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &FriendSellGradeTabSlot::OnClick);
}

/*
 * Draws a companion's icon by hiding every part, then showing those its record and table row call
 * for.
 */
#include "screens/companions/FriendIcon.h"

#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "state/FriendData.h"
#include "state/GX.h"

namespace {
void FriendIconShow(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Accepts a widget handle and switches its owning object; an unset handle is skipped.
template <class W>
void FriendIconShow(const engine::Handle<W>& widget, bool shown) {
    if (W* w = widget.Get()) FriendIconShow(&w->Owner(), shown);
}
} // namespace

void FriendIcon::SetData(std::shared_ptr<FriendData> unit) {
    if (!unit) {
        AllClose();
        return;
    }
    // Stored before the row check, so a companion with no usable row is still remembered.
    friendData = std::move(unit);
    friendDB = GX::gd->GetUnitFriendDB(friendData->UnitId);
    // Clears the previous companion's marks first; RefreshUI never touches obj_equipped, so it
    // stays hidden unless the owner shows it.
    AllClose();
    if (!friendDB || friendDB->delete_flag == 1) return;
    RefreshUI();
}

void FriendIcon::AllClose() {
    FriendIconShow(spr_icon, false);
    FriendIconShow(spr_icon_grade, false);
    FriendIconShow(obj_equipped.Get(), false);
    FriendIconShow(obj_lock.Get(), false);
    FriendIconShow(t_rank.Get(), false);
}

void FriendIcon::RefreshUI() {
    // Does nothing until SetData has stored a companion with a table row.
    if (!friendData || !friendDB) return;
    if (auto* icon = spr_icon.Get()) {
        icon->Owner().SetActive(true);
        icon->spriteName = friendData->UnitId;
    }
    GameData::SetUIIconGrade(spr_icon_grade.Get(), friendDB->unit_grade, friendDB->unique_flag == 1);
    FriendIconShow(obj_lock.Get(), friendData->IsLock);
    GameData::SetUIFriendRank(t_rank.Get(), friendData->Rank);
}

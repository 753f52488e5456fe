/*
 * Fills a companion icon cell: one of two child objects is shown depending on whether a companion
 * was given, and a filled cell then takes its icon name from the companion and its grade badge
 * from the companion's table row.
 */
#include "pvp/loadout/PVPSlot_FriendIcon.h"

#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "state/FriendData.h"
#include "state/GX.h"

void PVPSlot_FriendIcon::SetData(const std::shared_ptr<FriendData>& friendData) {
    const bool filled = friendData != nullptr;
    if (auto* info = obj_info.Get()) info->SetActive(filled);
    if (auto* empty = obj_empty.Get()) empty->SetActive(!filled);
    if (!filled) return;
    if (auto* icon = spr_friend_icon.Get()) icon->spriteName = friendData->UnitId;
    // Without a table row the badge keeps what it showed.
    if (const FriendDB* row = GX::gd->GetUnitFriendDB(friendData->UnitId))
        GameData::SetUIIconGrade(spr_friend_grade.Get(), friendData->Grade, row->unique_flag == 1);
}

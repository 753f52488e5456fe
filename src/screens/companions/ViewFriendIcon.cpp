/*
 * Looks the companion up in the unit table, then takes the grade frame from the table row but the
 * rank marks from the companion itself.
 */
#include "screens/companions/ViewFriendIcon.h"

#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "state/FriendData.h"
#include "state/GX.h"

void ViewFriendIcon::SetFriendData(const FriendData& unit) {
    const FriendDB* row = GX::gd->GetUnitFriendDB(unit.UnitId);
    if (!row) return;
    if (auto* icon = spr_icon.Get()) icon->spriteName = unit.UnitId;
    GameData::SetUIIconGrade(spr_icon_grade.Get(), row->unit_grade, row->unique_flag == 1);
    GameData::SetUIFriendRank(tr_rank.Get(), unit.Rank);
}

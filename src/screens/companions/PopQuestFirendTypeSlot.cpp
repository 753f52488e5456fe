/*
 * Shows one requirement of an expedition row and opens the companion list for it. PopQuestSlot
 * fills the cell through SetData and switches its dot through SetNoti. A tap passes the parent
 * slot, its row and this cell's index on to PopQuestFriendChoice.
 */
#include "screens/companions/PopQuestFirendTypeSlot.h"

#include "data/GameData.h"
#include "data/tables/FriendTables.h"
#include "engine/ComponentType.h"
#include "screens/companions/PopQuestFriendChoice.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"

#include <cstddef>

void PopQuestFirendTypeSlot::SetData(const FriendAdventureDB& row, std::int32_t index, PopQuestSlot& slot) {
    cParent = &slot;
    const auto i = static_cast<std::size_t>(index);
    // The index must fit all three lists. Otherwise SlotIndex is left alone, so a cell never
    // filled stays at -1 and ignores taps.
    if (index < 0 || i >= row.slot_type.size() || i >= row.slot_grade.size() || i >= row.slot_rank.size())
        return;
    shop::SetShownOf(spr_type, true);
    GX::gd->SetUISpriteName(spr_type.Get(), row.slot_type[i]);
    shop::SetShownOf(spr_Grade, true);
    GameData::SetUIIconGrade(spr_Grade.Get(), row.slot_grade[i], false);
    GameData::SetUIFriendRank(tr_Rank.Get(), row.slot_rank[i]);
    // Filling the cell always clears the dot, so callers set it afterwards.
    SetNoti(false);
    SlotIndex = index;
}

void PopQuestFirendTypeSlot::SetNoti(bool on) {
    shop::SetShown(obj_noti, on);
}

void PopQuestFirendTypeSlot::OnClickOpenFriendChoice() {
    PopQuestSlot* slot = cParent.Get();
    if (SlotIndex == -1 || !slot || slot->cData.adventure_state != 0 || !slot->avDB) return;
    if (auto* choice = slot->FriendChoice.Get()) choice->openUI(*slot, *slot->avDB, SlotIndex);
}

void PopQuestFirendTypeSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickOpenFriendChoice", &PopQuestFirendTypeSlot::OnClickOpenFriendChoice);
}

/*
 * Draws one companion in the expedition choice list and handles the tap that puts it into a
 * requirement or takes it out. The list's i_SlotIndex says which requirement is being filled. A
 * tap writes the choice to the list's fData and to the expedition slot, and UpdateData compares
 * the companion with both to decide on the mark.
 */
#include "screens/companions/QuestFriendChoiceSlot.h"

#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "screens/companions/FriendSlotData.h"
#include "screens/companions/PopQuestFriendChoice.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"

#include <algorithm>
#include <cstddef>

void QuestFriendChoiceSlot::UpdateData(const ReuseCellPtr& CellData) {
    // A record of another type casts to null; companion and table row then become null too, and
    // the pictures keep their previous content.
    Data = std::dynamic_pointer_cast<FriendSlot_Data>(CellData);
    frienddata = Data ? Data->db : nullptr;
    FD = frienddata ? GX::gd->GetUnitFriendDB(frienddata->UnitId) : nullptr;
    if (!frienddata) return;
    shop::SetSprite(spr_Icon, frienddata->UnitId);
    if (FD) GameData::SetUIIconGrade(spr_Grade.Get(), FD->unit_grade, FD->unique_flag != 0);
    GameData::SetUIFriendRank(tr_rank.Get(), frienddata->Rank);
    // The cell may have shown another companion before, so the mark goes off ahead of the early
    // return below.
    shop::SetShown(Select, false);
    PopQuestFriendChoice* list = cParent.Get();
    PopQuestSlot* slot = list ? list->cParent.Get() : nullptr;
    if (!slot || list->i_SlotIndex < 0 || list->i_SlotIndex >= static_cast<std::int32_t>(list->fData.size()))
        return;
    const auto& chosen = slot->AdvantureFriendList;
    // Both tests are needed: a companion chosen for requirement 2 is in the slot's list, yet gets
    // no mark while requirement 0 is being filled. Pointers are compared, so it must be the same
    // object.
    const bool inSlot = std::find(chosen.begin(), chosen.end(), frienddata) != chosen.end();
    Selectfriend(inSlot && list->fData[static_cast<std::size_t>(list->i_SlotIndex)] == frienddata);
}

std::int32_t QuestFriendChoiceSlot::Index() const {
    return Data ? Data->Index() : 0;
}

void QuestFriendChoiceSlot::Selectfriend(bool chosen) {
    shop::SetShown(Select, chosen);
}

void QuestFriendChoiceSlot::OnClick() {
    PopQuestFriendChoice* list = cParent.Get();
    PopQuestSlot* slot = list ? list->cParent.Get() : nullptr;
    const std::int32_t need = list ? list->i_SlotIndex : -1;
    if (!slot || !frienddata || need < 0 || need >= static_cast<std::int32_t>(list->fData.size())) return;
    // Tapping a marked cell undoes the choice. fData keeps its entry here, so the slot's own list
    // has to tell UpdateData that the companion is out.
    if (auto* mark = Select.Get(); mark && mark->ActiveSelf()) {
        mark->SetActive(false);
        slot->SetAdvantureSlot(nullptr, need);
        return;
    }
    // Both records are written before the list refreshes, since the mark depends on both.
    list->fData[static_cast<std::size_t>(need)] = frienddata;
    slot->SetAdvantureSlot(frienddata, need);
    list->RefreshUI();
}

void QuestFriendChoiceSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &QuestFriendChoiceSlot::OnClick);
}

/*
 * Lists the owned companions that meet one requirement of an expedition slot. openUI stores the
 * slot, row and requirement index, and RefreshUI rebuilds the list from them. The reuse grid gets
 * its cells from CreateFriendSlotFunc and its entries from insertfriendgrid.
 */
#include "screens/companions/PopQuestFriendChoice.h"

#include "data/GameData.h"
#include "data/tables/FriendTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "screens/companions/ExpeditionRules.h"
#include "screens/companions/FriendSlotData.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/companions/QuestFriendChoiceSlot.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/UIReuseGrid.h"

#include <cstddef>

void PopQuestFriendChoice::openUI(PopQuestSlot& slot, const FriendAdventureDB& row, std::int32_t index) {
    // InitUI hands the grid its cell factory, so it has to run before RefreshUI adds the first
    // entry. The parent, row and index are also set before that call, because RefreshUI filters by
    // them.
    if (!Init) InitUI();
    cParent = &slot;
    avDB = &row;
    i_SlotIndex = index;
    Owner().SetActive(true);
    if (auto* list = tr_Friendlist.Get())
        if (auto* view = list->GetComponentInParent<engine::ScrollView>()) view->ResetPosition();
    shop::SetShown(obj_NoFriend, false);
    RefreshUI();
}

void PopQuestFriendChoice::InitUI() {
    Init = true;
    if (auto* grid = r_FriendGrid.Get()) grid->InitData([this] { return CreateFriendSlotFunc(); });
    for (auto& entry : fData)
        entry = std::make_shared<FriendData>();
}

engine::GameObject* PopQuestFriendChoice::CreateFriendSlotFunc() {
    auto* tmpl = obj_cell_template.Get();
    auto* grid = r_FriendGrid.Get();
    // Without a template or grid there is nothing to copy or to attach to, and the grid gets a
    // null cell.
    if (!tmpl || !grid) return nullptr;
    engine::GameObject& cell = engine::Engine::Current().Instantiate(*tmpl, &grid->Owner());
    cell.SetActive(true);
    if (auto* slot = cell.GetComponent<QuestFriendChoiceSlot>()) slot->cParent = this;
    return &cell;
}

void PopQuestFriendChoice::insertfriendgrid(std::shared_ptr<FriendData> unit) {
    auto* grid = r_FriendGrid.Get();
    if (!grid) return;
    auto entry = std::make_shared<FriendSlot_Data>();
    entry->FriendInven = this;
    // The entry shares ownership of the companion. The move uses up only the parameter's own
    // reference; the player's list keeps its own.
    entry->db = std::move(unit);
    grid->AddItem(entry, false);
}

void PopQuestFriendChoice::RefreshUI() {
    auto* grid = r_FriendGrid.Get();
    if (!grid || !avDB) return;
    // Old entries go first, since the grid is refilled from the whole owned list.
    // UpdateAllCellData runs once at the end, after the last entry is in.
    grid->ClearItem(false);
    int added = 0;
    for (const auto& unit : GX::pd->friendItemList)
        if (unit && ExpeditionRules::Qualifies(*unit, *avDB, i_SlotIndex)) {
            insertfriendgrid(unit);
            ++added;
        }
    if (auto* hints = tr_Friendlist.Get()) {
        for (std::size_t i = 0; i < hints->ChildCount(); ++i)
            hints->Child(i)->SetActive(false);
        // One hint cell per companion kind of the requirement's grade and race.
        const auto i = static_cast<std::size_t>(i_SlotIndex);
        std::size_t kinds = 0;
        if (i < avDB->slot_grade.size() && i < avDB->slot_type.size())
            for (const auto& [id, row] : GX::gd->dicUnitFriendDB)
                if (row.unit_grade == avDB->slot_grade[i] && row.use_race == avDB->slot_type[i]) ++kinds;
        // The hints count kinds in the companion table, owned or not: if 6 rows match and there
        // are 10 hint cells, the first 6 are shown. Kinds beyond the number of cells get none.
        for (std::size_t k = 0; k < kinds && k < hints->ChildCount(); ++k)
            hints->Child(k)->SetActive(true);
        if (auto* layout = hints->GetComponent<engine::Grid>()) layout->Reposition();
    }
    // This depends on the qualifying companions added, not on the hints, so the notice can appear
    // together with hint cells.
    shop::SetShown(obj_NoFriend, added == 0);
    grid->UpdateAllCellData();
}

void PopQuestFriendChoice::OnClickClose() {
    Close();
}

void PopQuestFriendChoice::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopQuestFriendChoice::OnClickClose);
}

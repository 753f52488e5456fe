/*
 * Passes refills and taps on to the callbacks its owner installs, and keeps the shown item so that
 * a tap can report it.
 */
#include "screens/equipment/DisassembleEquipItem.h"

#include "engine/ComponentType.h"
#include "screens/equipment/EquipIcon.h"
#include "state/EquipData.h"

void DisassembleEquipItem::UpdateData(const ReuseCellPtr& CellData) {
    index = CellData ? CellData->Index() : -1;
    // Runs for index -1 too, and after index is stored, so the callback can read it from the cell.
    if (action_on_update) action_on_update(*this, index);
}

void DisassembleEquipItem::SetData(std::shared_ptr<EquipData> item) {
    cEquipData = std::move(item);
    // A null item is handed on as well, so the icon is told about the empty slot.
    if (auto* icon = cEquipIcon.Get()) icon->SetData(cEquipData);
}

void DisassembleEquipItem::OnClick() {
    // An empty slot ignores taps.
    if (action_onClick && cEquipData) action_onClick(cEquipData);
}

void DisassembleEquipItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &DisassembleEquipItem::OnClick);
}

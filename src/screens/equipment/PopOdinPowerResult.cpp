/*
 * Fills the card from the item's table row and then activates it, with OK closing it through the
 * popup stack.
 */
#include "screens/equipment/PopOdinPowerResult.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "state/EquipData.h"
#include "state/GX.h"

void PopOdinPowerResult::SetData(std::shared_ptr<EquipData> item) {
    _eData = std::move(item);
    Make();
    Owner().SetActive(true);
}

void PopOdinPowerResult::Make() {
    const EquipDB* row = _eData ? GX::gd->GetEquipDB(_eData->EquipId) : nullptr;
    // Without an item or a table row the widgets keep what they last showed, though SetData still
    // activates the card.
    if (!row) return;
    if (auto* icon = spr_icon.Get()) icon->spriteName = row->icon_id;
    GameData::SetUIIconGrade(spr_grade.Get(), row->common_grade, false);
    // Level 7 reads "+7"; level 0 clears the text.
    if (auto* label = lb_level.Get())
        label->SetText(_eData->Level >= 1 ? text::Format("+{0}", _eData->Level) : std::string());
}

void PopOdinPowerResult::OnClickOk() {
    // The press is dropped, not queued, while a request is running.
    if (GX::gd->IsConnecting()) return;
    PopStack::CloseAt(*this);
}

void PopOdinPowerResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopOdinPowerResult::OnClickOk);
}

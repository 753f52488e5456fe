/*
 * Passes the index of its list row to a callback, then draws and reports whatever grade SetData
 * stores.
 */
#include "pvp/match/PVPSlot_Ranking_Tier.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"

void PVPSlot_Ranking_Tier::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick", &PVPSlot_Ranking_Tier::OnClick);
}

void PVPSlot_Ranking_Tier::UpdateData(const ReuseCellPtr& CellData) {
    if (action_on_update && CellData) action_on_update(*this, CellData->Index());
}

void PVPSlot_Ranking_Tier::SetData(std::int32_t tier_grade) {
    idx_tier_grade = tier_grade;
    RefreshUI();
}

void PVPSlot_Ranking_Tier::RefreshUI() {
    GameData::SetUI_PvpTierGradeIcon(trf_grade_icon.Get(), idx_tier_grade);
    // Asked anew at each redraw, so a changed choice shows only after RefreshUI; without
    // func_selected the mark is hidden.
    if (engine::GameObject* mark = obj_select.Get()) mark->SetActive(func_selected && func_selected(idx_tier_grade));
}

void PVPSlot_Ranking_Tier::OnClick() {
    if (action_onClick) action_onClick(idx_tier_grade);
}

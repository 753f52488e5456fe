/*
 * Declares a list cell that stores only its grade and leaves the rest to its owner through three
 * callbacks: what a row holds, whether it is chosen and what a click does.
 */
#pragma once
// A tier grade of the PVP rankings' grade list: its icon and the mark of the grade
// chosen; a click chooses it.

#include "ui/UIReuseGrid.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>

class PVPSlot_Ranking_Tier : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::GameObject> trf_grade_icon;
    engine::Handle<engine::GameObject> obj_select;
    std::int32_t idx_tier_grade = 0;
    // Receives the cell and its row index, so the owner can pick the grade for that row and call
    // SetData.
    std::function<void(PVPSlot_Ranking_Tier&, std::int32_t)> action_on_update;
    std::function<void(std::int32_t)> action_onClick;
    // The choice is kept outside the cell, because a reused cell comes to stand for other rows.
    std::function<bool(std::int32_t)> func_selected;

    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetAction_OnUpdate(std::function<void(PVPSlot_Ranking_Tier&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void SetAction_OnClick(std::function<void(std::int32_t)> action) { action_onClick = std::move(action); }
    void SetFunc_Selected(std::function<bool(std::int32_t)> func) { func_selected = std::move(func); }
    void SetData(std::int32_t tier_grade);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // Only the object links are listed; the callbacks are set in code.
        f.Add("trf_grade_icon", &PVPSlot_Ranking_Tier::trf_grade_icon)
            .Add("obj_select", &PVPSlot_Ranking_Tier::obj_select);
    }
};

/*
 * Draws the inventory and grade tabs from state they ask for through callbacks. A click just
 * reports the tab's index and redraws nothing, so RefreshUI has to be called again once the
 * selection or lock changes.
 */
#include "screens/companions/FriendTabSlots.h"

#include "engine/ComponentType.h"

namespace {
const engine::Color kDimmed = engine::Color::FromBytes(189, 189, 189, 255);
}

void FriendInvenTabSlot::RefreshUI() {
    // With no callback set the tab counts as unselected; the lock below likewise stays hidden.
    const bool selected = func_selected && func_selected(inven_index);
    if (auto* s = spr_bg.Get()) s->spriteName = selected ? "book3" : "book2";
    if (auto* lock = obj_lock.Get()) lock->SetActive(func_locked && func_locked(inven_index));
}

void FriendInvenTabSlot::OnClick() {
    if (action_click) action_click(inven_index);
}

void FriendInvenTabSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &FriendInvenTabSlot::OnClick);
}

void FriendGradeTabSlot::RefreshUI() {
    const bool selected = func_selected && func_selected(grade_tab_index);
    if (auto* s = spr_bg.Get()) s->spriteName = selected ? "book3" : "book2";
    // Besides the background, the label colour marks the selected grade: white when selected,
    // light grey otherwise.
    if (auto* l = lb_name.Get()) l->color = selected ? engine::Color::White() : kDimmed;
}

void FriendGradeTabSlot::OnClick() {
    if (action_click) action_click(grade_tab_index);
}

void FriendGradeTabSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &FriendGradeTabSlot::OnClick);
}

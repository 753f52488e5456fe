/*
 * Resets the two attendance cells for reuse and passes their clicks on, a calendar day handing
 * over its row and an accumulated reward calling a plain callback.
 */
#include "screens/social/AttendanceSlots.h"

#include "screens/social/SocialUi.h"

void AttendanceSlot::ResetSlot() {
    GenericItemSlot::ResetSlot();
    row.reset();
    social::Show(obj_vip, false);
}

void AttendanceSlot::OnClick() {
    if (row && onClick) onClick(*row);
}

void AttendanceSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &AttendanceSlot::OnClick);
    DeclareCellMethods<AttendanceSlot>(m);
}

void AccumulateSlot::ResetSlot() {
    GenericItemSlot::ResetSlot();
    row.reset();
    social::SetText(lb_day, "");
    // Dropped on reset, so the owner must set it again afterwards; AttendanceSlot keeps its own.
    onClick = nullptr;
    social::Show(obj_effect, false);
    social::Show(obj_check, false);
}

void AccumulateSlot::OnClick() {
    if (onClick) onClick();
}

void AccumulateSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &AccumulateSlot::OnClick);
    DeclareCellMethods<AccumulateSlot>(m);
}

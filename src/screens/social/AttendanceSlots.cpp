#include "screens/social/AttendanceSlots.h"

#include "screens/social/SocialUi.h"

void AttendanceSlot::ResetSlot() {
    GenericItemSlot::ResetSlot();
    row.reset();
    social::Show(obj_vip, false);
}

void AttendanceSlot::SetSlot(const AttendanceDB& day) {
    row = day;
    GenericItemSlot::SetSlot(day.item_type, day.item_count, ':');
}

void AttendanceSlot::SetCheck(bool on) {
    social::Show(obj_check, on);
}

void AttendanceSlot::OnClick() {
    if (row && onClick) onClick(*row);
}

void AttendanceSlot::OnPress() {
    if (row && onShowDesc) onShowDesc(*row);
}

void AttendanceSlot::OnRelease() {
    if (onHideDesc) onHideDesc();
}

void AttendanceSlot::OnDragOut() {
    OnRelease();
}

void AttendanceSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &AttendanceSlot::OnClick);
    m.Add("OnPress", &AttendanceSlot::OnPress);
    m.Add("OnRelease", &AttendanceSlot::OnRelease);
    m.Add("OnDragOut", &AttendanceSlot::OnDragOut);
}

void AccumulateSlot::ResetSlot() {
    GenericItemSlot::ResetSlot();
    row.reset();
    social::SetText(lb_day, "");
    onClick = nullptr;
    social::Show(obj_effect, false);
    social::Show(obj_check, false);
}

void AccumulateSlot::SetSlot(const AccumulateDB& reward) {
    row = reward;
    GenericItemSlot::SetSlot(reward.item_type, reward.item_count, ':');
}

void AccumulateSlot::SetCheck(bool on) {
    social::Show(obj_check, on);
}

void AccumulateSlot::OnClick() {
    if (onClick) onClick();
}

void AccumulateSlot::OnPress() {
    if (row && onShowDesc) onShowDesc(*row);
}

void AccumulateSlot::OnRelease() {
    if (onHideDesc) onHideDesc();
}

void AccumulateSlot::OnDragOut() {
    OnRelease();
}

void AccumulateSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &AccumulateSlot::OnClick);
    m.Add("OnPress", &AccumulateSlot::OnPress);
    m.Add("OnRelease", &AccumulateSlot::OnRelease);
    m.Add("OnDragOut", &AccumulateSlot::OnDragOut);
}

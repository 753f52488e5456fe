/*
 * Funnels both named press methods through OnPress, which hands this slot to onPressSlot, if one
 * is set.
 */
#include "screens/companions/SlotFriendSkillDesc.h"

#include "engine/ComponentType.h"

void SlotFriendSkillDesc::OnPress(bool pressed) {
    if (onPressSlot) onPressSlot(*this, pressed);
}

void SlotFriendSkillDesc::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnPressDown", &SlotFriendSkillDesc::OnPressDown);
    m.Add("OnPressUp", &SlotFriendSkillDesc::OnPressUp);
}

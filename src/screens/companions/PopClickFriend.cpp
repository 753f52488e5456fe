/*
 * Fills the popup with one companion's icon and name and shows it; closing only hides the object,
 * so the same popup can be filled and shown again.
 */
#include "screens/companions/PopClickFriend.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "screens/companions/FriendIcon.h"
#include "state/FriendData.h"

void PopClickFriend::SetData(const std::shared_ptr<FriendData>& unit) {
    Owner().SetActive(true);
    if (auto* icon = Icon.Get()) icon->SetData(unit);
    if (auto* name = lb_Name.Get(); name && unit) name->SetText(unit->Name);
}

void PopClickFriend::ClosePop() {
    Owner().SetActive(false);
}

void PopClickFriend::DeclareMethods(engine::MethodTable& m) {
    m.Add("ClosePop", &PopClickFriend::ClosePop);
}

#include "screens/companions/CompanionScreenTypes.h"

#include "engine/render/Camera.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Layout.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/FriendTabSlots.h"
#include "screens/companions/FriendToolTip.h"
#include "screens/companions/PopClickFriend.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/ViewFriendIcon.h"

void RegisterCompanionScreenTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        TemplateTypes::Register<PopFriend>();
        TemplateTypes::Register<FriendIcon>();
        TemplateTypes::Register<ViewFriendIcon>();
        TemplateTypes::Register<FriendToolTip>();
        TemplateTypes::Register<PopClickFriend>();
        TemplateTypes::Register<FriendItem>();
        TemplateTypes::Register<FriendInvenTabSlot>();
        TemplateTypes::Register<FriendGradeTabSlot>();
        TemplateTypes::Register<FriendPartySlot>();
        return true;
    }();
    (void)once;
}

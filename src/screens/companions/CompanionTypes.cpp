#include "screens/companions/CompanionTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/FriendTabSlots.h"
#include "screens/companions/PopFriend.h"

namespace companions {

void RegisterCompanionTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<FriendItem>();
    TemplateTypes::Register<FriendInvenTabSlot>();
    TemplateTypes::Register<FriendGradeTabSlot>();
    TemplateTypes::Register<FriendPartySlot>();
}

} // namespace companions

#include "screens/companions/CompanionScreenTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/companions/CompanionTypes.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/FriendToolTip.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/companions/PopFriendSell.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopExtentInven.h"
#include "ui/UIReuseGrid.h"

void RegisterCompanionScreenTypes() {
    static const bool once = [] {
        engine::TemplateTypes::Register<PopFriend>();
        engine::TemplateTypes::Register<FriendIcon>();
        companions::RegisterCompanionTypes();
        return true;
    }();
    (void)once;
}

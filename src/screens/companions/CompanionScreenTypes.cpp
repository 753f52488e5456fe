#include "screens/companions/CompanionScreenTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/PopFriend.h"

void RegisterCompanionScreenTypes() {
    static const bool once = [] {
        engine::TemplateTypes::Register<PopFriend>();
        engine::TemplateTypes::Register<FriendIcon>();
        return true;
    }();
    (void)once;
}

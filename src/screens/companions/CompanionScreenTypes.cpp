#include "screens/companions/CompanionScreenTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/companions/FriendIcon.h"

void RegisterCompanionScreenTypes() {
    static const bool once = [] {
        engine::TemplateTypes::Register<FriendIcon>();
        return true;
    }();
    (void)once;
}

#include "screens/companions/CompanionScreenTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/companions/CompanionTypes.h"
#include "screens/companions/FriendIcon.h"

void RegisterCompanionScreenTypes() {
    static const bool once = [] {
        engine::TemplateTypes::Register<FriendIcon>();
        companions::RegisterCompanionTypes();
        return true;
    }();
    (void)once;
}

#include "screens/companions/CompanionScreenTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/companions/PopFriend.h"

void RegisterCompanionScreenTypes() {
    static const bool once = [] {
        engine::TemplateTypes::Register<PopFriend>();
        return true;
    }();
    (void)once;
}

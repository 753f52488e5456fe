// The template types of the settings, account, name, credits and share components.

#include "app/MainScene.h"
#include "app/PopChangeName.h"
#include "app/PopMyAccount.h"
#include "app/PopOption.h"
#include "app/StaffRoll.h"
#include "app/VHCapture.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/hero/PopHeroInfo.h"
#include "ui/PopAnimCtrl.h"

namespace lobby {

// Each Register call works on a complete component class, so the headers of all eight are included
// above. StaffRoll.h only forward-declares MainScene, BoneAnimator and WidgetTween for its
// handles, and their full headers are included here as well.
void RegisterSettingsTemplateTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<PopOption>();
    TemplateTypes::Register<StaffRoll>();
    TemplateTypes::Register<PopMyAccount>();
    TemplateTypes::Register<PopGuestSuggestion>();
    TemplateTypes::Register<PopChangeName>();
    TemplateTypes::Register<VHCapture>();
    TemplateTypes::Register<ShareObject>();
    TemplateTypes::Register<ShareImage>();
}

} // namespace lobby

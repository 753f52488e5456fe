#include "ui/UiTemplateTypes.h"

#include "engine/template/TemplateFields.h"
#include "ui/BackgroundManager.h"
#include "ui/BackgroundPlay.h"
#include "ui/CustomHSVColor.h"
#include "ui/GenericItemSlot.h"
#include "ui/InterfaceAnim.h"
#include "ui/LineMsg.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopBase.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopExit.h"
#include "ui/PopExtentInven.h"
#include "ui/PopGuide.h"
#include "ui/PopHighGrade.h"
#include "ui/PopSubFunc.h"
#include "ui/UITextureGradientChangable.h"
#include "ui/UiWidgetTypes.h"

void RegisterUiTemplateTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        TemplateTypes::Register<BackgroundManager>();
        TemplateTypes::Register<BackgroundPlay>();
        TemplateTypes::Register<CustomHSVColor>();
        TemplateTypes::Register<UITextureGradientChangable>();
        TemplateTypes::Register<LineMsg>();
        TemplateTypes::Register<PopAnimCtrl>();
        TemplateTypes::Register<GenericItemSlot>();
        TemplateTypes::Register<InterfaceAnim>();
        RegisterUiWidgetTypes();
        // The shared popups (those that hold a higher layer's classes are registered there).
        TemplateTypes::Register<PopBase>();
        TemplateTypes::Register<PopConfirmFunc>();
        TemplateTypes::Register<PopHighGrade>();
        TemplateTypes::Register<PopExtentInven>();
        TemplateTypes::Register<PopGuide>();
        TemplateTypes::Register<PopExit>();
        TemplateTypes::Register<PopSubFunc>();
        return true;
    }();
    (void)once;
}

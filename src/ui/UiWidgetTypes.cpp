#include "ui/UiWidgetTypes.h"

#include "engine/template/TemplateFields.h"
#include "ui/GenericItemSlot.h"
#include "ui/GoodsSlots.h"
#include "ui/LabelSlider.h"
#include "ui/MoneyView.h"
#include "ui/SmallWidgets.h"
#include "ui/SmoothMoveGrid.h"
#include "ui/UIReuseGrid.h"

void RegisterUiWidgetTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<UIReuseGrid>();
    TemplateTypes::Register<UIReuseScrollView>();
    TemplateTypes::Register<UIReuseDragScrollView>();
    TemplateTypes::Register<GenericItemSlot>();
    TemplateTypes::Register<ReuseGenericItemSlot>();
    TemplateTypes::Register<SlotBoxItem>();
    TemplateTypes::Register<MatIconSlot>();
    TemplateTypes::Register<GenericToolTip>();
    TemplateTypes::Register<DisableColor>();
    TemplateTypes::Register<GridCustom>();
    TemplateTypes::Register<SmoothMoveGrid>();
    TemplateTypes::Register<LabelSlider>();
    TemplateTypes::Register<MoneyView>();
}

#include "ui/UiWidgetTypes.h"

#include "engine/render/Material.h"
#include "engine/template/TemplateFields.h"
#include "ui/GenericItemSlot.h"
#include "ui/GoodsSlots.h"
#include "ui/LabelSlider.h"
#include "ui/MoneyView.h"
#include "ui/ScrollWidgets.h"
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
    TemplateTypes::Register<ButtonPressHighlight>();
    TemplateTypes::Register<HelpSlotItem>();
    TemplateTypes::Register<InfiniteScrollViewObject>();
    TemplateTypes::Register<CustomUIScrollView>();
    TemplateTypes::Register<CustomUIClipper>();
    if (!engine::Shader::Find(CustomUIClipper::ShaderName)) engine::Shader::Register(std::string(CustomUIClipper::ShaderName));
}

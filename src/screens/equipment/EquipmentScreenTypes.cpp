/*
 * Hands the component classes of the equipment screens to engine::TemplateTypes, so that they are
 * registered by type through one call. The whole list runs inside the initializer of a
 * function-local static, which makes the first call do the work and turns later calls into no-ops.
 * Some headers are here for types that the widget headers only forward-declare as handle targets,
 * such as the tween classes and MoneyView, rather than for a class in the list.
 */
#include "screens/equipment/EquipmentScreenTypes.h"

#include "engine/render/Renderers.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/companions/FriendIcon.h"
#include "screens/equipment/DisassembleEquipItem.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/EquipIconWidgets.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/EquipTransViews.h"
#include "screens/equipment/EquippedSlot_avatar.h"
#include "screens/equipment/EquippedSlot_equip.h"
#include "screens/equipment/JewelCells.h"
#include "screens/equipment/JewelHallItem.h"
#include "screens/equipment/MaterialWidgets.h"
#include "screens/equipment/OdinJewelCells.h"
#include "screens/equipment/PopAvatarInfo.h"
#include "screens/equipment/PopAvatarInfoAskMsg.h"
#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEnhanceMoveResult.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipEnhanceWarning.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopEquipView.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinPower.h"
#include "screens/equipment/PopOdinPowerResult.h"
#include "screens/equipment/PopOdinWarning.h"
#include "screens/equipment/PopReforge.h"
#include "screens/equipment/PopResult.h"
#include "screens/equipment/PopSellResult.h"
#include "screens/equipment/ReforgeView.h"
#include "screens/shop/ShopViewers.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopConfirmFunc.h"
#include "ui/MoneyView.h"
#include "ui/PopHighGrade.h"
#include "ui/UIReuseGrid.h"

void RegisterEquipmentScreenTypes() {
    // The static exists for its initializer, not its value: the language runs it once, and a
    // second thread arriving meanwhile waits for it to finish. If a registration threw, the static
    // would stay uninitialized and the next call would start the list again from the top.
    static const bool once = [] {
        using engine::TemplateTypes;
        // A component class has to be named in this list to be registered by this function;
        // including its header is not enough.
        TemplateTypes::Register<EquipItem>();
        TemplateTypes::Register<EquippedSlot_equip>();
        TemplateTypes::Register<PopEquipInfo>();
        TemplateTypes::Register<PopEnhance>();
        TemplateTypes::Register<PopEquipEnhanceWarning>();
        TemplateTypes::Register<PopDisassemble>();
        TemplateTypes::Register<DisassembleEquipItem>();
        TemplateTypes::Register<PopSellResult>();
        TemplateTypes::Register<PopAvatarInfo>();
        TemplateTypes::Register<PopAvatarInfoAskMsg>();
        TemplateTypes::Register<EquippedSlot_avatar>();
        TemplateTypes::Register<PopOdinPower>();
        TemplateTypes::Register<PopEnhanceMoveResult>();
        TemplateTypes::Register<PopOdinPowerResult>();
        TemplateTypes::Register<PopEquipTransInfo>();
        TemplateTypes::Register<PopEquipTransResult>();
        TemplateTypes::Register<EquipInfoTransSlot>();
        TemplateTypes::Register<PopJewelInfo>();
        TemplateTypes::Register<PopOdinJewel>();
        TemplateTypes::Register<PopOdinWarning>();
        TemplateTypes::Register<PopResult>();
        TemplateTypes::Register<PopReforge>();
        TemplateTypes::Register<ReforgeView>();
        TemplateTypes::Register<PopEquipView>();
        TemplateTypes::Register<JewelHallItem>();
        // One header can supply several entries: JewelCells.h gives this class and the next,
        // OdinJewelCells.h the two after them, and MaterialWidgets.h the three after those.
        TemplateTypes::Register<JewelInvenItem>();
        TemplateTypes::Register<JewelIcon>();
        TemplateTypes::Register<OdinJewelInvenItem>();
        TemplateTypes::Register<OdinMaterialItem>();
        TemplateTypes::Register<PopMaterialItem>();
        TemplateTypes::Register<PopMatResult>();
        TemplateTypes::Register<MultiMatItemSlot>();
        TemplateTypes::Register<EquipView>();
        // The result only gives the static something to hold, and the cast to void below keeps it
        // from being reported as an unused variable.
        return true;
    }();
    (void)once;
}

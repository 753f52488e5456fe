#include "screens/equipment/EquipmentScreenTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/equipment/EquipItem.h"
#include "screens/equipment/EquippedSlot_equip.h"
#include "screens/equipment/PopAvatarInfo.h"
#include "screens/equipment/PopDisassemble.h"
#include "screens/equipment/PopEnhance.h"
#include "screens/equipment/PopEquipInfo.h"
#include "screens/equipment/PopJewelInfo.h"
#include "screens/equipment/PopOdinJewel.h"
#include "screens/equipment/PopOdinPower.h"
#include "screens/equipment/PopResult.h"

void RegisterEquipmentScreenTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        TemplateTypes::Register<EquipItem>();
        TemplateTypes::Register<EquippedSlot_equip>();
        TemplateTypes::Register<PopEquipInfo>();
        TemplateTypes::Register<PopEnhance>();
        TemplateTypes::Register<PopDisassemble>();
        TemplateTypes::Register<PopAvatarInfo>();
        TemplateTypes::Register<PopOdinPower>();
        TemplateTypes::Register<PopJewelInfo>();
        TemplateTypes::Register<PopOdinJewel>();
        TemplateTypes::Register<PopResult>();
        return true;
    }();
    (void)once;
}

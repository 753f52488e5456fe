#include "screens/equipment/EquipmentScreenTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/equipment/PopEquip.h"

void RegisterEquipmentScreenTypes() {
    static const bool once = [] {
        engine::TemplateTypes::Register<PopEquip>();
        return true;
    }();
    (void)once;
}

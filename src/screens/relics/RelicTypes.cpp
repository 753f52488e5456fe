/*
 * Makes the component classes of the relic, alchemy and collection screens known to the template
 * system, in one function that client code calls. The full headers are included because
 * registering a class needs its complete definition, not just its name.
 */
#include "screens/relics/RelicTypes.h"

#include "engine/template/TemplateFields.h"
#include "rules/display/EquipSetSlot.h"
#include "screens/relics/AlchemyOpenSlot.h"
#include "screens/relics/CollectionCards.h"
#include "screens/relics/EquipSetItem.h"
#include "screens/relics/PopAlchemy.h"
#include "screens/relics/PopAlchemyExtraction.h"
#include "screens/relics/PopCollection.h"
#include "screens/relics/PopRelic.h"

namespace relics {

// Results of the calls are not used and no line reads what another produced. A new component class
// that templates are to create needs a line here as well as its own Fields table.
void RegisterRelicTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<Alchemy_slot_alchemy>();
    TemplateTypes::Register<PopAlchemyOpenSlot>();
    TemplateTypes::Register<PopAlchemySlotOpen>();
    TemplateTypes::Register<PopAlchemyOpenSlotResult>();
    TemplateTypes::Register<PopAlchemyExtraction>();
    TemplateTypes::Register<AlchemySlot_set>();
    TemplateTypes::Register<AlchemySlot_source>();
    TemplateTypes::Register<AlchemySlot_equip>();
    TemplateTypes::Register<PopAlchemyExtractionResult>();
    TemplateTypes::Register<AlchemyExtractionResult_slot_equip>();
    TemplateTypes::Register<EquipSetSlot>();
    TemplateTypes::Register<EquipSetItem>();
    TemplateTypes::Register<PopUnlockRecipe>();
    TemplateTypes::Register<PopCollectionEquipGradeSlot>();
    TemplateTypes::Register<PopCollectionEquipPartSlot>();
    TemplateTypes::Register<PopCollectionAvatarTypeSlot>();
    TemplateTypes::Register<PopCollectionFriendGradeSlot>();
    TemplateTypes::Register<PopCollectionEquipLeftSlot>();
    TemplateTypes::Register<PopCollectionEquipInfo>();
    TemplateTypes::Register<PopCollectEquipView>();
    TemplateTypes::Register<PopCollectionAvatarInfo>();
    TemplateTypes::Register<CollectionAvatarItem>();
    TemplateTypes::Register<PopCollectionFriendInfo>();
    TemplateTypes::Register<CollectFriendItem>();
    // These last four are the parts declared in PopRelic.h; the PopRelic screen itself is not
    // among the types registered here.
    TemplateTypes::Register<RelicItem>();
    TemplateTypes::Register<RelicInfoSlot>();
    TemplateTypes::Register<PopBuyRelic>();
    TemplateTypes::Register<PopRelicVehicleRuneInfo>();
}

} // namespace relics

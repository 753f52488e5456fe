/*
 * Registers the component classes used by the hero screens' templates with the engine's type
 * registry, all in one pass. The list also takes in classes that live outside the hero folder,
 * such as the vehicle player and the custom weapon. The work hangs on the initialiser of a static
 * local, so the function may be called from several places and only the first call registers.
 */
#include "screens/hero/HeroScreenTypes.h"

#include "battle/VehiclePlay.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/guild/GuildEmblemController.h"
#include "screens/hero/AvatarCells.h"
#include "battle/AvatarCustomWeapon.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/MaxLevelDesc.h"
#include "screens/hero/PopDecision.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/PopInput.h"
#include "screens/hero/PopNation.h"
#include "screens/hero/PopOpenSkill.h"
#include "screens/hero/PopSelectingHeroName.h"
#include "screens/hero/PopSkill.h"
#include "screens/hero/PortraitSlots.h"
#include "screens/hero/SlotHeroSkill.h"
#include "screens/hero/TitleController.h"
#include "screens/hero/TitleSlotItem.h"
#include "screens/hero/UI_SetCostume.h"
#include "ui/RenderOrders.h"

void RegisterHeroScreenTypes() {
    // C++ runs the initialiser of a static local once, even when threads arrive together; later
    // calls find it done and skip the list.
    static const bool once = [] {
        using engine::TemplateTypes;
        // The classes are template arguments, so a new entry needs its header included above.
        TemplateTypes::Register<UI_SetCostume>();
        TemplateTypes::Register<HeroPlay>();
        TemplateTypes::Register<SkinnedMeshSortingOrder>(); // the hero model's mesh order
        TemplateTypes::Register<VehiclePlay>();
        TemplateTypes::Register<PopHeroInfo>();
        TemplateTypes::Register<PortraitSlot>();
        TemplateTypes::Register<PortraitEdgeSlot>();
        TemplateTypes::Register<PopNation>();
        TemplateTypes::Register<NationSlot>();
        TemplateTypes::Register<TitleController>();
        TemplateTypes::Register<TitleSlotItem>();
        TemplateTypes::Register<PopSkill>();
        TemplateTypes::Register<PopOpenSkill>();
        TemplateTypes::Register<SlotHeroSkill>();
        TemplateTypes::Register<PopInput>();
        TemplateTypes::Register<PopSelectingHeroName>();
        TemplateTypes::Register<PopDecision>();
        TemplateTypes::Register<MaxLevelDesc>();
        TemplateTypes::Register<AvatarItem>();
        TemplateTypes::Register<AvatarOptionItem>();
        TemplateTypes::Register<AvatarCustomWeapon>();
        // The value carries no result; it only gives the static something to hold.
        return true;
    }();
    (void)once;
}

#include "screens/hero/HeroScreenTypes.h"

#include "battle/VehiclePlay.h"
#include "engine/template/TemplateFields.h"
#include "screens/hero/HeroPlay.h"
#include "screens/hero/PopDecision.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/PopInput.h"
#include "screens/hero/PopOpenSkill.h"
#include "screens/hero/PopSelectingHeroName.h"
#include "screens/hero/PopSkill.h"
#include "screens/hero/SlotHeroSkill.h"
#include "screens/hero/TitleSlotItem.h"
#include "screens/hero/UI_SetCostume.h"

void RegisterHeroScreenTypes() {
    static const bool once = [] {
        using engine::TemplateTypes;
        TemplateTypes::Register<UI_SetCostume>();
        TemplateTypes::Register<HeroPlay>();
        TemplateTypes::Register<VehiclePlay>();
        TemplateTypes::Register<PopHeroInfo>();
        TemplateTypes::Register<TitleSlotItem>();
        TemplateTypes::Register<PopSkill>();
        TemplateTypes::Register<PopOpenSkill>();
        TemplateTypes::Register<SlotHeroSkill>();
        TemplateTypes::Register<PopInput>();
        TemplateTypes::Register<PopSelectingHeroName>();
        TemplateTypes::Register<PopDecision>();
        return true;
    }();
    (void)once;
}

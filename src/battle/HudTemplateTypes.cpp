// The component kinds of the battle HUD that the stage scene's template carries.

#include "battle/BackgroundEffectMgr.h"
#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "battle/HudScreenKinds.h"
#include "battle/UIManager.h"
#include "engine/template/TemplateFields.h"
#include "ui/GenericItemSlot.h"
#include "ui/PartialUIMysteryBoxDesc.h"
#include "ui/PopAskConfirm.h"

HudScreenKinds& HudScreenKinds::Current() {
    static HudScreenKinds hooks;
    return hooks;
}

void RegisterHudTemplateTypes() {
    // The HUD, the zone clear banner, the mystery-box offer and the tower clear popup.
    if (const auto& screens = HudScreenKinds::Current().registerTemplateTypes) screens();
    engine::TemplateTypes::Register<DropArtifactBox>();
    engine::TemplateTypes::Register<BackgroundEffectMgr>();
    engine::TemplateTypes::Register<PartialUIMysteryBoxDesc>();
    // The tower clear popup's confirm and its reward cells.
    engine::TemplateTypes::Register<PopAskConfirm>();
    engine::TemplateTypes::Register<GenericItemSlot>();
}

// The component kinds of the battle HUD that the stage scene's template carries.

#include "app/Loading.h"
#include "app/PopReboot.h"
#include "battle/DropArtifactBox.h"
#include "engine/template/TemplateFields.h"
#include "screens/content/ClearReward.h"
#include "screens/content/PartialUIMysteryBoxDesc.h"
#include "screens/content/PopBuff.h"
#include "screens/content/PopClear.h"
#include "ui/BackgroundEffectMgr.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopAskConfirm.h"
#include "ui/UIManager.h"

void RegisterHudTemplateTypes() {
    engine::TemplateTypes::Register<UIManager>();
    engine::TemplateTypes::Register<DropArtifactBox>();
    engine::TemplateTypes::Register<BackgroundEffectMgr>();
    engine::TemplateTypes::Register<ClearReward>();
    engine::TemplateTypes::Register<PopBuff>();
    engine::TemplateTypes::Register<PartialUIMysteryBoxDesc>();
    // The tower clear popup with its confirm and its reward cells.
    engine::TemplateTypes::Register<PopClear>();
    engine::TemplateTypes::Register<PopAskConfirm>();
    engine::TemplateTypes::Register<GenericItemSlot>();
}

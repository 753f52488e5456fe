// The component kinds of the battle HUD that the stage scene's template carries.

#include "battle/BackgroundEffectMgr.h"
#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "battle/PartialUIBtnStatDecrease.h"
#include "battle/PartialUIHeroStatus.h"
#include "battle/SceneOverlays.h"
#include "battle/UIHpGage.h"
#include "battle/UIManager.h"
#include "engine/template/TemplateFields.h"
#include "battle/StartFade.h"
#include "ui/BuffIconManager.h"
#include "ui/DialogueSystem.h"
#include "ui/LineMsg.h"
#include "ui/MiniDialogue.h"
#include "ui/OpenNoticeGame.h"
#include "ui/SideTalkingSystem.h"
#include "ui/GenericItemSlot.h"
#include "ui/UiWidgetTypes.h"
#include "ui/PartialUIMysteryBoxDesc.h"
#include "ui/PopAskConfirm.h"

// Registers the component types of the stage scene's HUD with the engine's template registry, one
// call per type, and passes the overlay and widget groups on to registration functions of their
// own. Nothing is returned or kept here, so the effect lies wholly in the registry.
void RegisterHudTemplateTypes() {
    engine::TemplateTypes::Register<DropArtifactBox>();
    engine::TemplateTypes::Register<BackgroundEffectMgr>();
    engine::TemplateTypes::Register<StartFade>();
    engine::TemplateTypes::Register<PartialUIMysteryBoxDesc>();
    engine::TemplateTypes::Register<UIHpGage>();
    engine::TemplateTypes::Register<PartialUIBtnStatDecrease>();
    engine::TemplateTypes::Register<PartialUIHeroStatus>();
    engine::TemplateTypes::Register<BuffIconManager>();
    engine::TemplateTypes::Register<LineMsg>();
    engine::TemplateTypes::Register<OpenNoticeGame>();
    // Overlay types come in through this call, so one absent from the list above may still be
    // registered.
    RegisterOverlayTemplateTypes();
    engine::TemplateTypes::Register<DialogueSystem>();
    engine::TemplateTypes::Register<DialogueBundlesObject>();
    engine::TemplateTypes::Register<MiniDialogue>();
    engine::TemplateTypes::Register<SideTalkingSystem>();
    // The tower clear popup's confirm and its reward cells.
    engine::TemplateTypes::Register<PopAskConfirm>();
    engine::TemplateTypes::Register<GenericItemSlot>();
    // Runs last and adds the shared UI widget types beside the HUD's own ones; this file includes
    // their header for that call.
    RegisterUiWidgetTypes();
}

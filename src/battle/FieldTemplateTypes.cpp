#include "battle/FieldTemplateTypes.h"

#include "app/Loading.h"
#include "app/PopReboot.h"
#include "app/ResourcePool.h"
#include "battle/BaseUnit.h"
#include "battle/BattleCamera.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/ParallaxMap.h"
#include "battle/UnitCamp.h"
#include "engine/template/TemplateFields.h"
#include "screens/content/PopClear.h"
#include "skills/AttackShot.h"
#include "ui/HitedLabel2.h"
#include "ui/UIManager.h"

void RegisterFieldTemplateTypes() {
    engine::RegisterEngineTemplateTypes();
    engine::TemplateTypes::Register<GameManager>();
    engine::TemplateTypes::Register<UnitCamp>();
    engine::TemplateTypes::Register<MonCamp>();
    engine::TemplateTypes::Register<BattleCamera>();
    engine::TemplateTypes::Register<ParallaxMap>();
    RegisterHudTemplateTypes(); // the HUD with its panels and the background effects
    engine::TemplateTypes::Register<ResourcePool>();
    engine::TemplateTypes::Register<HitedLabel2>();
    engine::TemplateTypes::Register<Sleepmode>();
    engine::TemplateTypes::Register<PopClear>();
    // The units, shots and on-hit options the stage's templates carry.
    RegisterUnitTemplateTypes();
    RegisterSkillTemplateTypes();
}

#include "battle/FieldTemplateTypes.h"

#include "battle/BattleCamera.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/ParallaxMap.h"
#include "battle/UnitCamp.h"
#include "engine/template/TemplateFields.h"
#include "ui/UIManager.h"

void RegisterFieldTemplateTypes() {
    engine::RegisterEngineTemplateTypes();
    engine::TemplateTypes::Register<GameManager>();
    engine::TemplateTypes::Register<UnitCamp>();
    engine::TemplateTypes::Register<MonCamp>();
    engine::TemplateTypes::Register<BattleCamera>();
    engine::TemplateTypes::Register<ParallaxMap>();
    engine::TemplateTypes::Register<UIManager>();
}

#include "screens/dungeon/DungeonTemplateTypes.h"

#include "battle/GameManager.h"
#include "engine/template/TemplateFields.h"
#include "screens/dungeon/ChallengeTowerCells.h"
#include "screens/dungeon/DungeonSlot.h"
#include "screens/dungeon/PopChallengeTower.h"
#include "screens/dungeon/PopContinue.h"
#include "screens/dungeon/PopDungeon.h"
#include "screens/dungeon/PopDungeonEnter.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "screens/dungeon/PopPause.h"

void RegisterDungeonTemplateTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<PopDungeon>();
    TemplateTypes::Register<DungeonSlot>();
    TemplateTypes::Register<PopDungeonEnter>();
    TemplateTypes::Register<PopDungeonResult>();
    TemplateTypes::Register<PopChallengeTower>();
    TemplateTypes::Register<ChallengeTowerFloor>();
    TemplateTypes::Register<SlotChallengeTowerRank>();
    TemplateTypes::Register<ChallengeTowerCloud>();
}

void RegisterDungeonStageTemplateTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<PopContinue>();
    TemplateTypes::Register<PopPause>();
}

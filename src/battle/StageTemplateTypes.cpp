/*
 * Runs the four registrations of the spawn, monster, NPC and drop template types in one call.
 */
#include "battle/StageTemplateTypes.h"

#include "battle/DropRewardBase.h"
#include "battle/EliteUnit.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/NpcUnit.h"

void RegisterStageTemplateTypes() {
    RegisterSpawnTemplateTypes();
    RegisterMonsterUnitTemplateTypes();
    RegisterNpcTemplateTypes();
    RegisterDropTemplateTypes();
}

#include "client/StageScene.h"

#include "app/AppRuntime.h"
#include "battle/DropRewardBase.h"
#include "battle/EliteUnit.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/NpcUnit.h"

namespace client {

void InstallStage(engine::Engine& engine) {
    RegisterFieldTemplateTypes();
    // The hero, the party and the monster side's kinds (registering a class again only
    // replaces its entry with the same one).
    RegisterHeroTemplateTypes();
    RegisterPartyTemplateTypes();
    RegisterMonsterUnitTemplateTypes();
    RegisterNpcTemplateTypes();
    RegisterSpawnTemplateTypes();
    RegisterDropTemplateTypes();
    app::RegisterTemplateScene(engine, "GameScene", kStageSceneTemplate);
}

} // namespace client

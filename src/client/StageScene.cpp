#include "client/StageScene.h"

#include "app/AppRuntime.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/StageTemplateTypes.h"

namespace client {

void InstallStage(engine::Engine& engine) {
    RegisterFieldTemplateTypes();
    // The hero, the party and the monster side's kinds (registering a class again only
    // replaces its entry with the same one).
    RegisterHeroTemplateTypes();
    RegisterPartyTemplateTypes();
    RegisterStageTemplateTypes();
    app::RegisterTemplateScene(engine, "GameScene", kStageSceneTemplate);
}

} // namespace client

/*
 * Registers the battle and match template classes, then the two scenes built from templates that
 * carry them; `StartUp` puts the app's own installation first.
 */
#include "client/StageScene.h"

#include "app/AppRuntime.h"
#include "battle/FieldTemplateTypes.h"
#include "pvp/match/PvpMatchInstall.h"

namespace client {

void InstallStage(engine::Engine& engine) {
    RegisterFieldTemplateTypes(); // every kind the stage, unit and shot templates carry
    app::RegisterTemplateScene(engine, "GameScene", kStageSceneTemplate);
}

void InstallPvpScene(engine::Engine& engine) {
    // Also run by `InstallStage`; repeated so this installer does not depend on that one.
    RegisterFieldTemplateTypes();
    RegisterPvpTemplateTypes();
    app::RegisterTemplateScene(engine, "PVPScene", kPvpSceneTemplate);
}

void StartUp(engine::Engine& engine) {
    app::InstallClient(engine);
    InstallStage(engine);
    InstallPvpScene(engine);
}

} // namespace client

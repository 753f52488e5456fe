#include "client/StageScene.h"

#include "app/AppRuntime.h"
#include "battle/FieldTemplateTypes.h"

namespace client {

void InstallStage(engine::Engine& engine) {
    RegisterFieldTemplateTypes(); // every kind the stage, unit and shot templates carry
    app::RegisterTemplateScene(engine, "GameScene", kStageSceneTemplate);
}

} // namespace client

#pragma once
// The battle scenes of the client: every battle class the stage's templates carry is
// registered, and the scene "GameScene" is built from the stage template, "PVPScene"
// from the PVP scene template. The app layer
// knows nothing of the battle, so the client, which links both, wires the two here.

namespace engine {
class Engine;
}

namespace client {

/// The template the stage scene is one copy of.
inline constexpr const char* kStageSceneTemplate = "Prefabs/Stage/GameScene";

/// Registers the battle's template classes and the scene "GameScene".
void InstallStage(engine::Engine& engine);

/// The template the PVP scene is one copy of.
inline constexpr const char* kPvpSceneTemplate = "Prefabs/PVP/PVPScene";

/// Registers the battle's and the PVP match's template classes and the scene "PVPScene".
void InstallPvpScene(engine::Engine& engine);

/// The client's whole start-up on an engine: every hook, class and scene of the app
/// (app::InstallClient), then both battle scenes.
void StartUp(engine::Engine& engine);

} // namespace client

#pragma once
// Wires the client into an engine: the component classes the scene and popup
// templates hold, the scenes built from "Scenes/<name>" templates, and the frame
// hook that hands the phone services' results to the game once per frame.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

/// Registers the start-up, title, loading and popup classes for templates.
void RegisterAppTemplateTypes();
/// The scenes whose templates exist under "Scenes/" ("LogoScene", "TitleScene",
/// "LoadingScene", "MainScene", ...), each built from its template.
void RegisterScenes(engine::Engine& engine);
/// Registers the scene `name` as one copy of the template at `path`, with the request
/// overlay bound when the copy has one. The scenes of other layers (the stage scene of
/// the battle) are registered this way by whoever links those layers.
void RegisterTemplateScene(engine::Engine& engine, const std::string& name, const std::string& path);
/// `RegisterAppTemplateTypes` and `RegisterScenes`, plus the delivery of the phone
/// services' results on the frame loop.
void InstallClient(engine::Engine& engine);

/// The scene names the client knows.
[[nodiscard]] const std::vector<std::string>& SceneNames();

} // namespace app

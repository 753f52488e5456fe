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
/// Both of the above, plus the delivery of the phone services' results on the frame loop.
void InstallClient(engine::Engine& engine);

/// The scene names the client knows.
[[nodiscard]] const std::vector<std::string>& SceneNames();

} // namespace app

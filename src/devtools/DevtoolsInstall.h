#pragma once
// Start-up of the developer tools in a development build: their component classes join the
// template registry, and every tool scene template under "Scenes/Dev/" becomes a scene of its
// own name, which the client can open directly.

namespace engine {
class Engine;
}

namespace devtools {

void RegisterDevtoolsTemplateTypes();
/// Registers the tool scenes found under "Scenes/Dev/"; returns how many.
int RegisterToolScenes(engine::Engine& engine);

} // namespace devtools

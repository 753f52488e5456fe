#pragma once
// The lobby scene "MainScene": its component classes for templates and its builder,
// which makes the lobby from the template "Lobby/MainScene".

namespace engine {
class SceneManager;
}

namespace lobby {

/// The template of the lobby scene's root.
inline constexpr const char* kLobbyTemplate = "Lobby/MainScene";
/// The template of the lobby's request overlay.
inline constexpr const char* kConnectingTemplate = "Lobby/Connecting";

/// Registers the component classes the lobby templates hold (once per process).
void RegisterLobbyTypes();
/// Registers the builder of the scene "MainScene" (the lobby types included).
void RegisterMainScene(engine::SceneManager& scenes);

} // namespace lobby

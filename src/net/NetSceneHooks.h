#pragma once
// What the sender and the dispatcher ask of the scenes above the protocol: the
// current scene's error-level popup, the pauses after a failure, and the toasts.
// The client's start-up installs the one instance (app::InstallNetHooks); an
// entry left empty does nothing, as when no scene of that kind is loaded.

#include <functional>
#include <string>

namespace net {

struct SceneHooks {
    /// Opens the error-level popup of the current scene; false when the scene has none.
    std::function<bool(const std::string& title, const std::string& text, int level)> openRebootPopup;
    /// After a network failure: pauses the PVP match or the stage and stops time.
    std::function<void()> pauseForNetworkFailure;
    /// After a server error: pauses the stage in the stage or intro scene.
    std::function<void(int level)> pauseStageForError;
    /// The lobby's toast, else the battle HUD's.
    std::function<void(const std::string& text, float seconds)> showToast;
    /// The lobby's toast only.
    std::function<void(const std::string& text, float seconds)> showLobbyToast;
};

/// Replaces the installed scene hooks.
void InstallSceneHooks(SceneHooks hooks);

} // namespace net

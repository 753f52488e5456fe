#pragma once
// What the sender and the dispatcher ask of the scenes above the protocol beyond
// the model's scene links (the error popup and the toasts come from those): the
// pauses after a failure. The client's start-up installs the one instance
// (app::InstallNetHooks); an entry left empty does nothing, as when no stage or
// match is loaded.

#include <functional>
#include <string>

namespace net {

struct SceneHooks {
    /// After a network failure: pauses the PVP match or the stage and stops time.
    std::function<void()> pauseForNetworkFailure;
    /// After a server error: pauses the stage in the stage or intro scene.
    std::function<void(int level)> pauseStageForError;
};

/// Replaces the installed scene hooks.
void InstallSceneHooks(SceneHooks hooks);
/// The installed scene hooks (all empty until installed).
[[nodiscard]] const SceneHooks& InstalledSceneHooks();

} // namespace net

#pragma once
// Fills net's hooks with the client's scenes: the error-level popup of the current
// scene, the pauses of the stage and the PVP match, the toasts, and the push
// registration token.

namespace app {

/// Installs net::SceneHooks and the push-token source (idempotent).
void InstallNetHooks();

} // namespace app

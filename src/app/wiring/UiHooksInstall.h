#pragma once
// Fills the shared widgets' hooks: the lobby backdrop's scene load through the
// lobby's loading screen and the battle popups' pause of the stage.

namespace app {

/// Installs LobbyLoading and PopupStagePause (idempotent).
void InstallUiHooks();

} // namespace app

#pragma once
// Fills the shared widgets' and the battle HUD's hooks: the lobby backdrop's scene
// load through the lobby's loading screen, the battle popups' pause of the stage,
// and the registration of the HUD's kinds that name the client's screens.

namespace app {

/// Installs LobbyLoading, PopupStagePause and HudScreenKinds (idempotent).
void InstallUiHooks();

} // namespace app

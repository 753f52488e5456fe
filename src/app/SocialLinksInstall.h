#pragma once
// Fills the social screens' links to the lobby: toasts, the top bar, the pending-popup
// sequence, the reward popup and the mail badge; and, while the lobby has none of its
// own, the lobby refresh the full screens send when they close.

namespace app {

/// Installs social::LobbyLinks (idempotent).
void InstallSocialLinks();

} // namespace app

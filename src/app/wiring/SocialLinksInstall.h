#pragma once
// Fills the social screens' links to the lobby: toasts, the top bar, the pending-popup
// sequence, the reward popups (the goods view and the new item's card), the mail badge
// and the other player's hero viewer; and, while the lobby has none of its
// own, the lobby refresh the full screens send when they close.

namespace app {

/// Installs social::LobbyLinks (idempotent).
void InstallSocialLinks();

} // namespace app

#pragma once
// Fills the guild screens' links to the lobby.

namespace app {
void InstallGuildLobbyLinks();
}

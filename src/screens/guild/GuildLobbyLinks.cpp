/*
 * Holds one shared set of lobby callbacks, empty until installed; each install replaces the whole
 * set.
 */
#include "screens/guild/GuildLobbyLinks.h"

#include <utility>

namespace guild {

namespace {
LobbyLinks& Installed() {
    static LobbyLinks links;
    return links;
}
} // namespace

void InstallLobbyLinks(LobbyLinks links) {
    Installed() = std::move(links);
}

const LobbyLinks& Lobby() {
    return Installed();
}

} // namespace guild

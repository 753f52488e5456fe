/*
 * Keeps one process-wide set of lobby callbacks and forwards toasts, top-bar redraws and lobby
 * lookups to it.
 */
#include "screens/social/SocialLinks.h"


namespace social {
namespace {
// Built on first use, so it exists before whichever of installing or reading comes first.
LobbyLinks& Installed() {
    static LobbyLinks links;
    return links;
}
} // namespace

void InstallLobbyLinks(LobbyLinks links) {
    Installed() = std::move(links);
}

const LobbyLinks& Links() {
    return Installed();
}

void Toast(const Lobby& lobby, const std::string& text) {
    if (const auto& toast = Installed().toast) toast(lobby, text);
}

void SetTopData(const Lobby& lobby) {
    if (const auto& top = Installed().setTopData) top(lobby);
}

void BindLobby(Lobby& main, const engine::GameObject& object) {
    // A lobby already bound is kept.
    if (main.Empty())
        if (const auto& find = Installed().lobbyOf) main = find(object);
}

} // namespace social

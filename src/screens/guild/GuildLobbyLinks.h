#pragma once
// What the guild screens ask of the lobby, which lives in a higher layer: the top bar,
// the title badge, the lobby's guild emblem and chat badge, the new-chat mark and the
// other player's hero viewer. The lobby fills it at start-up (app::InstallGuildLobbyLinks);
// an entry left empty does nothing, as when no lobby is loaded.

#include <functional>

struct T_WEB_ACCOUNT_OTHER_USER_INFO;

namespace guild {

struct LobbyLinks {
    std::function<void()> setTopData;
    std::function<void()> setUserTitle;
    std::function<void()> setLobbyGuildEmblem;
    /// Whether the lobby's guild chat badge is shown.
    std::function<bool()> lobbyChatBadgeShown;
    /// Hides the lobby's guild chat badge.
    std::function<void()> lobbyChatBadgeOff;
    /// Shows another player's hero from the other-user reply.
    std::function<void(const T_WEB_ACCOUNT_OTHER_USER_INFO&)> showOtherUser;
};

void InstallLobbyLinks(LobbyLinks links);
[[nodiscard]] const LobbyLinks& Lobby();

/// Runs a link when it is set.
template <class F, class... A>
void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

} // namespace guild

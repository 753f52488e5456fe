#pragma once
// What the social screens ask of the lobby above them: the top bar, the pending-popup
// sequence, the reward popups, the mail badge, the item card and the other player's
// hero viewer. The client's start-up installs the one instance
// (app::InstallSocialLinks); an entry left empty does nothing, as when no lobby is
// loaded.

#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EquipData;
class MainScene;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;

namespace social {

/// The lobby root a screen names (its `main`); an empty one means the loaded lobby's.
using Lobby = engine::Handle<MainScene>;

struct LobbyLinks {
    /// The lobby root an object of the lobby scene belongs to (empty outside one).
    std::function<Lobby(const engine::GameObject& object)> lobbyOf;
    /// A message on the lobby's toast line for 1 s.
    std::function<void(const Lobby& lobby, const std::string& text)> toast;
    /// Redraws the lobby's top bar.
    std::function<void(const Lobby& lobby)> setTopData;
    /// Goes on to the next pending lobby popup.
    std::function<void(const Lobby& lobby)> showStuffs;
    /// Shows gained goods in the lobby's reward popup.
    std::function<void(const Lobby& lobby, const std::vector<std::string>& goods)> openRewardType;
    /// Refreshes the lobby's mail badge.
    std::function<void(const Lobby& lobby)> refreshPostNotice;
    /// Shows the one-reward goods popup.
    std::function<void(const std::string& kind, std::int64_t count)> openMoneyView;
    /// Shows the item card of a newly gained item.
    std::function<void(const std::shared_ptr<EquipData>& item)> openNewItemView;
    /// Fills and shows the other player's hero viewer.
    std::function<void(const T_WEB_ACCOUNT_OTHER_USER_INFO& info)> openOtherHero;
};

/// Replaces the installed links.
void InstallLobbyLinks(LobbyLinks links);
/// The installed links (all empty until installed).
[[nodiscard]] const LobbyLinks& Links();

/// The lobby's toast for 1 s (nothing without a lobby).
void Toast(const Lobby& lobby, const std::string& text);
/// Redraws the lobby's top bar.
void SetTopData(const Lobby& lobby);
/// Binds a screen's lobby root, when it has none, to the lobby its object belongs to.
void BindLobby(Lobby& main, const engine::GameObject& object);

} // namespace social

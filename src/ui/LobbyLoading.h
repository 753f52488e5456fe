#pragma once
// How the lobby backdrop leaves the lobby: the load of a scene through the lobby's
// loading screen. The client's start-up fills the one instance (app::InstallUiHooks);
// left empty, as with no lobby loaded, nothing loads.

#include <functional>
#include <string>

struct LobbyLoading {
    /// Loads the scene through the empty loading scene of the lobby.
    std::function<void(const std::string& sceneName)> loadScene;

    /// The process-wide instance.
    static LobbyLoading& Current();
};

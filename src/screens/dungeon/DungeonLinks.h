#pragma once
// What the dungeon and tower screens ask of the lobby they sit in: the scene changes,
// the lobby refresh, the reward popup, the shared confirm popup, the backdrop and the
// interface panels, the next pending lobby item, and the viewer of another player's
// hero. The client's start-up fills the one table (app::InstallDungeonLinks); an entry
// left empty does nothing, as when the screens run without a lobby.

#include <functional>
#include <string>
#include <vector>

class BackgroundManager;
class InterfaceAnim;
class PopConfirmFunc;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;

struct DungeonLinks {
    /// Closes the lobby door and loads the stage scene.
    std::function<void()> loadGameScene;
    /// Closes the lobby door and loads the PVP scene.
    std::function<void()> loadPvpScene;
    /// Sends the lobby refresh with the lobby's own reply handler.
    std::function<void()> refreshLobby;
    /// Redraws the lobby's top bar.
    std::function<void()> setTopData;
    /// The lobby's reward popup for a list of goods strings.
    std::function<void(const std::vector<std::string>& goods)> openRewardType;
    /// The lobby's shared yes/no popup; null without a lobby.
    std::function<PopConfirmFunc*()> confirmPopup;
    /// The lobby backdrop; null without a lobby.
    std::function<BackgroundManager*()> background;
    /// The lobby's interface panels; null without a lobby.
    std::function<InterfaceAnim*()> interfacePanels;
    /// Lets the lobby show its next pending item.
    std::function<void()> showStuffs;
    /// Fills and shows the lobby's viewer of another player's hero.
    std::function<void(const T_WEB_ACCOUNT_OTHER_USER_INFO& info)> showOtherUser;

    /// The process-wide table.
    static DungeonLinks& Current();
    /// Empties every entry (tests).
    static void Reset() { Current() = DungeonLinks{}; }
};

#pragma once
// What the stage asks of the screens drawn over it: the tower clear popup, the zone
// clear banner, the advert mystery-box offer, the loading screen and the error popup,
// and the registration of the screen kinds a stage template carries. The screens
// fill the one table at start-up; an entry left empty does nothing (and reports that
// nothing took the request), as when the HUD has no such screen.

#include "data/VHDEFINE.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class UIDungeonResult;
class UIManager;
struct MysteryBoxDB;

struct StageScreens {
    /// Registers the screen kinds a stage scene's templates carry, and the HUD that names them.
    std::function<void()> RegisterTemplateTypes;
    /// Opens the HUD's tower clear popup with its next-floor, replay and exit actions,
    /// the floor just cleared, the run's result, whether the entry cost is short and
    /// whether the next entry is free.
    std::function<void(UIManager& hud, std::function<void()> next, std::function<void()> replay,
                       std::function<void()> exit, std::string zoneId, std::shared_ptr<UIDungeonResult> result,
                       bool lackOfHeroPoint, bool free)>
        OpenTowerClear;
    /// Fills and shows the HUD's zone clear banner: the server's exp and gold beyond the
    /// stage's own counts, those counts, and the honour coins.
    std::function<void(UIManager& hud, std::int64_t exp, std::int64_t gold, std::int64_t expPlus,
                       std::int64_t goldPlus, std::int32_t honorCoin)>
        ShowClearReward;
    /// Opens the HUD's dungeon revive offer; false when the HUD has none.
    std::function<bool(UIManager& hud)> OpenDungeonRevive;
    /// Opens the HUD's offer of an advert mystery box.
    std::function<void(UIManager& hud, const MysteryBoxDB* box)> OpenMysteryBoxOffer;
    /// Loads a scene behind the HUD's loading screen; false when the HUD has none.
    std::function<bool(UIManager& hud, const std::string& scene, int backdrop)> LoadSceneBehindLoading;
    /// Opens the HUD's error popup with its texts and error level.
    std::function<void(UIManager& hud, const std::string& title, const std::string& content,
                       VHDEFINE::EWebErrorLevel level)>
        OpenErrorPopup;
    /// Whether the HUD's error popup is open.
    std::function<bool(const UIManager& hud)> ErrorPopupOpen;

    /// The frame step of the HUD's game-speed toggle (its countdown and redraw), called on
    /// every frame the stage is not paused.
    std::function<void(UIManager& hud)> UpdateGamespeed;
    /// Opens the HUD's help popup on the stat shortfall.
    std::function<void(UIManager& hud)> OpenStatDecreaseHelp;

    /// The process-wide table.
    static StageScreens& Current();
    /// Empties every entry (tests).
    static void Reset() { Current() = StageScreens{}; }
};

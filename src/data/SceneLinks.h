#pragma once
// What the static data and the player state ask of the scenes: the roots of the
// loaded scenes (lobby, title, stage, PVP match), the toasts, the error-level
// popup, the unlock notices and the input locks of the popups. The client's
// start-up installs the one instance (app::InstallSceneLinks); an entry left
// empty finds nothing and does nothing, as when no scene of that kind is loaded.

#include <cstdint>
#include <functional>
#include <string>

class GameData;
class GameManager;
class MainScene;
class PopReboot;
class PVPGameManager;
class TitleScene;
class UIManager;

namespace data {

struct SceneLinks {
    /// The lobby root; the lookup may keep it in `GameData::cachedMainscene`.
    std::function<MainScene*(GameData&)> mainScene;
    /// The title root.
    std::function<TitleScene*()> titleScene;
    /// The stage manager; the lookup may keep it in `GameData::cachedGamemanager`.
    std::function<GameManager*(GameData&)> gameManager;
    /// The PVP manager; the lookup may keep it in `GameData::cachedPVPGamemanager`.
    std::function<PVPGameManager*(GameData&)> pvpGameManager;

    /// A message on the toast line of that lobby (nothing for a null lobby or one without a line).
    std::function<void(MainScene* lobby, const std::string& text, float seconds)> lobbyToast;
    /// A message on the toast line of that battle HUD (nothing for a null HUD or one without a line).
    std::function<void(UIManager* hud, const std::string& text, float seconds)> hudToast;
    /// A message on the lobby's toast line, else on the battle HUD's.
    std::function<void(const std::string& text, float seconds)> toast;

    /// The error-level popup of the current scene, or null.
    std::function<PopReboot*()> rebootPopup;
    /// Opens the error-level popup of the current scene; false when the scene has none.
    std::function<bool(const std::string& title, const std::string& text, int level)> openRebootPopup;

    /// True while the lobby shows the reward or attendance popup.
    std::function<bool(MainScene* lobby)> lobbyShowsReward;
    /// Shows the lobby's unlock popup.
    std::function<void(MainScene* lobby)> openUnlockPopup;
    /// The battle HUD's notice of a content opened during the stage.
    std::function<void(std::int32_t contentIndex)> openNoticeGame;
    /// Refreshes the lobby's mark of new boxes.
    std::function<void()> refreshBoxNotice;
    /// Refreshes every lobby badge.
    std::function<void()> refreshNotices;
    /// True while a popup animation or the tutorial dialogue holds the input.
    std::function<bool()> inputLocked;
};

/// Replaces the installed scene links.
void InstallSceneLinks(SceneLinks links);
/// The installed scene links (all empty until installed).
[[nodiscard]] const SceneLinks& Scenes();

} // namespace data

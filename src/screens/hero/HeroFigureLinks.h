#pragma once
// What the vehicle screen, the costume shop panel and the other player's viewer ask of
// the lobby: the hero figure's anchor, rig and riding state, the top bar, the shared
// confirm popup, the lobby backdrop and the notification option. The client's start-up
// fills the one table (app::InstallHeroFigureLinks); an entry left empty does nothing
// (the option reads as on).

#include <functional>
#include <string>

class BackgroundManager;
class PopConfirmFunc;
class UI_SetCostume;

struct HeroFigureLinks {
    /// Moves the lobby hero figure to an anchor (`GameType::E_HeroPosition`).
    std::function<void(int position)> setHeroPosition;
    /// Shows the standing hero or the vehicle figure, as the player rides.
    std::function<void()> setMainHero;
    /// Redraws the lobby's top bar.
    std::function<void()> setTopData;
    /// The lobby hero's costume rig; null without a lobby.
    std::function<UI_SetCostume*()> rig;
    /// The lobby's shared yes/no popup; null without a lobby.
    std::function<PopConfirmFunc*()> confirmPopup;
    /// The lobby backdrop; null without a lobby.
    std::function<BackgroundManager*()> background;
    /// The player's notification option.
    std::function<bool()> notiOptionOn;

    static HeroFigureLinks& Current();
    static void Reset() { Current() = HeroFigureLinks{}; }

    static void SetHeroPosition(int position) {
        if (Current().setHeroPosition) Current().setHeroPosition(position);
    }
    static void SetMainHero() {
        if (Current().setMainHero) Current().setMainHero();
    }
    static void SetTopData() {
        if (Current().setTopData) Current().setTopData();
    }
    [[nodiscard]] static UI_SetCostume* Rig() { return Current().rig ? Current().rig() : nullptr; }
    [[nodiscard]] static PopConfirmFunc* Confirm() { return Current().confirmPopup ? Current().confirmPopup() : nullptr; }
    [[nodiscard]] static BackgroundManager* Background() {
        return Current().background ? Current().background() : nullptr;
    }
    [[nodiscard]] static bool NotiOn() { return !Current().notiOptionOn || Current().notiOptionOn(); }
    /// The lobby's toast line for 1 s.
    static void Toast(const std::string& text);
};

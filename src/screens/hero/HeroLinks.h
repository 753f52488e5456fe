#pragma once
// What the hero screens ask of the lobby they sit in: its badges, the portrait and title
// badge beside the hero, the lobby's start steps and the hero's name label. The client's
// start-up fills the one table (app::InstallHeroLinks); an entry left empty does nothing,
// as without a lobby.

#include <functional>
#include <string>

struct HeroLinks {
    /// Redraws every lobby badge.
    std::function<void()> refreshBadges;
    /// Redraws the lobby's hero-info badge (portraits and edges found since the last look).
    std::function<void()> refreshHeroInfoBadge;
    /// Redraws the lobby portrait and its edge from the equipped relics.
    std::function<void()> redrawPortrait;
    /// Rebuilds the lobby's badge of the worn title.
    std::function<void()> redrawTitleBadge;
    /// Runs the lobby's start steps again (after the hero was created or its kingdom chosen).
    std::function<void()> restartLobby;
    /// The text of the lobby's hero-name label.
    std::function<std::string()> heroNameLabel;

    static HeroLinks& Current();
    static void Reset() { Current() = HeroLinks{}; }

    static void RefreshBadges() { Run(Current().refreshBadges); }
    static void RefreshHeroInfoBadge() { Run(Current().refreshHeroInfoBadge); }
    static void RedrawPortrait() { Run(Current().redrawPortrait); }
    static void RedrawTitleBadge() { Run(Current().redrawTitleBadge); }
    static void RestartLobby() { Run(Current().restartLobby); }
    [[nodiscard]] static std::string HeroNameLabel() {
        return Current().heroNameLabel ? Current().heroNameLabel() : std::string();
    }

private:
    static void Run(const std::function<void()>& step) {
        if (step) step();
    }
};

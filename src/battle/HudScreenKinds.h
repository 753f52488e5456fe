#pragma once
// The kinds of the battle HUD whose fields name the client's screens: the HUD
// itself (it holds the clear popups, the mystery-box offer, the loading screen and
// the error popup) and those popups. Their fields can only be read where the screens
// are known, so the client registers them: its start-up fills the one instance
// (app::InstallUiHooks), and RegisterHudTemplateTypes runs it.

#include <functional>

struct HudScreenKinds {
    /// Registers the HUD and its screen popups for the stage scene's template.
    std::function<void()> registerTemplateTypes;

    /// The process-wide instance.
    static HudScreenKinds& Current();
};

#pragma once
// Fills the stage's screen table with the client's screens.

namespace app {

/// Installs `StageScreens`: the tower clear popup and its kind, the zone clear banner,
/// the mystery-box offer, the loading screen and the error popup of the HUD (idempotent).
void InstallStageScreens();

} // namespace app

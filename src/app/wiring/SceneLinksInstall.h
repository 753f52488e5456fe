#pragma once
// Fills the model's scene links with the client's scenes: the lookups of the
// lobby, title, stage and PVP roots, the toasts, the error-level popup, the
// unlock notices and the input locks of the popups.

namespace app {

/// Installs data::SceneLinks (idempotent).
void InstallSceneLinks();

} // namespace app

#pragma once
// Fills the battle popups' stage pause with the stage manager's own pause and
// time scale.

/// Installs PopupStagePause (idempotent).
void InstallPopupStagePause();

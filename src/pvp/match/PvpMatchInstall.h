#pragma once
// Connects the PVP scene manager to the battle units, and registers the PVP scene's
// component classes for its templates.

/// Fills `PvpMatchHooks` from the PVP scene manager of the active scene.
void InstallPvpMatchHooks();

/// Registers the PVP scene's component classes for templates.
void RegisterPvpTemplateTypes();

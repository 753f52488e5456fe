#pragma once
// Connects the PVP scene manager to the battle units.

/// Fills `PvpMatchHooks` from the PVP scene manager of the active scene.
void InstallPvpMatchHooks();

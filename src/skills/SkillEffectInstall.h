#pragma once
// Puts the skill-effect appliers of GameData into the hook tables through which
// the battle units reach them.

/// Fills the hero's skill hooks (skill templates, the per-stage reset, unit, use,
/// hit and shot options) with the appliers of the process-wide GameData.
void InstallSkillEffectAppliers();

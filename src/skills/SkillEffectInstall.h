#pragma once
// Connects the skill-effect appliers of GameData to the battle units.

/// Fills the one skill-effect table (`SkillEffectHooks`: skill templates, the
/// per-stage reset, stat, unit, use, hit and shot options) with the appliers of the
/// process-wide GameData, and the companions' giant-time link.
void InstallSkillEffectAppliers();

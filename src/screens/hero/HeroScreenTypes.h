#pragma once
// Registers the hero screens' component classes (costumes, the lobby hero and its vehicle, the
// hero's information, titles, skills and name popups) for the templates.

/// Registers the hero screens' template classes (once per process).
void RegisterHeroScreenTypes();

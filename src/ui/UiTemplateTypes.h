#pragma once
// Registers the UI framework's component classes (the lobby backdrop, effects, item slots and the
// shared popups) for the templates.

/// Registers the ui layer's template classes (once per process).
void RegisterUiTemplateTypes();

#pragma once
// Registers the companion screens' component classes for the templates.

/// Registers the companion screens' template classes (once per process).
void RegisterCompanionScreenTypes();

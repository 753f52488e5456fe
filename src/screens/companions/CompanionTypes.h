#pragma once
// Registers the companion screens' component types for the templates.

namespace companions {
void RegisterCompanionTypes();
}

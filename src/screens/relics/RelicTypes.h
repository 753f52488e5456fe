#pragma once
// Registers the relic, alchemy and collection screens' component types for the templates.

namespace relics {
void RegisterRelicTypes();
}

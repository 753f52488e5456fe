#pragma once
// The equipment screen's part of the lobby: what it asks of the lobby
// (screens/equipment/EquipLinks.h), filled at start-up.

namespace app {
void InstallEquipLinks();
} // namespace app

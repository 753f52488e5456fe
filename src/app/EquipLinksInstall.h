#pragma once
// The equipment screen's part of the lobby: what it asks of the lobby
// (screens/equipment/EquipLinks.h) and the registration of its component classes.

namespace app {
void InstallEquipLinks();
void RegisterEquipTypes();
} // namespace app

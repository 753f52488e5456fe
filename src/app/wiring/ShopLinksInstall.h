#pragma once
// The shop's part of the lobby: what its screens ask of the lobby
// (screens/shop/ShopWidgets.h), and the registration of their component classes.

namespace app {
void InstallShopLinks();
/// Registers the shop's classes for templates; the full screens here, as their lobby
/// link is the lobby's type.
void RegisterShopTypes();
}

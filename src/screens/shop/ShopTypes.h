#pragma once
// Registers the shop's component classes for objects built from templates, but the full
// screens, whose lobby link is the lobby's type (app::RegisterShopTypes).

namespace shop {
void RegisterShopTypes();
}

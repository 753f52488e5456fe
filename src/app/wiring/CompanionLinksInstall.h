#pragma once
// The companion screens' part of the lobby: the breakdown popup the companion detail
// opens through the lobby's popup registry.

namespace app {
void InstallCompanionLinks();
}

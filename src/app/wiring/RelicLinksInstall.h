#pragma once
// The relic, alchemy and collection screens' part of the lobby: what they ask of it
// (screens/relics/RelicLinks.h).

namespace app {
void InstallRelicLinks();
}

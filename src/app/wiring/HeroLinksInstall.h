#pragma once
// The hero screens' part of the lobby: what they ask of it (screens/hero/HeroLinks.h).

namespace app {
void InstallHeroLinks();
}

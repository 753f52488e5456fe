#pragma once
// Fills the dungeon screens' lobby links (screens/dungeon/DungeonLinks.h) from the lobby root.

namespace app {
void InstallDungeonLinks();
}

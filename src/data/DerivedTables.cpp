// The containers derived from the loaded tables, filled right after the load.
// The jewel and dungeon table families fill in these bodies.
#include "data/GameData.h"

void GameData::InitJewelKeys() {}

void GameData::InitExtraDungeonMaxLevel() {}

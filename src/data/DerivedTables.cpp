// The containers derived from the loaded tables, filled right after the load:
// `InitJewelKeys` lives with the jewel tables and `InitExtraDungeonMaxLevel`
// with the dungeon tables (data/tables/).
#include "data/GameData.h"

#pragma once
// The Equip family lives in data/tables/.
#include "data/tables/EquipTables.h"

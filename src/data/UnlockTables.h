#pragma once
// The records and rules of this family live in data/tables/.
#include "data/tables/AchievementTables.h"
#include "data/tables/UnlockTables.h"

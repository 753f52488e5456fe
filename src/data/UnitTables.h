#pragma once
// The Unit family lives in data/tables/.
#include "data/tables/UnitTables.h"

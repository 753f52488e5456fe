#pragma once
// The records and rules of these families live in data/tables/.
#include "data/tables/RelicTables.h"
#include "data/tables/VehicleTables.h"

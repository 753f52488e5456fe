#pragma once
// The relic, vehicle and power-up families live in data/tables/.
#include "data/tables/RelicTables.h"
#include "data/tables/VehicleTables.h"

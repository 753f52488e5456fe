#pragma once
// The Jewel family lives in data/tables/.
#include "data/tables/JewelTables.h"

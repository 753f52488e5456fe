#pragma once
// The Option family lives in data/tables/.
#include "data/tables/OptionTables.h"

#pragma once
// The Goods family lives in data/tables/.
#include "data/tables/GoodsTables.h"

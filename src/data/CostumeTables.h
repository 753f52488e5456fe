#pragma once
// The Costume family lives in data/tables/.
#include "data/tables/AvatarTables.h"

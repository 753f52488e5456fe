#pragma once
// The Companion family lives in data/tables/.
#include "data/tables/FriendTables.h"

#pragma once
// The entry limits of one daily-dungeon level, as the server sends them.

#include "net/StageRequests.h"

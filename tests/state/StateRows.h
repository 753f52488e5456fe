#pragma once
// The server rows the player-state tests build: the protocol's own records.

#include "wire/AccountRecords.h"
#include "net/AccountRequests.h"
#include "net/AvatarRequests.h"
#include "net/LoginRequests.h"
#include "net/ShopRequests.h"
#include "net/StageRequests.h"

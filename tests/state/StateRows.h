#pragma once
// The server rows the player-state tests build: the protocol's own records.

#include "wire/AccountRecords.h"
#include "wire/AccountReplyRecords.h"
#include "wire/AvatarRecords.h"
#include "wire/LoginRecords.h"
#include "wire/ShopRecords.h"
#include "wire/StageRecords.h"

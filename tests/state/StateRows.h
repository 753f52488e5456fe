#pragma once
// The server rows the player state keeps as received: every one is now described
// by the protocol.

#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"

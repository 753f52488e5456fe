#pragma once
// The server list and server notice rows the title shows: the protocol's records.

#include "wire/LoginRecords.h"

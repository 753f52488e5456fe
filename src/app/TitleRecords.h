#pragma once
// The title's server list and notice rows: the wire records of the login requests.

#include "net/LoginRequests.h"

#pragma once
// The reply records of the requests of net/DevRequests.h, in the order the
// replies declare them; their field lists are in DevRecords.cpp.

#include "wire/AccountRecords.h"
#include "wire/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>

/// What the test login reply is read for: the server clock (and the account row, not applied).
struct T_WEB_ACCOUNT_TEST_LOGIN {
    std::optional<T_WEB_USER> tbl_user;
    std::int64_t server_tick = 0;
};
VH_WIRE_DECLARE(T_WEB_ACCOUNT_TEST_LOGIN)

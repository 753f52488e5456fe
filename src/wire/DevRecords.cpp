// The field lists of the records of wire/DevRecords.h, which fix their JSON.
#include "wire/DevRecords.h"

#include "wire/Wire.h"

VH_WIRE_RECORD(T_WEB_ACCOUNT_TEST_LOGIN, tbl_user, server_tick)

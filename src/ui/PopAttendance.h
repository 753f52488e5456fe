#pragma once
// The attendance popup lives with the social screens.

#include "screens/social/PopAttendance.h"

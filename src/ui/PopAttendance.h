#pragma once
// The lobby's attendance popup. Only its type so far: the unlock notices wait while its object
// shows. The UI subsystem fills it in.

#include "engine/Component.h"

class PopAttendance : public engine::Component {};

#pragma once
// The lobby's popup manager. This holds only the popups the display routines look at so far; the
// UI subsystem fills in the rest.

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/PopAttendance.h"
#include "ui/PopGetReward.h"
#include "ui/PopUnlock.h"

class PopupManager : public engine::Component {
public:
    engine::Handle<PopGetReward> cPopGetReward;
    engine::Handle<PopAttendance> cPopAttendance;
    engine::Handle<PopUnlock> cPopUnlock;
};

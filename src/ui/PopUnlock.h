#pragma once
// The lobby's unlock popup. When shown it takes the relic, skill, dungeon and VIP notices of
// `GameData` and the contents of `OpenManager::listOpenData` one by one. This holds only what the
// display routines use so far (the popup is shown through its object); the UI subsystem fills it in.

#include "engine/Component.h"

class PopUnlock : public engine::Component {};

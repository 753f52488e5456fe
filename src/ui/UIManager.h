#pragma once
// The battle HUD. Only its toast line and the hero's buff icon row so far; the UI
// subsystem builds the rest.

#include "ui/BuffIconManager.h"
#include "ui/LineMsg.h"

class UIManager {
public:
    LineMsg* cLineMsg = nullptr;
    BuffIconManager* bufMgr_hero = nullptr; ///< the hero's buff icons, a child of the HUD
};

#pragma once
// The battle HUD. Only its toast line, error-level popup and the hero's buff icon
// row so far; the UI subsystem builds the rest.

#include "app/OpenNoticeGame.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/BuffIconManager.h"
#include "ui/LineMsg.h"

class PopReboot;

class UIManager : public engine::Component {
public:
    engine::Handle<LineMsg> cLineMsg; ///< the HUD's toast, a child of the HUD
    engine::Handle<PopReboot> cPopReboot;
    engine::Handle<BuffIconManager> bufMgr_hero;    ///< the hero's buff icons, a child of the HUD
    engine::Handle<OpenNoticeGame> cOpenNoticeGame; ///< the notice of a content unlocked in a stage
};

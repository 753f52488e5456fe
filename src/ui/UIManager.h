#pragma once
// The battle HUD. This holds only what the server protocol uses so far; the UI
// framework fills in the rest.

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/LineMsg.h"

class PopReboot;

class UIManager : public engine::Component {
public:
    engine::Handle<LineMsg> cLineMsg;
    engine::Handle<PopReboot> cPopReboot;
};

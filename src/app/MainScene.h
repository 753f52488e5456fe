#pragma once
// The lobby scene's root. This holds only what the server protocol uses so far;
// the start-up subsystem fills in the rest.

#include "engine/Component.h"
#include "net/PopConnecting.h"
#include "ui/LineMsg.h"

class PopReboot;

class MainScene : public engine::Component {
public:
    engine::Handle<LineMsg> cLineMsg;
    engine::Handle<PopReboot> cPopReboot;

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};

#pragma once
// The stage manager. This holds only what the server protocol calls so far; the
// battle subsystem fills in the rest.

#include "engine/Engine.h"
#include "net/PopConnecting.h"
#include "ui/UIManager.h"

class GameManager : public engine::Component {
public:
    /// The battle HUD, whose toast and error-level popup the protocol uses.
    engine::Handle<UIManager> um;
    bool bPause = false;

    /// Sets the stage manager's pause flag; nothing else.
    void SetPause(bool pause) { bPause = pause; }
    /// Sets the engine's time scale.
    void SetTimeScale(float scale) { GetEngine().GetTime().SetTimeScale(scale); }

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};

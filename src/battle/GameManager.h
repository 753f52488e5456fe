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
    /// True while the stage is on its way back to the lobby.
    bool isGoMainCorRunning = false;
    /// The stage's normal speed, which ResetTimeScale restores.
    float normalTimeScale = 1.0f;

    /// Sets the stage manager's pause flag; nothing else.
    void SetPause(bool pause) { bPause = pause; }
    /// Sets the engine's time scale.
    void SetTimeScale(float scale) { GetEngine().GetTime().SetTimeScale(scale); }
    /// Puts the time scale back at the stage's normal speed.
    void ResetTimeScale() { SetTimeScale(normalTimeScale); }

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};

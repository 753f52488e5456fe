#pragma once
// The PVP scene manager. This holds only what the server protocol calls so far;
// the PVP subsystem fills in the rest.

#include "engine/Engine.h"
#include "net/PopConnecting.h"

class PopReboot;

class PVPGameManager : public engine::Component {
public:
    /// The error-level popup of the PVP scene's UI.
    engine::Handle<PopReboot> cPopReboot;
    bool bPause = false;

    /// Sets the PVP scene manager's pause flag only.
    void SetPause(bool pause) { bPause = pause; }
    /// Sets the engine's time scale.
    void SetTimeScale(float scale) { GetEngine().GetTime().SetTimeScale(scale); }

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};

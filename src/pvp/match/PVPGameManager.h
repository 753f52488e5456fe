#pragma once
// The PVP scene manager. This holds only what the server protocol calls so far;
// the PVP subsystem fills in the rest.

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "net/PopConnecting.h"

#include <array>
#include <cstdint>

class PopReboot;

class PVPGameManager : public engine::Component {
public:
    /// The error-level popup of the PVP scene's UI.
    engine::Handle<PopReboot> cPopReboot;
    bool bPause = false;
    /// The hero of each side: [0] the player's (direction +1), [1] the opponent's.
    std::array<engine::Handle<BaseUnit>, 2> heroUnits;

    /// The hero of a side (+1 the player's, any other the opponent's), or null.
    [[nodiscard]] BaseUnit* GetHeroUnit(std::int32_t side) const { return heroUnits[side == 1 ? 0 : 1].Get(); }

    /// Sets the PVP scene manager's pause flag only.
    void SetPause(bool pause) { bPause = pause; }
    /// Sets the engine's time scale.
    void SetTimeScale(float scale) { GetEngine().GetTime().SetTimeScale(scale); }

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};

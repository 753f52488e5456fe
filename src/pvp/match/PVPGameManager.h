#pragma once
// The PVP scene manager. This holds only what the server protocol calls so far;
// the PVP subsystem fills in the rest.

#include "battle/BaseUnit.h"
#include "engine/Engine.h"
#include "net/PopConnecting.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PopReboot;

class PVPGameManager : public engine::Component {
public:
    /// The error-level popup of the PVP scene's UI.
    engine::Handle<PopReboot> cPopReboot;
    bool bPause = false;
    /// The hero of each side: [0] the player's (direction +1), [1] the opponent's.
    std::array<engine::Handle<BaseUnit>, 2> heroUnits;
    /// The companions of each side, in the same order.
    std::array<std::vector<engine::Handle<BaseUnit>>, 2> friendUnits;
    /// The transform holding the match's shots.
    engine::Handle<engine::GameObject> trf_shot_layer;

    /// The hero of a side (+1 the player's, any other the opponent's), or null.
    [[nodiscard]] BaseUnit* GetHeroUnit(std::int32_t side) const { return heroUnits[side == 1 ? 0 : 1].Get(); }

    /// The companion units of a side that still exist.
    [[nodiscard]] std::vector<BaseUnit*> GetFriendList(std::int32_t side) const;
    /// A hit sound, at most 5 of a hero's and 3 of any other unit's at once, each counted 1 s.
    void PlayHitSfx(BaseUnit* owner, const std::string& clip);
    void CoStopHitSfxByHero() { sfxCountByHero = sfxCountByHero > 0 ? sfxCountByHero - 1 : 0; }
    void CoStopHitSfxByOther() { sfxCountByOther = sfxCountByOther > 0 ? sfxCountByOther - 1 : 0; }
    static void DeclareMethods(engine::MethodTable& table);

    /// Sets the PVP scene manager's pause flag only.
    void SetPause(bool pause) { bPause = pause; }
    /// Sets the engine's time scale.
    void SetTimeScale(float scale) { GetEngine().GetTime().SetTimeScale(scale); }

private:
    std::int32_t sfxCountByHero = 0;
    std::int32_t sfxCountByOther = 0;
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};

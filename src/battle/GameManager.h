#pragma once
// The stage manager. This holds only what the server protocol calls so far; the
// battle subsystem fills in the rest.

#include "data/GameType.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/template/TemplateFields.h"
#include "net/PopConnecting.h"
#include "ui/UIManager.h"

#include <string>
#include <string_view>

class BaseCamp;
class BaseUnit;
class HitLabelPool;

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

    // ---- what the units and shots use (stand-in until the stage work) --------------------
    GameType::E_SceneType sceneType = GameType::E_SceneType::GAME_PLAY;
    engine::Handle<engine::GameObject> shotLayer;   ///< parent of shots and effects
    engine::Handle<engine::GameObject> actingLayer; ///< parent of what units place during actions
    engine::Handle<BaseUnit> cHero;                 ///< the hero
    engine::Handle<BaseCamp> unitCamp;              ///< the player's side
    engine::Handle<BaseCamp> monCamp;               ///< the monsters' side
    engine::Handle<HitLabelPool> labelPool;         ///< floating hit labels
    std::int32_t summonMonCount = 0;                ///< summoned monsters alive
    bool bMapBlock = false;                         ///< the map has fixed bounds
    [[nodiscard]] bool MapBlocked() const { return bMapBlock; }
    [[nodiscard]] bool IsPause() const { return bPause || isGoMainCorRunning; }
    /// The death effect of a unit at a point.
    void DieEffect(const engine::TemplateRef& eff, engine::Vec3 targetPos, engine::Vec3 localScale,
                   float time) {}
    /// A hit sound of a shot of `owner`.
    void PlayHitSfx(BaseUnit* owner, const std::string& clip) {}
    [[nodiscard]] bool IsContainSpecialSkills(std::string_view key) const { return false; }
    void ActiveSpecialSkill(std::string_view key, BaseUnit* unit) {}

private:
    void OnCreate() override { PopConnecting::Instance().FindAndSetConnectingObject(); }
};

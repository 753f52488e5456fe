#pragma once
// A stage scene for the stage-manager tests, from the shared stage builder: the
// layers, a camera, a HUD with its zoom slider and error-level popup, and camps that
// note when they are called.

#include "StageBuilder.h"
#include "battle/GameManager.h" // MakeStage gives the stage manager
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"
#include "data/GameType.h"
#include "state/GX.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace stage_test {

using Notes = std::vector<std::string>;

/// A party camp whose slots note their calls and run an optional probe.
class NotingUnitCamp : public UnitCamp {
public:
    Notes* notes = nullptr;
    std::function<void()> onPlayGame;
    std::function<void()> onResetToStartPos;
    float camTargetX = 0.0f;

    void PlayGame() override;
    void ResetToStartPos() override;
    [[nodiscard]] float GetCamTargetUnitPosX() const override;
};

class NotingMonCamp : public MonCamp {
public:
    Notes* notes = nullptr;
    std::function<void()> onPlayGame;
    float camTargetX = 0.0f;

    void PlayGame() override;
    void CachingMonsters(const std::string& zoneId) override;
    [[nodiscard]] float GetCamTargetUnitPosX() const override;
};

class StageTest : public testing_support::EngineTest {
protected:
    StageTest();
    ~StageTest() override;

    /// Makes the stage manager of the given kind; its creation runs at once.
    GameManager& MakeStage(GameType::E_SceneType type = GameType::E_SceneType::GAME_PLAY);

    /// Adds a map template built in code under "Prefabs/Map/<name>".
    void AddMap(const std::string& name, bool blocked, float minX = 0, float maxX = 0, float heroStart = 0);

    /// A zone row with its map and music, made the current zone.
    void AddZone(const std::string& id, const std::string& map, const std::string& bgm = "~",
                 const std::string& bossBgm = "~");

    /// The shipped stage scene, made on the shipped first zone and its map "Map1".
    engine::GameObject* ShippedStageScene();

    /// Runs frames until `seconds` of scaled time have passed since the engine started.
    void AdvanceTo(double seconds) { scene.RunUntil(seconds); }

    [[nodiscard]] float CamX() const;
    [[nodiscard]] float Scale() { return engine.GetTime().TimeScale(); }

    Notes notes;
    stage_support::StageBuilder<NotingUnitCamp, NotingMonCamp> scene{engine};
    const std::vector<engine::GameObject*>& layers = scene.layers;
    engine::GameObject*& cameraObject = scene.cameraObject;
    BattleCamera*& camera = scene.camera;
    UIManager*& hud = scene.hud;
    engine::Slider*& slider = scene.slider;
    PopReboot*& popup = scene.popup;
    NotingUnitCamp*& unitCamp = scene.unitCamp;
    NotingMonCamp*& monCamp = scene.monCamp;
    GameManager* gm = nullptr;
};

} // namespace stage_test

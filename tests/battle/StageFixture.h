#pragma once
// A stage scene for the stage-manager tests, from the shared stage builder: the
// layers, a camera, a HUD with its zoom slider and error-level popup, and camps that
// note when they are called.

#include "ProcessStateSupport.h"
#include "StageBuilder.h"
#include "data/GameData.h"
#include "engine/template/TemplateLibrary.h"
#include "state/RelicManager.h"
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

    void PlayGame() override {
        if (notes) notes->push_back("unitCamp.PlayGame");
        if (onPlayGame) onPlayGame();
    }
    void ResetToStartPos() override {
        if (notes) notes->push_back("unitCamp.ResetToStartPos");
        if (onResetToStartPos) onResetToStartPos();
    }
    [[nodiscard]] float GetCamTargetUnitPosX() const override { return camTargetX; }
};

class NotingMonCamp : public MonCamp {
public:
    Notes* notes = nullptr;
    std::function<void()> onPlayGame;
    float camTargetX = 0.0f;

    void PlayGame() override {
        if (notes) notes->push_back("monCamp.PlayGame");
        if (onPlayGame) onPlayGame();
    }
    void CachingMonsters(const std::string& zoneId) override {
        if (notes) notes->push_back("CachingMonsters " + zoneId);
    }
    [[nodiscard]] float GetCamTargetUnitPosX() const override { return camTargetX; }
};

class StageTest : public testing_support::EngineTest {
protected:
    StageTest() {
        battle_test::FreshProcessState();
        GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
        GX::pd->current_zone_id = "ZN_001";
        scene.MakeScene({.camera = true, .errorPopup = true});
        scene.unitCamp->notes = &notes;
        scene.monCamp->notes = &notes;
    }

    /// Makes the stage manager of the given kind; its creation runs at once.
    GameManager& MakeStage(GameType::E_SceneType type = GameType::E_SceneType::GAME_PLAY) {
        gm = &scene.WireManager(type);
        scene.Start();
        return *gm;
    }

    /// Adds a map template built in code under "Prefabs/Map/<name>".
    void AddMap(const std::string& name, bool blocked, float minX = 0, float maxX = 0, float heroStart = 0) {
        engine::Json map = {{"name", name},
                            {"components",
                             {{{"type", "ParallaxMap"},
                               {"bMapBlock", blocked},
                               {"fMapBlockMin", minX},
                               {"fMapBlockMax", maxX},
                               {"fHeroStartPos", heroStart},
                               {"sky", {{"ref", "Sky"}}},
                               {"ground_1", {{"ref", "Ground_1"}}},
                               {"ground_2", {{"ref", "Ground_2"}}}}}},
                            {"children",
                             {{{"name", "Sky"}, {"position", {0, 3, 0}}},
                              {{"name", "Ground_1"}, {"position", {0, 0, 1}}},
                              {{"name", "Ground_2"}, {"position", {8, 0, 1}}}}}};
        engine::TemplateLibrary::Of(engine).Add("Prefabs/Map/" + name, map);
    }

    /// A zone row with its map and music, made the current zone.
    void AddZone(const std::string& id, const std::string& map, const std::string& bgm = "~",
                 const std::string& bossBgm = "~") {
        ZoneDB row;
        row.zone_id = id;
        row.map_name = map;
        row.bgm_normal = bgm;
        row.bgm_boss = bossBgm;
        GX::gd->dicZoneDB.TryAdd(id, row);
        GX::pd->current_zone_id = id;
    }

    /// The shipped stage scene, made on the shipped first zone and its map "Map1".
    engine::GameObject* ShippedStageScene() {
        AddZone("ZN_001", "Map1");
        return engine::TemplateLibrary::Of(engine).Instantiate("Prefabs/Stage/GameScene");
    }

    /// Runs frames until `seconds` of scaled time have passed since the engine started.
    void AdvanceTo(double seconds) { scene.RunUntil(seconds); }

    [[nodiscard]] float CamX() const { return cameraObject->GetTransform().Position().x; }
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

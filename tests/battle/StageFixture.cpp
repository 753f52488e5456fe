/*
 * Sets up a stage whose camps record calls instead of acting on them, so a test can check what the
 * stage manager calls and in what order. Both camps append to the one notes list of the fixture,
 * which keeps their calls in a single sequence. Tests add maps and zones as in-memory data, then
 * call MakeStage to wire and start the manager.
 */
#include "StageFixture.h"

#include "ProcessStateSupport.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/tables/ZoneTables.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

namespace stage_test {

// The note is written before the probe runs, so a probe that reads the notes already finds this
// call. The base camp's PlayGame is not called.
void NotingUnitCamp::PlayGame() {
    if (notes) notes->push_back("unitCamp.PlayGame");
    if (onPlayGame) onPlayGame();
}

void NotingUnitCamp::ResetToStartPos() {
    if (notes) notes->push_back("unitCamp.ResetToStartPos");
    if (onResetToStartPos) onResetToStartPos();
}

float NotingUnitCamp::GetCamTargetUnitPosX() const { return camTargetX; }

void NotingMonCamp::PlayGame() {
    if (notes) notes->push_back("monCamp.PlayGame");
    if (onPlayGame) onPlayGame();
}

// Records the requested zone id in the note and caches nothing.
void NotingMonCamp::CachingMonsters(const std::string& zoneId) {
    if (notes) notes->push_back("CachingMonsters " + zoneId);
}

float NotingMonCamp::GetCamTargetUnitPosX() const { return camTargetX; }

// Members are built before this body runs, so scene is ready here. The process state is refreshed
// first, so that the scene type and zone are set on the fresh state.
StageTest::StageTest() {
    battle_test::FreshProcessState();
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    GX::pd->current_zone_id = "ZN_001";
    scene.MakeScene({.camera = true, .errorPopup = true});
    scene.unitCamp->notes = &notes;
    scene.monCamp->notes = &notes;
}

StageTest::~StageTest() = default;

GameManager& StageTest::MakeStage(GameType::E_SceneType type) {
    gm = &scene.WireManager(type);
    scene.Start();
    return *gm;
}

void StageTest::AddMap(const std::string& name, bool blocked, float minX, float maxX, float heroStart) {
    // Each ref names a child declared below it, so renaming a child means changing its ref too.
    engine::Json map = testing_support::ParseJson(R"({
        "components": [{"type": "ParallaxMap", "sky": {"ref": "Sky"}, "ground_1": {"ref": "Ground_1"},
                        "ground_2": {"ref": "Ground_2"}}],
        "children": [{"name": "Sky", "position": [0, 3, 0]}, {"name": "Ground_1", "position": [0, 0, 1]},
                     {"name": "Ground_2", "position": [8, 0, 1]}]})");
    map["name"] = name;
    engine::Json& parallax = map["components"][0];
    parallax["bMapBlock"] = blocked;
    parallax["fMapBlockMin"] = minX;
    parallax["fMapBlockMax"] = maxX;
    parallax["fHeroStartPos"] = heroStart;
    engine::TemplateLibrary::Of(engine).Add("Prefabs/Map/" + name, map);
}

void StageTest::AddZone(const std::string& id, const std::string& map, const std::string& bgm,
                        const std::string& bossBgm) {
    ZoneDB row;
    row.zone_id = id;
    row.map_name = map;
    row.bgm_normal = bgm;
    row.bgm_boss = bossBgm;
    GX::gd->dicZoneDB.TryAdd(id, row);
    GX::pd->current_zone_id = id;
}

engine::GameObject* StageTest::ShippedStageScene() {
    // The zone is made current before the scene is instantiated, so objects that read it during
    // creation find ZN_001.
    AddZone("ZN_001", "Map1");
    return engine::TemplateLibrary::Of(engine).Instantiate("Prefabs/Stage/GameScene");
}

float StageTest::CamX() const { return cameraObject->GetTransform().Position().x; }

} // namespace stage_test

/*
 * Builds a battle scene object by object and joins its pieces through their pointers. MakeScene
 * creates the layers, HUD and camps, ManagerObject and Wire then bind the stage manager to them,
 * and StartStage switches the hidden objects on. The calls must come in that order, since Wire
 * reads the layer list and the camp pointers, and StartStage uses the manager that Wire stored.
 * Pieces left out by the options stay null, and Wire tests for them.
 */
#include "StageBuilder.h"

#include "app/PopReboot.h"
#include "app/wiring/StageScreensInstall.h"
#include "app/wiring/UiHooksInstall.h"
#include "battle/BattleCamera.h"
#include "battle/DropArtifactBox.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/ResourcePool.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace stage_support {

StageWiring::StageWiring(engine::Engine& e) : engine(e) {}

StageWiring::~StageWiring() = default;

void StageWiring::MakeScene(const StageOptions& options, UnitCamp& (*addParty)(engine::GameObject&),
                            MonCamp& (*addMonsters)(engine::GameObject&)) {
    app::InstallStageScreens();
    app::InstallUiHooks();
    RegisterFieldTemplateTypes();
    field = &Root("Field");
    // Children are added in kLayerNames order so that a Layer value such as kShots (5) indexes the
    // matching entry; reordering one list without the other would make Wire bind the wrong layers.
    for (const char* name : kLayerNames)
        layers.push_back(&field->AddChild(name));
    if (options.camera) {
        cameraObject = &Root("Camera");
        camera = &cameraObject->AddComponent<BattleCamera>();
    }
    hudObject = &Root("UIManager");
    hud = &hudObject->AddComponent<UIManager>();
    if (options.camera) {
        slider = &hudObject->AddChild("ZoomSlider").AddComponent<engine::Slider>();
        hud->camZoomSlider = slider;
    }
    if (options.errorPopup) {
        auto& popupObject = hudObject->AddChild("PopReboot");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<PopReboot>();
        hud->cPopReboot = popup;
    }
    engine::GameObject& partyObject = Root("UnitCamp");
    // The object is hidden before the camp is added, which puts off the camp's creation until
    // StartStage, when its stage manager is already bound.
    partyObject.SetActive(false);
    party_ = &addParty(partyObject);
    engine::GameObject& campObject = Root("MonCamp");
    campObject.SetActive(false);
    if (options.monsterSide) spawner = &campObject.AddComponent<MonsterSpawnMgr>();
    monsters_ = &addMonsters(campObject);
    // Without the monster side, spawner, pool and mysteryBox keep their null defaults.
    if (!options.monsterSide) return;
    monsters_->spawnMgr = spawner;
    engine::GameObject& poolObject = Root("Pool");
    pool = &poolObject.AddComponent<ResourcePool>();
    auto& boxObject = hudObject->AddChild("MysteryBox");
    boxObject.SetActive(false);
    mysteryBox = &boxObject.AddComponent<DropArtifactBox>();
    hud->cDropArtifactBox = mysteryBox;
}

engine::GameObject& StageWiring::ManagerObject() {
    engine::GameObject& object = Root("GameManager");
    object.SetActive(false);
    return object;
}

void StageWiring::Wire(GameManager& stage, GameType::E_SceneType type) {
    manager_ = &stage;
    stage.sceneType = type;
    stage.bgLayer = layers[kBg];
    stage.unitLayer = layers[kUnits];
    stage.monsterLayer = layers[kMonsters];
    stage.goldGoblinLayer = layers[kGoblin];
    stage.actingLayer = layers[kActing];
    stage.shotLayer = layers[kShots];
    stage.rewardLayer = layers[kRewards];
    stage.um = hud;
    stage.unitCamp = party_;
    stage.monCamp = monsters_;
    if (camera) stage.tkCamera = camera;
    party_->gm = manager_;
    monsters_->gm = manager_;
    if (spawner) spawner->gm = manager_;
    if (mysteryBox) mysteryBox->gm = manager_;
}

void StageWiring::StartStage() {
    party_->Owner().SetActive(true);
    monsters_->Owner().SetActive(true);
    manager_->Owner().SetActive(true);
}

BaseUnit& StageWiring::PlaceHeroAs(const std::string& unitClass, float x) {
    std::ifstream file(std::string(platform::SourceDir()) + "/Assets/Resources/Prefabs/Unit/Hero/Knight.json");
    std::stringstream text;
    text << file.rdbuf();
    engine::Json body = testing_support::ParseJson(text.str());
    // Only the type of the second component changes; its other fields carry over to the new class,
    // so the prefab must keep its unit at index 1.
    body["components"][1]["type"] = unitClass;
    auto& library = engine::TemplateLibrary::Of(engine);
    const std::string path = "Test/" + unitClass;
    library.Add(path, body);
    engine::GameObject* object = library.Instantiate(path, layers[kUnits]);
    auto* unit = object->GetComponent<BaseUnit>();
    unit->SetDirection(1);
    object->GetTransform().SetLocalPosition({x, 0, 0});
    unit->targetLayer = engine::Layers::Mask({"MonsterLayer"});
    unit->unitType = E_UnitType::HERO;
    // Wire must already have run, because manager_ is dereferenced just below to record the hero.
    unit->camp = party_;
    unit->gm = manager_;
    manager_->cHero = unit;
    return *unit;
}

void StageWiring::KeepAcrossLoads() {
    // An empty handle is passed over. The list holds the objects made through Root, not the
    // children added under them.
    for (const auto& root : roots_)
        if (root) root->KeepAcrossLoads();
}

void StageWiring::RunUntil(double seconds) {
    // The small margin absorbs floating-point rounding: for a target of 1.0, a clock at 0.9999999
    // ends the loop instead of running one more frame.
    while (engine.GetTime().Now() < seconds - 1e-6)
        engine.Frame();
}

engine::GameObject& StageWiring::Root(const std::string& name) {
    engine::GameObject& object = engine.CreateObject(name);
    roots_.emplace_back(&object);
    return object;
}

} // namespace stage_support

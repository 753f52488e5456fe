#pragma once
// One stage for the battle tests, wired as the stage scene wires it: the field's
// layers, the HUD, the party and monster camps of the kinds a test chooses, and the
// stage manager that joins them. Options add the battle camera with the HUD's zoom
// slider, the HUD's error popup, and the monster side's spawner, pools and mystery
// box. The hero is the party camp's own (made from the player state at the stage
// reset) unless the test places a stand-in and gives the stage a camp without one.

#include "app/PopReboot.h"
#include "app/StageScreensInstall.h"
#include "app/UiHooksInstall.h"
#include "battle/ResourcePool.h"
#include "battle/BattleCamera.h"
#include "battle/DropArtifactBox.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/UnitCamp.h"
#include "engine/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "battle/UIManager.h"
#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace stage_support {

/// The field's layers, in the order the stage manager names them.
enum Layer : std::size_t { kBg, kUnits, kMonsters, kGoblin, kActing, kShots, kRewards };
inline constexpr const char* kLayerNames[] = {"BG",     "Units", "Monsters", "Goblin",
                                              "Acting", "Shots", "Rewards"};

/// A party camp that leaves the hero to the test: it makes the companions only.
template <class Camp = UnitCamp>
class PartyWithoutHero : public Camp {
public:
    engine::GameObject* CreateUnit(const std::string& uid, E_UnitType type) override {
        return type == E_UnitType::HERO ? nullptr : Camp::CreateUnit(uid, type);
    }
};

struct StageOptions {
    bool camera = false;      ///< a battle camera, and the HUD's zoom slider
    bool errorPopup = false;  ///< the HUD's error-level popup
    bool monsterSide = false; ///< the monster camp's spawner, the scene's pools and the HUD's mystery box
};

/// The stage's pieces, with the party camp, monster camp and stage manager of the given kinds.
template <class Party = UnitCamp, class Monsters = MonCamp, class Manager = GameManager>
class StageBuilder {
public:
    explicit StageBuilder(engine::Engine& e) : engine(e) {}

    /// The field, the HUD and both camps. The camps are created (and so set up) by Start,
    /// once they know their stage manager, as the scene's data binds them first.
    void MakeScene(const StageOptions& options = {}) {
        app::InstallStageScreens();
        app::InstallUiHooks();
        RegisterFieldTemplateTypes();
        field = &Root("Field");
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
        partyObject.SetActive(false);
        unitCamp = &partyObject.AddComponent<Party>();
        engine::GameObject& campObject = Root("MonCamp");
        campObject.SetActive(false);
        if (options.monsterSide) spawner = &campObject.AddComponent<MonsterSpawnMgr>();
        monCamp = &campObject.AddComponent<Monsters>();
        if (!options.monsterSide) return;
        monCamp->spawnMgr = spawner;
        engine::GameObject& poolObject = Root("Pool");
        pool = &poolObject.AddComponent<ResourcePool>();
        auto& boxObject = hudObject->AddChild("MysteryBox");
        boxObject.SetActive(false);
        mysteryBox = &boxObject.AddComponent<DropArtifactBox>();
        hud->cDropArtifactBox = mysteryBox;
    }

    /// The stage manager of the given kind, joined to the scene's pieces but not yet created.
    Manager& WireManager(GameType::E_SceneType type = GameType::E_SceneType::GAME_PLAY) {
        engine::GameObject& object = Root("GameManager");
        object.SetActive(false);
        auto& stage = object.AddComponent<Manager>();
        gm = &stage;
        stage.sceneType = type;
        stage.bgLayer = layers[kBg];
        stage.unitLayer = layers[kUnits];
        stage.monsterLayer = layers[kMonsters];
        stage.goldGoblinLayer = layers[kGoblin];
        stage.actingLayer = layers[kActing];
        stage.shotLayer = layers[kShots];
        stage.rewardLayer = layers[kRewards];
        stage.um = hud;
        stage.unitCamp = unitCamp;
        stage.monCamp = monCamp;
        if (camera) stage.tkCamera = camera;
        unitCamp->gm = gm;
        monCamp->gm = gm;
        if (spawner) spawner->gm = gm;
        if (mysteryBox) mysteryBox->gm = gm;
        return stage;
    }

    /// Creates the camps (the first time) and the stage manager; a play scene resets its
    /// stage on the next frame.
    void Start() {
        unitCamp->Owner().SetActive(true);
        monCamp->Owner().SetActive(true);
        gm->Owner().SetActive(true);
    }

    /// The shipped knight's body on the unit layer at x, facing right, with a unit of kind
    /// `Unit` in place of its own, made the stage's hero. Place it before Start, on a stage
    /// whose party camp makes no hero.
    template <class Unit>
    Unit& PlaceHero(float x) {
        std::ifstream file(std::string(platform::SourceDir()) + "/Assets/Resources/Prefabs/Unit/Hero/Knight.json");
        std::stringstream text;
        text << file.rdbuf();
        engine::Json body = testing_support::ParseJson(text.str());
        body["components"][1]["type"] = engine::TypeOf<Unit>().name;
        auto& library = engine::TemplateLibrary::Of(engine);
        const std::string path = "Test/" + engine::TypeOf<Unit>().name;
        library.Add(path, body);
        engine::GameObject* object = library.Instantiate(path, layers[kUnits]);
        auto* unit = object->GetComponent<Unit>();
        unit->SetDirection(1);
        object->GetTransform().SetLocalPosition({x, 0, 0});
        unit->targetLayer = engine::Layers::Mask({"MonsterLayer"});
        unit->unitType = E_UnitType::HERO;
        unit->camp = unitCamp;
        unit->gm = gm;
        gm->cHero = unit;
        return *unit;
    }

    /// Keeps the stage's objects across scene loads, so a test still reads them after the
    /// stage has left for another scene.
    void KeepAcrossLoads() {
        for (const auto& root : roots_)
            if (root) root->KeepAcrossLoads();
    }

    /// Runs frames until `seconds` of scaled time have passed since the engine started.
    void RunUntil(double seconds) {
        while (engine.GetTime().Now() < seconds - 1e-6)
            engine.Frame();
    }

    engine::Engine& engine;
    engine::GameObject* field = nullptr;
    std::vector<engine::GameObject*> layers;
    engine::GameObject* cameraObject = nullptr;
    BattleCamera* camera = nullptr;
    engine::GameObject* hudObject = nullptr;
    UIManager* hud = nullptr;
    engine::Slider* slider = nullptr;
    PopReboot* popup = nullptr;
    Party* unitCamp = nullptr;
    Monsters* monCamp = nullptr;
    MonsterSpawnMgr* spawner = nullptr;
    ResourcePool* pool = nullptr;
    DropArtifactBox* mysteryBox = nullptr;
    Manager* gm = nullptr;

private:
    engine::GameObject& Root(const std::string& name) {
        engine::GameObject& object = engine.CreateObject(name);
        roots_.emplace_back(&object);
        return object;
    }
    std::vector<engine::Handle<engine::GameObject>> roots_;
};

} // namespace stage_support

#pragma once
// One stage for the battle tests, wired as the stage scene wires it: the field's
// layers, the HUD, the party and monster camps of the kinds a test chooses, and the
// stage manager that joins them. Options add the battle camera with the HUD's zoom
// slider, the HUD's error popup, and the monster side's spawner, pools and mystery
// box. The hero is the party camp's own (made from the player state at the stage
// reset) unless the test places a stand-in and gives the stage a camp without one.
// The wiring is compiled once, in StageBuilder.cpp; the template only adds the camps
// and the stage manager of the chosen kinds.

#include "battle/UnitTypes.h"
#include "data/GameType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <cstddef>
#include <string>
#include <vector>

class BaseUnit;
class BattleCamera;
class DropArtifactBox;
class GameManager;
class MonCamp;
class MonsterSpawnMgr;
class PopReboot;
class ResourcePool;
class UIManager;
class UnitCamp;

namespace engine {
class Slider;
}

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

/// The stage's pieces over the base kinds of camps and stage manager.
class StageWiring {
public:
    explicit StageWiring(engine::Engine& e);
    ~StageWiring();

    /// Keeps the stage's objects across scene loads, so a test still reads them after the
    /// stage has left for another scene.
    void KeepAcrossLoads();

    /// Runs frames until `seconds` of scaled time have passed since the engine started.
    void RunUntil(double seconds);

    engine::Engine& engine;
    engine::GameObject* field = nullptr;
    std::vector<engine::GameObject*> layers;
    engine::GameObject* cameraObject = nullptr;
    BattleCamera* camera = nullptr;
    engine::GameObject* hudObject = nullptr;
    UIManager* hud = nullptr;
    engine::Slider* slider = nullptr;
    PopReboot* popup = nullptr;
    MonsterSpawnMgr* spawner = nullptr;
    ResourcePool* pool = nullptr;
    DropArtifactBox* mysteryBox = nullptr;

protected:
    /// The field, the HUD and both camps' hidden objects, the camps put on them by the given
    /// functions (the monster side's spawner goes before the monster camp).
    void MakeScene(const StageOptions& options, UnitCamp& (*addParty)(engine::GameObject&),
                   MonCamp& (*addMonsters)(engine::GameObject&));
    [[nodiscard]] UnitCamp* PartyCamp() const { return party_; }
    [[nodiscard]] MonCamp* MonsterCamp() const { return monsters_; }
    /// The stage manager's hidden object.
    engine::GameObject& ManagerObject();
    /// Joins the stage manager to the scene's pieces.
    void Wire(GameManager& stage, GameType::E_SceneType type);
    /// Creates the camps (the first time) and the stage manager.
    void StartStage();
    /// The shipped knight's body with a unit of the named class in place of its own, made the stage's hero.
    BaseUnit& PlaceHeroAs(const std::string& unitClass, float x);

private:
    engine::GameObject& Root(const std::string& name);
    UnitCamp* party_ = nullptr;
    MonCamp* monsters_ = nullptr;
    GameManager* manager_ = nullptr;
    std::vector<engine::Handle<engine::GameObject>> roots_;
};

/// The stage's pieces, with the party camp, monster camp and stage manager of the given kinds.
template <class Party = UnitCamp, class Monsters = MonCamp, class Manager = GameManager>
class StageBuilder : public StageWiring {
public:
    explicit StageBuilder(engine::Engine& e) : StageWiring(e) {}

    /// The field, the HUD and both camps. The camps are created (and so set up) by Start,
    /// once they know their stage manager, as the scene's data binds them first.
    void MakeScene(const StageOptions& options = {}) {
        StageWiring::MakeScene(
            options, [](engine::GameObject& o) -> UnitCamp& { return o.AddComponent<Party>(); },
            [](engine::GameObject& o) -> MonCamp& { return o.AddComponent<Monsters>(); });
        unitCamp = static_cast<Party*>(PartyCamp());
        monCamp = static_cast<Monsters*>(MonsterCamp());
    }

    /// The stage manager of the given kind, joined to the scene's pieces but not yet created.
    Manager& WireManager(GameType::E_SceneType type = GameType::E_SceneType::GAME_PLAY) {
        auto& stage = ManagerObject().template AddComponent<Manager>();
        gm = &stage;
        Wire(stage, type);
        return stage;
    }

    /// Creates the camps (the first time) and the stage manager; a play scene resets its
    /// stage on the next frame.
    void Start() { StartStage(); }

    /// The shipped knight's body on the unit layer at x, facing right, with a unit of kind
    /// `Unit` in place of its own, made the stage's hero. Place it before Start, on a stage
    /// whose party camp makes no hero.
    template <class Unit>
    Unit& PlaceHero(float x) {
        return static_cast<Unit&>(PlaceHeroAs(engine::TypeOf<Unit>().name, x));
    }

    Party* unitCamp = nullptr;
    Monsters* monCamp = nullptr;
    Manager* gm = nullptr;
};

} // namespace stage_support

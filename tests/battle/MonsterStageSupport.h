#pragma once
// A zone stage for the monster-side tests, built on any engine: the shipped tables
// and templates, the stage manager with its layers and HUD, the monster camp with
// its spawner, the party camp and a hero that records the experience it is given.

#include "app/MgrTime.h"
#include "app/ResourcePool.h"
#include "app/Rsc.h"
#include "battle/BaseUnit.h"
#include "battle/DropArtifactBox.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/StageTemplateTypes.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "devtools/PTestManager.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "net/StageRequests.h"
#include "screens/relics/RelicManager.h"
#include "skills/AttackShot.h"
#include "state/GX.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace monster_test {

/// The hero's side of the experience the monster camp pays, by the names it calls.
class TestHero : public BaseUnit {
public:
    std::vector<std::int64_t> exps;
    std::vector<std::int64_t> levelUps;
    void SetExp(std::int64_t exp) { exps.push_back(exp); }
    void SetLevelUp(std::int64_t exp) { levelUps.push_back(exp); }
    static void DeclareMethods(engine::MethodTable& table) {
        table.Add("SetExp", &TestHero::SetExp);
        table.Add("SetLevelUp", &TestHero::SetLevelUp);
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseUnit::Fields(f);
    }
};

/// A stage manager whose clear flow counts what the camp hands on.
class FlowStage : public GameManager {
public:
    int clears = 0;
    void ClearGame() override {
        ++clears;
        bClear = true;
    }
};

inline void SetGlobal(std::int32_t row, const std::string& value) {
    SPEC_GLOBALDATA record;
    record.nGlobalIndex = row;
    record.GlobalValue = value;
    if (SPEC_GLOBALDATA* held = GX::gd->specGlobalData.Find(row))
        *held = record;
    else
        GX::gd->specGlobalData.TryAdd(row, record);
}

/// Fresh process-wide holders with the shipped tables loaded.
inline void ResetHolders() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    RelicManager::ResetInstance();
    ReadOnly::ResetInstance();
    PTestManager::ResetInstance();
    Rsc::RemoveAll();
    ASSERT_TRUE(GX::gd->LoadDB()) << GX::gd->lastLoadError;
    SetGlobal(14, "0.5"); // not in the shipped rows
    ReadOnly& consts = ReadOnly::Get();
    consts.fAttackAccRate = 100.0f;
    consts.fMaxPiercePoint = 50.0f;
    PTestManager::Instance().betaDamageConstValue = 1.0f;
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    GX::pd->current_zone_id = "ZN_002";
}

inline void RegisterTypes() {
    engine::RegisterEngineTemplateTypes();
    RegisterUnitTemplateTypes();
    RegisterSkillTemplateTypes();
    RegisterFieldTemplateTypes();
    RegisterStageTemplateTypes();
    engine::TemplateTypes::Register<TestHero>();
}

/// The stage objects of one engine.
struct MonsterStage {
    explicit MonsterStage(engine::Engine& e) : engine(e) {}

    /// Builds the scene; the stage starts on the next frame (its first wave 2 s later).
    void Build(float heroX = 0.0f) {
        auto& library = engine::TemplateLibrary::Of(engine);
        std::ifstream file(std::string(VH_SOURCE_DIR) + "/Assets/Resources/Prefabs/Unit/Hero/Knight.json");
        std::stringstream text;
        text << file.rdbuf();
        engine::Json hero = engine::Json::parse(text.str());
        hero["components"][1]["type"] = "TestHero";
        library.Add("Test/Hero", hero);

        field = &engine.CreateObject("Field");
        for (const char* name : {"BG", "Units", "Monsters", "Goblin", "Acting", "Shots", "Rewards"})
            layers.push_back(&field->AddChild(name));
        auto& poolObject = engine.CreateObject("Pool");
        pool = &poolObject.AddComponent<ResourcePool>();
        hudObject = &engine.CreateObject("UIManager");
        hud = &hudObject->AddComponent<UIManager>();
        auto& boxObject = hudObject->AddChild("MysteryBox");
        boxObject.SetActive(false);
        mysteryBox = &boxObject.AddComponent<DropArtifactBox>();
        hud->cDropArtifactBox = mysteryBox;
        party = &engine.CreateObject("UnitCamp").AddComponent<UnitCamp>();
        auto& campObject = engine.CreateObject("MonCamp");
        campObject.SetActive(false);
        spawner = &campObject.AddComponent<MonsterSpawnMgr>();
        camp = &campObject.AddComponent<MonCamp>();
        camp->spawnMgr = spawner;

        auto& stageObject = engine.CreateObject("GameManager");
        stageObject.SetActive(false);
        gm = &stageObject.AddComponent<FlowStage>();
        gm->sceneType = GameType::E_SceneType::GAME_PLAY;
        gm->bgLayer = layers[0];
        gm->unitLayer = layers[1];
        gm->monsterLayer = layers[2];
        gm->goldGoblinLayer = layers[3];
        gm->actingLayer = layers[4];
        gm->shotLayer = layers[5];
        gm->rewardLayer = layers[6];
        gm->um = hud;
        gm->unitCamp = party;
        gm->monCamp = camp;
        party->gm = gm;
        camp->gm = gm;
        spawner->gm = gm;
        mysteryBox->gm = gm;

        engine::GameObject* heroObject = library.Instantiate("Test/Hero", layers[1]);
        hero_ = heroObject->GetComponent<TestHero>();
        hero_->SetDirection(1);
        heroObject->GetTransform().SetLocalPosition({heroX, 0, 0});
        hero_->targetLayer = engine::Layers::Mask({"MonsterLayer"});
        hero_->unitType = E_UnitType::HERO;
        hero_->camp = party;
        hero_->gm = gm;
        gm->cHero = hero_;
        campObject.SetActive(true);
        stageObject.SetActive(true);
    }

    [[nodiscard]] std::vector<BaseUnit*> Monsters() const {
        std::vector<BaseUnit*> out;
        for (std::size_t i = 0; i < layers[2]->ChildCount(); ++i)
            if (auto* unit = layers[2]->Child(i)->GetComponent<BaseUnit>(); unit && !unit->isDead)
                out.push_back(unit);
        return out;
    }
    void RunUntil(double seconds) {
        while (engine.GetTime().Now() < seconds - 1e-6)
            engine.Frame();
    }

    engine::Engine& engine;
    engine::GameObject* field = nullptr;
    std::vector<engine::GameObject*> layers;
    ResourcePool* pool = nullptr;
    engine::GameObject* hudObject = nullptr;
    UIManager* hud = nullptr;
    DropArtifactBox* mysteryBox = nullptr;
    UnitCamp* party = nullptr;
    MonsterSpawnMgr* spawner = nullptr;
    MonCamp* camp = nullptr;
    FlowStage* gm = nullptr;
    TestHero* hero_ = nullptr;
};

} // namespace monster_test

#pragma once
// A zone stage for the monster-side tests, built on any engine: the shipped tables
// and templates, the stage manager with its layers and HUD, the monster camp with
// its spawner, a party camp that makes no hero of its own, and a hero that records
// the experience it is given.

#include "ProcessStateSupport.h"
#include "StageBuilder.h"
#include "battle/Rsc.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "state/PTestManager.h"
#include "engine/Engine.h"
#include "engine/template/TemplateFields.h"
#include "wire/StageRecords.h"
#include "state/RelicManager.h"
#include "state/GX.h"

#include <gtest/gtest.h>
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
    battle_test::FreshProcessState();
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
    RegisterFieldTemplateTypes();
    engine::TemplateTypes::Register<TestHero>();
}

/// The stage objects of one engine: a zone stage whose party camp leaves the hero to
/// the recording stand-in.
struct MonsterStage : stage_support::StageBuilder<stage_support::PartyWithoutHero<>, MonCamp, FlowStage> {
    explicit MonsterStage(engine::Engine& e) : StageBuilder(e) {}

    /// Builds the scene; the stage starts on the next frame (its first wave 2 s later).
    void Build(float heroX = 0.0f) {
        MakeScene({.monsterSide = true});
        camp = monCamp;
        WireManager();
        hero_ = &PlaceHero<TestHero>(heroX);
        Start();
    }

    [[nodiscard]] std::vector<BaseUnit*> Monsters() const {
        std::vector<BaseUnit*> out;
        const engine::GameObject& layer = *layers[stage_support::kMonsters];
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            if (auto* unit = layer.Child(i)->GetComponent<BaseUnit>(); unit && !unit->isDead)
                out.push_back(unit);
        return out;
    }

    MonCamp* camp = nullptr; ///< the monster camp
    TestHero* hero_ = nullptr;
};

} // namespace monster_test

/*
 * Puts the process-wide holders into a known state and builds the stage on which the monster-side
 * tests run. The fixtures call ResetHolders, then RegisterTypes, then Build, and run one frame so
 * that the stage starts. Monsters then reads the outcome back from the stage's monster layer.
 */
#include "MonsterStageSupport.h"

#include "ProcessStateSupport.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/ReadOnly.h"
#include "engine/template/TemplateFields.h"
#include "state/GX.h"
#include "state/PTestManager.h"
#include "state/PersistData.h"

#include <gtest/gtest.h>

namespace monster_test {

// Overwrites a row that is already held and adds one otherwise, so the last value set for a row
// wins.
void SetGlobal(std::int32_t row, const std::string& value) {
    SPEC_GLOBALDATA record;
    record.nGlobalIndex = row;
    record.GlobalValue = value;
    if (SPEC_GLOBALDATA* held = GX::gd->specGlobalData.Find(row))
        *held = record;
    else
        GX::gd->specGlobalData.TryAdd(row, record);
}

void ResetHolders() {
    battle_test::FreshProcessState();
    // A failed load leaves this function at once, so none of the settings below are made, but the
    // calling constructor carries on.
    ASSERT_TRUE(GX::gd->LoadDB()) << GX::gd->lastLoadError;
    SetGlobal(14, "0.5"); // not in the shipped rows
    ReadOnly& consts = ReadOnly::Get();
    consts.fAttackAccRate = 100.0f;
    consts.fMaxPiercePoint = 50.0f;
    PTestManager::Instance().betaDamageConstValue = 1.0f;
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    GX::pd->current_zone_id = "ZN_002";
}

void RegisterTypes() {
    RegisterFieldTemplateTypes();
    engine::TemplateTypes::Register<TestHero>();
}

void MonsterStage::Build(float heroX) {
    MakeScene({.monsterSide = true});
    camp = monCamp;
    WireManager();
    hero_ = &PlaceHero<TestHero>(heroX);
    Start();
}

std::vector<BaseUnit*> MonsterStage::Monsters() const {
    std::vector<BaseUnit*> out;
    const engine::GameObject& layer = *layers[stage_support::kMonsters];
    // Keeps the layer's child order, which lets tests index the result by spawn order; dead units
    // still in the layer are left out.
    for (std::size_t i = 0; i < layer.ChildCount(); ++i)
        if (auto* unit = layer.Child(i)->GetComponent<BaseUnit>(); unit && !unit->isDead)
            out.push_back(unit);
    return out;
}

} // namespace monster_test

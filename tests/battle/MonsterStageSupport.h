#pragma once
// A zone stage for the monster-side tests, built on any engine: the shipped tables
// and templates, the stage manager with its layers and HUD, the monster camp with
// its spawner, a party camp that makes no hero of its own, and a hero that records
// the experience it is given.

#include "StageBuilder.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>
#include <vector>

class MonCamp;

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

void SetGlobal(std::int32_t row, const std::string& value);

/// Fresh process-wide holders with the shipped tables loaded.
void ResetHolders();

void RegisterTypes();

/// The stage objects of one engine: a zone stage whose party camp leaves the hero to
/// the recording stand-in.
struct MonsterStage : stage_support::StageBuilder<stage_support::PartyWithoutHero<>, MonCamp, FlowStage> {
    explicit MonsterStage(engine::Engine& e) : StageBuilder(e) {}

    /// Builds the scene; the stage starts on the next frame (its first wave 2 s later).
    void Build(float heroX = 0.0f);

    [[nodiscard]] std::vector<BaseUnit*> Monsters() const;

    MonCamp* camp = nullptr; ///< the monster camp
    TestHero* hero_ = nullptr;
};

} // namespace monster_test

#pragma once
// A stage with a HUD and helpers to make units, for the battle tests.

#include "ProcessStateSupport.h"
#include "battle/UnitTypes.h"
#include "support/EngineTest.h"

#include <cstdint>

class BaseUnit;
class BuffIconManager;
class GameManager;
class UIManager;

namespace battle_test {

/// Gives an icon row `count` hidden slots, each with an icon, an overlay and a label.
void AddIconSlots(BuffIconManager& row, int count);

class BattleTest : public testing_support::EngineTest {
protected:
    BattleTest();

    /// A unit on the stage with the given hit points (current = maximum).
    BaseUnit& MakeUnit(E_UnitType type = E_UnitType::HERO, std::int64_t hp = 1000);

    /// Runs frames until `seconds` of scaled time have passed since the engine
    /// started. Checks land half a second between the loop's ticks.
    void AdvanceTo(double seconds);

    UIManager* hud = nullptr;
    GameManager* gm = nullptr;
    BuffIconManager* heroRow = nullptr;
};

} // namespace battle_test

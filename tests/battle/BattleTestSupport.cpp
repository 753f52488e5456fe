/*
 * Builds the small stage that the battle tests share: a stage manager, a HUD and the hero's row of
 * buff icons, linked to each other. Tests then add units to it and step the engine by its scaled
 * clock.
 */
#include "BattleTestSupport.h"

#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "engine/ui/Widget.h"
#include "ui/BuffIconManager.h"

#include <string>

namespace battle_test {

void AddIconSlots(BuffIconManager& row, int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = row.Owner().AddChild("slot" + std::to_string(i));
        BuffIconSlot slot;
        slot.go = &go;
        slot.icon = &go.AddChild("icon").AddComponent<engine::Sprite>();
        slot.icon_alpha = &go.AddChild("icon_alpha").AddComponent<engine::Sprite>();
        slot.label = &go.AddChild("label").AddComponent<engine::Label>();
        // Hidden only once its children are attached; the row starts with no icon showing.
        go.SetActive(false);
        row.slots.push_back(std::move(slot));
    }
}

BattleTest::BattleTest() {
    FreshProcessState();
    // A test scene: the stage manager sets up but resets no stage, so the time
    // scale stays what a test sets.
    auto& stage = engine.CreateObject("GameManager");
    // Kept inactive while the component is added, so that sceneType is already TEST when
    // activation lets the manager set itself up.
    stage.SetActive(false);
    gm = &stage.AddComponent<GameManager>();
    gm->sceneType = GameType::E_SceneType::TEST;
    stage.SetActive(true);
    heroRow = &engine.CreateObject("HeroBuffRow").AddComponent<BuffIconManager>();
    hud = &engine.CreateObject("UIManager").AddComponent<UIManager>();
    heroRow->dynamicTimer = true;
    AddIconSlots(*heroRow, 8);
    hud->bufMgr_hero = heroRow;
    gm->um = hud;
}

BaseUnit& BattleTest::MakeUnit(E_UnitType type, std::int64_t hp) {
    auto& unit = engine.CreateObject("Unit").AddComponent<BaseUnit>();
    unit.unitType = type;
    unit.gm = gm;
    unit.statData.MaxHealthPoint(hp);
    unit.statData.HealthPoint(hp);
    return unit;
}

// Takes an absolute time, so a moment already past runs no frame.
void BattleTest::AdvanceTo(double seconds) {
    while (engine.GetTime().Now() < seconds)
        engine.Frame();
}

} // namespace battle_test

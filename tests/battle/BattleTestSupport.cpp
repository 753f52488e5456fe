#include "BattleTestSupport.h"

#include "battle/UIManager.h"
#include "ui/BuffIconManager.h"

namespace battle_test {

BattleTest::BattleTest() {
    FreshProcessState();
    // A test scene: the stage manager sets up but resets no stage, so the time
    // scale stays what a test sets.
    auto& stage = engine.CreateObject("GameManager");
    stage.SetActive(false);
    gm = &stage.AddComponent<GameManager>();
    gm->sceneType = GameType::E_SceneType::TEST;
    stage.SetActive(true);
    heroRow = &engine.CreateObject("HeroBuffRow").AddComponent<BuffIconManager>();
    hud = &engine.CreateObject("UIManager").AddComponent<UIManager>();
    hud->bufMgr_hero = heroRow;
    gm->um = hud;
}

} // namespace battle_test

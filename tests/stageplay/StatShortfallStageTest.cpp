// The stat-shortfall help as the veteran meets it in the tower on the local server: its gear
// gives 750 hero points, as much as the second floor asks; the third floor asks for 1,000, so
// the HUD shows its shortfall button, and its help holds the stage until it is closed. (A new player's 3
// points fall short first in the fourth zone, which it does not reach: it loses the second zone's boss.)

#include "StagePlayFixture.h"
#include "battle/GameManager.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>
#include <string_view>

namespace stageplay {
namespace {

const std::string kButton = "GameScene/UIManager/Static_High_Panel/Top/StatDecrease";
const std::string kHelp = "GameScene/UIManager/PopStatDecreaseHelp";

bool ShownAt(const engine::Engine& engine, const std::string& path) {
    const engine::GameObject* object = engine.FindObject(path);
    return object && object->ActiveInHierarchy();
}

TEST_F(StagePlayTest, TheThirdTowerFloorsShortfallButtonOpensItsHelpWhichHoldsTheStage) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    // The tower road as far as the second floor's clear, then on to the third floor.
    const std::string_view road = client::TowerRoadScript();
    const std::string_view secondClear = "said clear 2\nshown GameScene/UIManager/PopClear\n";
    ASSERT_NE(road.find(secondClear), std::string_view::npos);
    Play(std::string(road.substr(0, road.find(secondClear) + secondClear.size())) +
         "click GameScene/UIManager/PopClear/Buttons/Next\nclick GameScene/UIManager/PopAskConfirm/Yes\n"
         "said stage ZT_003: begins\n");
    if (HasFatalFailure()) return;
    EXPECT_EQ(GX::pd->hero_point, 750) << "as much as the second floor asks";
    EXPECT_EQ(GX::pd->dungeon_point, 1000);
    Play("click " + kButton + "\nshown " + kHelp + "\n");
    if (HasFatalFailure()) return;
    const GameManager* stage = engine.FindComponent<GameManager>();
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->IsPause()) << "the help is a battle popup";
    Play("wait 2\nclick " + kHelp + "/Close\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(ShownAt(engine, kHelp));
    EXPECT_FALSE(stage->IsPause());
}

} // namespace
} // namespace stageplay

// The hero's point against the zone's as the new player meets it in the zone stages: the
// warning button shows in a zone whose point the hero falls short of and stays hidden where
// the hero meets it; a tap on it opens the help, which holds the stage until it is closed; the
// hero's face opens the tooltip with the sheet of the hero's live stats.

#include "StagePlayFixture.h"
#include "client/ClientScript.h"
#include "battle/GameManager.h"
#include "battle/BaseUnit.h"
#include "battle/PartialUIBtnStatDecrease.h"
#include "battle/StatManager.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/tables/ZoneTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "screens/hero/PopStatDecreaseHelp.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace stageplay {
namespace {

TEST_F(StagePlayTest, TheWarningOfAZoneTheHeroFallsShortOfOpensItsHelpAndTheFaceShowsTheLiveStats) {
    StartServer();
    EnterStage();
    if (HasFatalFailure()) return;
    // Whether the warning shows, in the zone the stage plays now.
    const auto expectWarning = [&](bool shortOf) {
        const UIManager* hud = engine.FindComponent<UIManager>();
        ASSERT_TRUE(hud && hud->cPartialUIBtnStatDecrease);
        const ZoneDB* zone = GX::gd->GetZoneDB(GX::pd->current_zone_id);
        ASSERT_NE(zone, nullptr) << GX::pd->current_zone_id;
        EXPECT_EQ(GX::pd->hero_point < zone->dungeon_point, shortOf)
            << zone->zone_id << ": hero point " << GX::pd->hero_point << ", zone point " << zone->dungeon_point;
        EXPECT_EQ(hud->cPartialUIBtnStatDecrease->Owner().ActiveSelf(), shortOf) << zone->zone_id;
    };
    Play("said stage ZN_001: wave 1,\n");
    if (HasFatalFailure()) return;
    expectWarning(false);

    // The new player's zones from the first clear on, as the client plays them, to the fourth zone.
    const std::string_view script = client::NewPlayerScript();
    Play(std::string(script.substr(script.find("said clear 1"))) + "said stage ZN_004: wave 1,\n");
    if (HasFatalFailure()) return;
    expectWarning(true);
    Play("click GameScene/UIManager/Static_High_Panel/Top/StatDecrease\n"
         "shown GameScene/UIManager/PopStatDecreaseHelp\n");
    if (HasFatalFailure()) return;
    const GameManager* stage = engine.FindComponent<GameManager>();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->IsPause()) << "the help holds the stage";
    const engine::GameObject* desc = engine.FindObject("GameScene/UIManager/PopStatDecreaseHelp/Desc");
    ASSERT_NE(desc, nullptr);
    EXPECT_FALSE(desc->GetComponent<engine::Label>()->text.empty()) << "the help explains the shortfall";
    Play("click GameScene/UIManager/PopStatDecreaseHelp/Close\nwait 1\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(stage->IsPause()) << "closing the help lets the stage run on";

    // The hero's face opens the tooltip, whose stat sheet reads the hero's live stats.
    Play("click GameScene/UIManager/Static_High_Panel/Top/Face\nwait 1.5\n");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stage->cHero);
    const StatManager& stats = stage->cHero->statData;
    const auto text = [&](const char* label) {
        const engine::GameObject* o =
            engine.FindObject(std::string("GameScene/UIManager/Dynamic_Middle_Panel/Tooltip/Status/") + label);
        return o ? o->GetComponent<engine::Label>()->text : "<none at " + std::string(label) + ">";
    };
    EXPECT_EQ(text("txt_att"), std::to_string(stats.AttackPoint()));
    EXPECT_EQ(text("txt_hp"), std::to_string(stats.MaxHealthPoint()));
    EXPECT_EQ(text("txt_def"), std::to_string(stats.DefensePoint()));
}

} // namespace
} // namespace stageplay

// A player script run by the client meets the offline report at the lobby door: the amounts
// gained while away are what the account holds now less what it held before, and the boxes the
// reward granted fill the first cells.
#include "../ScriptFixture.h"
#include "client/ClientScript.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/dungeon/PopOfflineMode.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/UIReuseGrid.h"

#include <algorithm>
#include <vector>

namespace {

using OfflineScriptTest = ScriptTest;

TEST_F(OfflineScriptTest, TheReportAtTheLobbyDoorShowsTheGoldAndExperienceGainedWhileAway) {
    const auto account = server.Account();
    ASSERT_GT(account["tbl_user"].value("user_exp", std::int64_t{0}),
              account["offline_data"].value("old_user_exp", std::int64_t{0}));
    const std::string_view newPlayer = client::NewPlayerScript();
    std::string script(newPlayer.substr(0, newPlayer.find("click MainScene/UI/Menu/Zone")));
    script += R"(shown MainScene/Popups/PopOfflineMode
text MainScene/Popups/PopOfflineMode/AwayTime 10분
text MainScene/Popups/PopOfflineMode/Gold 1,000,000
text MainScene/Popups/PopOfflineMode/Exp 5,000
text MainScene/Popups/PopOfflineMode/Honor 0
click MainScene/Popups/PopOfflineMode/Close
)";
    engine.GetScenes().Load("LogoScene");
    client::ScriptRunner runner(engine, nullptr);
    ASSERT_TRUE(runner.Run(client::ParseScript(script))) << runner.Failure();
}

TEST_F(OfflineScriptTest, TheBoxesTheOfflineRewardGrantedFillTheFirstCells) {
    PlayFromTheLobby("shown MainScene/Popups/PopOfflineMode\nwait 0.5\n");
    if (HasFatalFailure()) return;
    const engine::GameObject* popup = engine.FindObject("MainScene/Popups/PopOfflineMode");
    ASSERT_NE(popup, nullptr);
    const UIReuseGrid& grid = *popup->GetComponent<PopOfflineMode>()->grid_box_slots;
    std::vector<const PopOfflineModeBoxSlot*> cells(4, nullptr);
    for (const UIReuseScrollViewCell* cell : grid.CellListData())
        if (cell && cell->Index() >= 0 && cell->Index() < 4)
            cells[static_cast<std::size_t>(cell->Index())] = static_cast<const PopOfflineModeBoxSlot*>(cell);
    for (const auto* cell : cells) ASSERT_NE(cell, nullptr);
    const auto stars = [](const PopOfflineModeBoxSlot& cell) {
        return std::count_if(cell.obj_stars.begin(), cell.obj_stars.end(), [](const auto& s) { return s->ActiveSelf(); });
    };
    // The account's offline boxes: a grade-3 equipment box of two stars, a grade-2 one of one
    // star and a level-2 jewel box; the fourth cell is empty.
    EXPECT_TRUE(cells[0]->obj_info->ActiveSelf());
    EXPECT_EQ(cells[0]->spr_box_icon->spriteName, GameDataDisplay::GetUISpriteName_box(3).value_or("none"));
    EXPECT_EQ(stars(*cells[0]), 2);
    EXPECT_EQ(cells[1]->spr_box_icon->spriteName, GameDataDisplay::GetUISpriteName_box(2).value_or("none"));
    EXPECT_EQ(stars(*cells[1]), 1);
    EXPECT_EQ(cells[2]->spr_box_icon->spriteName, "icon_box_jem");
    EXPECT_EQ(cells[2]->lb_level->text, "LV.2");
    EXPECT_FALSE(cells[3]->obj_info->ActiveSelf());
    // The boxes are held: the box storage lists them.
    EXPECT_EQ(GX::pd->listOfflineBox.size(), 3u);
    for (const std::int64_t uid : GX::pd->listOfflineBox) EXPECT_NE(GX::pd->GetBoxData(uid), nullptr) << uid;
}

} // namespace

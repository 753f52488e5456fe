// A player script run by the client claims today's attendance reward, which the lobby
// shows once its door has opened and the offline reward is closed, and the accumulated
// reward the new day reached.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "client/ClientScript.h"
#include "screens/social/PopAttendance.h"

namespace {

using AttendanceScriptTest = ChampionScriptTest;

TEST_F(AttendanceScriptTest, ALoginOnANewDayBringsTodaysAndTheAccumulatedReward) {
    // The champion last attended on an earlier day, on day 1 of group 1 with six days
    // accumulated: the login brings day 2 (30 oracle) and the seventh day, the first
    // accumulated target (50 oracle). Closing the attendance brings last season's dungeon
    // ranking result, which pays 300 oracle.
    const std::int64_t oracle = server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    const std::string_view newPlayer = client::NewPlayerScript();
    std::string script(newPlayer.substr(0, newPlayer.find("click MainScene/UI/Menu/Zone")));
    script += R"(click MainScene/Popups/PopOfflineMode/Close
shown MainScene/Popups/PopAttendance
click MainScene/Popups/PopAttendance/Calendar/Day1
shown MainScene/Popups/PopGetReward
back
wait 1
click MainScene/Popups/PopAttendance/Accumulated/Cell0
shown MainScene/Popups/PopGetReward
back
wait 1
back
shown MainScene/Popups/PopRankResult
)";
    engine.GetScenes().Load("LogoScene");
    client::ScriptRunner runner(engine, nullptr);
    ASSERT_TRUE(runner.Run(client::ParseScript(script))) << runner.Failure();
    engine.AdvanceSeconds(0.5);
    const auto option = server.Account()["tbl_user_option"];
    EXPECT_EQ(option["attend_day"], 2);
    EXPECT_EQ(option["attend_reward"], 0);
    EXPECT_EQ(option["attend_accumulate"], 7);
    EXPECT_EQ(option["attend_accumulate_reward"], 7);
    EXPECT_EQ(server.Account()["tbl_user"]["user_oracle"], oracle + 30 + 50 + 300);
    EXPECT_EQ(GX::pd->oracle, oracle + 30 + 50 + 300);
    EXPECT_FALSE(GX::pd->isAttendReward);
    EXPECT_EQ(GX::pd->attendAccumulateReward, 7);
    EXPECT_FALSE(GX::gd->GetMainSceneComponent()->pop->cPopAttendance->Owner().ActiveSelf());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "lobby: shows the attendance"), 1);
}

} // namespace

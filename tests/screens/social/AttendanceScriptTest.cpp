// A player script run by the client claims today's attendance reward, which the lobby
// shows once its door has opened and the offline reward is closed.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "client/ClientScript.h"
#include "screens/social/PopAttendance.h"

namespace {

using AttendanceScriptTest = ScriptTest;

TEST_F(AttendanceScriptTest, APlayerClaimsTodaysRewardFromTheLobbyDoor) {
    // A new day's login: today's reward waits (day 2 of group 1, 30 oracle). The shipped account
    // has taken today's, and the local server keeps no calendar that would bring the next day.
    server.EditAccount([](nlohmann::ordered_json& account) { account["tbl_user_option"]["attend_reward"] = 1; });
    const std::int64_t oracle = server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    const std::string_view newPlayer = client::NewPlayerScript();
    std::string script(newPlayer.substr(0, newPlayer.find("click MainScene/UI/Menu/Zone")));
    script += R"(click MainScene/Popups/PopOfflineMode/Close
shown MainScene/Popups/PopAttendance
click MainScene/Popups/PopAttendance/Calendar/Day1
shown MainScene/Popups/PopGetReward
back
back
)";
    engine.GetScenes().Load("LogoScene");
    client::ScriptRunner runner(engine, nullptr);
    ASSERT_TRUE(runner.Run(client::ParseScript(script))) << runner.Failure();
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(server.Account()["tbl_user_option"]["attend_reward"], 0);
    EXPECT_EQ(server.Account()["tbl_user"]["user_oracle"], oracle + 30);
    EXPECT_EQ(GX::pd->oracle, oracle + 30);
    EXPECT_FALSE(GX::pd->isAttendReward);
    EXPECT_FALSE(GX::gd->GetMainSceneComponent()->pop->cPopAttendance->Owner().ActiveSelf());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "lobby: shows the attendance"), 1);
}

} // namespace

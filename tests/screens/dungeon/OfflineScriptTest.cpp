// A player script run by the client meets the offline report at the lobby door: the amounts
// gained while away are what the account holds now less what it held before.
#include "../ScriptFixture.h"
#include "client/ClientScript.h"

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

} // namespace

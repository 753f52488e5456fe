// A new player joins an open guild from the lobby by taps, from boot on against the local
// server, opens its master's hero in the viewer from the member list (its guild, both rings,
// companions and costume shape), and closes the guild screen, which refreshes the lobby; its
// attendance reward is the day's once, whether it leaves and joins again, until the next day.
#include "../ScriptFixture.h"
#include "app/MainScene.h"
#include "screens/hero/UI_SetCostume.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

using GuildScriptTest = ScriptTest;

TEST_F(GuildScriptTest, AMembersInfoOpensTheHeroViewerAndClosingTheScreenRefreshesTheLobby) {
    platform::LogCapture log;
    // The second listed guild takes members at once; its master is the server's account 1008,
    // whose hero stat text gives an attack of 700, and whose rings are the fourth and fifth
    // items of its list, the second at level 2.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Guild
shown MainScene/Popups/PopGuild/NoneGuild
click MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row1/Join
shown MainScene/Popups/PopGuild/GuildView
click MainScene/Popups/PopGuild/GuildView/Tab2
click MainScene/Popups/PopGuild/GuildView/MemberPage/MemberList/MemberGrid/Row0/Info
shown MainScene/Popups/PopRankHeroInfo
text MainScene/Popups/PopRankHeroInfo/Name 즉시장
text MainScene/Popups/PopRankHeroInfo/Attack 700
text MainScene/Popups/PopRankHeroInfo/GuildName 즉시가입단
shown MainScene/Popups/PopRankHeroInfo/GuildIcon
shown MainScene/Popups/PopRankHeroInfo/Equips/Group1/Cell1/Equip
shown MainScene/Popups/PopRankHeroInfo/Equips/Group2/Cell1/Equip
text MainScene/Popups/PopRankHeroInfo/Equips/Group2/Cell1/Equip/Level/txt_num +2
shown MainScene/Popups/PopRankHeroInfo/Friends/Friend0
shown MainScene/Popups/PopRankHeroInfo/Friends/Friend1
wait 1
)");
    if (HasFatalFailure()) return;
    // The helm costume is dressed in the shape it shows.
    const auto& rig = *GX::gd->GetMainSceneComponent()->ui_setCostume;
    EXPECT_EQ(rig.mat_helm->MainTexture().value_or(""), "Textures/Equip/Helm/res_AV_A_H01");
    Play(R"(click MainScene/Popups/PopRankHeroInfo/Close
)");
    EXPECT_FALSE(log.Contains("스텟 데이터 오류")) << "the viewer reads the member's hero stat text";
    server.ClearReceived();
    Play(R"(click MainScene/Popups/PopGuild/Close
said lobby: refreshed
)");
    const auto received = server.Received();
    EXPECT_EQ(std::count_if(received.begin(), received.end(), [](const auto& r) { return r.path == "VHAccount/RefreshLobby"; }), 1);
}

TEST_F(GuildScriptTest, TheAttendanceRewardIsTheDaysOnceAcrossLeavingAndJoiningAgainAndComesBackTheNextDay) {
    const std::string view = "MainScene/Popups/PopGuild/GuildView/";
    const std::string join = "click MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row1/Join\n"
                             "shown MainScene/Popups/PopGuild/GuildView\n";
    PlayFromTheLobby("click MainScene/UI/Menu/Guild\nshown MainScene/Popups/PopGuild/NoneGuild\n" + join +
                     "text " + view + "Attend/AttendCaption 출석 체크\n"
                     "click " + view + "Attend\n"
                     "shown MainScene/Popups/PopGuild/AttendReward\n"
                     "back\nwait 1\n"
                     "text " + view + "Attend/AttendCaption 수령 완료\n"
                     "click " + view + "Leave\n"
                     "click " + view + "LeaveConfirm/LeaveYes\n"
                     "shown MainScene/Popups/PopGuild/NoneGuild\n" + join +
                     "text " + view + "Attend/AttendCaption 수령 완료\n"
                     "click MainScene/Popups/PopGuild/Close\n"
                     "said lobby: refreshed\n");
    if (HasFatalFailure()) return;
    // The next day on the server's clock: the member's reward is there again.
    server.MoveClock(86400);
    Play("click MainScene/UI/Menu/Guild\n"
         "shown MainScene/Popups/PopGuild/GuildView\n"
         "text " + view + "Attend/AttendCaption 출석 체크\n"
         "click " + view + "Attend\n"
         "shown MainScene/Popups/PopGuild/AttendReward\n");
    if (HasFatalFailure()) return;
    std::size_t claims = 0;
    for (const auto& r : server.Received()) claims += r.path == "VHGuild/GuildAttendReward";
    EXPECT_EQ(claims, 2u);
}

} // namespace

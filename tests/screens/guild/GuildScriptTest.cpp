// A new player joins an open guild from the lobby by taps, from boot on against the local
// server, opens its master's hero in the viewer from the member list, and closes the guild
// screen, which refreshes the lobby.
#include "../ScriptFixture.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

using GuildScriptTest = ScriptTest;

TEST_F(GuildScriptTest, AMembersInfoOpensTheHeroViewerAndClosingTheScreenRefreshesTheLobby) {
    platform::LogCapture log;
    // The second listed guild takes members at once; its master is the server's account 1008,
    // whose hero stat text gives an attack of 700.
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Guild
shown MainScene/Popups/PopGuild/NoneGuild
click MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row1/Join
shown MainScene/Popups/PopGuild/GuildView
click MainScene/Popups/PopGuild/GuildView/Tab2
click MainScene/Popups/PopGuild/GuildView/MemberPage/MemberList/MemberGrid/Row0/Info
shown MainScene/Popups/PopRankHeroInfo
text MainScene/Popups/PopRankHeroInfo/Name 즉시장
text MainScene/Popups/PopRankHeroInfo/Attack 700
click MainScene/Popups/PopRankHeroInfo/Close
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(log.Contains("스텟 데이터 오류")) << "the viewer reads the member's hero stat text";
    server.ClearReceived();
    Play(R"(click MainScene/Popups/PopGuild/Close
said lobby: refreshed
)");
    const auto received = server.Received();
    EXPECT_EQ(std::count_if(received.begin(), received.end(), [](const auto& r) { return r.path == "VHAccount/RefreshLobby"; }), 1);
}

} // namespace

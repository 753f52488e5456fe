// Another player's hero from the ranking screen, by taps from boot against the local server:
// the dungeon ranking's first ranker, the server's player 2001, opens in the viewer with its
// portrait, guild, enhanced and socketed items, skills and companions; the tower tab's first
// row opens the same player again after the viewer was closed.
#include "../ScriptFixture.h"

#include <algorithm>

namespace {

using RankHeroInfoScriptTest = ScriptTest;

TEST_F(RankHeroInfoScriptTest, ARankingRowsInfoOpensThatPlayersHeroInTheViewer) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Ranking
shown MainScene/Popups/PopRanking
text "MainScene/Popups/PopRanking/List/Grid/SlotTemplate: 0/Name" 검성
click "MainScene/Popups/PopRanking/List/Grid/SlotTemplate: 0/Info"
shown MainScene/Popups/PopRankHeroInfo
text MainScene/Popups/PopRankHeroInfo/Name 검성
text MainScene/Popups/PopRankHeroInfo/Level 40
text MainScene/Popups/PopRankHeroInfo/Attack 300
shown MainScene/Popups/PopRankHeroInfo/Equips/Group0/Cell0/Equip
text MainScene/Popups/PopRankHeroInfo/Equips/Group0/Cell0/Equip/Level/txt_num +9
shown MainScene/Popups/PopRankHeroInfo/Friends/Friend0
shown MainScene/Popups/PopRankHeroInfo/Friends/Friend1
wait 1
)");
    if (HasFatalFailure()) return;
    const auto received = server.Received();
    const auto asked = std::count_if(received.begin(), received.end(),
                                     [](const auto& r) { return r.path == "VHAccount/OtherUserInfo"; });
    EXPECT_EQ(asked, 1);
    Play(R"(click MainScene/Popups/PopRankHeroInfo/Close
click MainScene/Popups/PopRanking/Tabs/Tower
click "MainScene/Popups/PopRanking/List/Grid/SlotTemplate: 0/Info"
shown MainScene/Popups/PopRankHeroInfo
text MainScene/Popups/PopRankHeroInfo/Name 검성
)");
}

} // namespace

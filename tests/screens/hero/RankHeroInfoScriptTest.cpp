// Another player's hero from the ranking screen, by taps from boot against the local server:
// the dungeon ranking's first ranker, the server's player 2001, opens in the viewer with its
// enhanced and socketed items, skills and companions; the tower tab's first
// row opens the same player again after the viewer was closed.
#include "../ScriptFixture.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <string>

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
shown MainScene/Popups/PopRankHeroInfo/Equips/Group2/Cell1/Equip
text MainScene/Popups/PopRankHeroInfo/Equips/Group2/Cell1/Equip/Level/txt_num +4
wait 1
)");
    if (HasFatalFailure()) return;
    const auto sprite = [&](const std::string& path) -> std::string {
        const engine::GameObject* object = engine.FindObject("MainScene/Popups/PopRankHeroInfo/" + path);
        if (!object || !object->ActiveInHierarchy()) return "(hidden)";
        const auto* s = object->GetComponent<engine::Sprite>();
        return s ? s->spriteName : "(no sprite)";
    };
    // The sockets as 2001's items hold them: a jewel, an open socket, the rest locked.
    const std::string weapon = "Equips/Group0/Cell0/Equip/Juwel/";
    EXPECT_EQ(sprite(weapon + "Socket0/spr_icon"), "JW_A_03");
    EXPECT_EQ(sprite(weapon + "Socket1/spr_icon"), "");
    EXPECT_EQ(sprite(weapon + "Socket2/spr_icon"), "(hidden)");
    EXPECT_EQ(sprite("Equips/Group0/Cell2/Equip/Juwel/Socket0/spr_icon"), "JW_B_02");
    EXPECT_EQ(sprite("Equips/Group2/Cell1/Equip/Juwel/Socket0/spr_icon"), "JW_C_01") << "the second ring";
    // The warrior's sword shows the warrior row of the skill list.
    const char* skills[] = {"icon_HS_N_BASIC", "icon_HS_N_ACTIVE", "icon_HS_N_SPECIAL", "icon_HS_N_BUFF",
                            "icon_HS_ALL_TOWER"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(sprite("Skills/Skill" + std::to_string(k) + "/spr_icon"), skills[k]) << k;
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

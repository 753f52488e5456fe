// A PVP season ends on the local server by itself: the champion's ended while it was away, so
// its first visit to the PVP lobby shows the ended season's standing and pays its reward once,
// and the server has opened the next season.

#include "StagePlayFixture.h"
#include "client/DungeonScripts.h"
#include "client/PvpReport.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "pvp/match/PVPPopSeasonInfo.h"
#include "pvp/match/PVPPopupBase.h"
#include "pvp/match/PVPSlot_SeasonInfo.h"
#include "screens/hero/PortraitSlots.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/UIReuseGrid.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace stageplay {
namespace {

// The test is one continuous run: each script starts on the screen where the one before it
// stopped, so the blocks can't be reordered. The reward totals in particular are compared before
// the later script takes the attendance reward in the lobby.
TEST_F(StagePlayTest, TheChampionsEndedSeasonShowsItsStandingAndPaysItsRewardOnEntry) {
    client::InstallPvpScene(engine);
    StartServer(nullptr, Champion());
    report = std::make_unique<client::StageReport>(engine);
    const client::PvpReport pvpReport(engine);
    // No RunOptions here, so the runner's own step limit applies. The tests that play a whole
    // match raise it to 400 seconds, but this one never starts a match.
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    // A copy by value, taken before the PVP scene is entered, so it keeps the balances from before
    // the reward. The name below is a reference into this copy, which therefore has to stay alive
    // until the last comparison.
    const nlohmann::ordered_json before = server->Account();
    const auto& user = before["tbl_user"];
    // The popup's places: the title, the standing, the tier icon and the reward slots.
    Play(R"script(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Pvp
scene PVPScene
text "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/spr_title/Label" PVP 시즌 종료
text "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/left/rank/rank" 12 위
text "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/left/rank/rank (1)" 골드 1  1000 점
shown "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/left/PvpTierIcon/Tier_3"
shown "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/right/tr_reward/Slot0"
shown "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/right/tr_reward/Slot1"
text "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/right/tr_reward/Slot1/Count" 30
shown "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/right/tr_reward/Slot2"
text "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/right/tr_reward/Slot2/Count" 150
)script");
    // A fatal assertion inside a helper leaves only that helper, so the test has to look for it
    // and stop itself. Otherwise the checks below would run against a screen that was never
    // reached.
    if (HasFatalFailure()) return;
    // The gold tier's portrait edge comes first, its picture in the first place.
    const std::string places = "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/right/tr_reward/";
    // The path search finds only shown objects, so a hidden icon gives null here and the assertion
    // ends the test before the pointer is used.
    const engine::GameObject* edge = engine.FindObject(places + "Slot0/Icon");
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->ActiveInHierarchy());
    EXPECT_EQ(edge->GetComponent<engine::Sprite>()->spriteName, "icon_R_9004");
    Play(R"script(click "PVPGameManager/UI Root/UIManager/Popup/PopRankResult/Btn_OK"
settle
)script");
    if (HasFatalFailure()) return;
    // Read again after the popup's OK has settled; the earlier copy does not follow the server.
    const nlohmann::ordered_json account = server->Account();
    const auto& standing = account["pvp_standing"];
    // The fallback of -1 makes a missing flag fail, where a fallback of 0 would pass as already
    // paid.
    EXPECT_EQ(standing.value("season_reward_flag", -1), 0) << "paid once";
    EXPECT_EQ(standing.value("season_index", std::string()), "2") << "the next season runs";
    EXPECT_GT(account.value("pvp_season_end", std::int64_t{0}), server->Now()) << "for its week";
    // The gold tier's reward: its portrait edge, 30 oracle and 150 honour coins.
    std::int64_t edgeLevel = -1;
    // The level stays at -1 when the relic is not in the list, so a failure tells a relic that is
    // absent from one held at the wrong level.
    for (const auto& relic : account["tbl_user_relic_list"])
        if (relic.value("relic_id", std::string()) == "R_9004") edgeLevel = relic.value("relic_level", std::int64_t{-1});
    EXPECT_EQ(edgeLevel, 1) << "the server holds the edge";
    EXPECT_EQ(GX::pd->GetRelicLevel("R_9004"), 1) << "the client owns it at once";
    // Compared as a gain over the earlier copy, so the champion's starting balance doesn't matter:
    // 200 oracle before would have to be 230 now. The 30 and the 150 are the counts the popup
    // showed in Slot1 and Slot2.
    EXPECT_EQ(account["tbl_user"].value("user_oracle", 0), user.value("user_oracle", 0) + 30);
    EXPECT_EQ(account["tbl_user"].value("guild_honor_coin", 0), user.value("guild_honor_coin", 0) + 150);
    EXPECT_EQ(Received("VHPvp/SeasonReward").size(), 1u);
    EXPECT_EQ(GX::pd->pvp_season_reward_flag, 0) << "the reload after OK brought the flag down";
    EXPECT_FALSE(PVPPopStack::IsNotEmpty()) << "the OK closed it";

    // The season information reads its tab captions and lists the gold grade's edge first among the
    // first tier's season rewards, as the relic's picture.
    Play(R"script(wait 1
click "PVPGameManager/UI Root/UIManager/PVPMainUI/PlayerPvpInfo/BtnSeasonInfo"
text "PVPGameManager/UI Root/UIManager/Popup/PVPPopSeasonInfo/Button/SEASONINFO/lb_name" 시즌 정보
text "PVPGameManager/UI Root/UIManager/Popup/PVPPopSeasonInfo/Button/RANKING/lb_name" 랭킹
wait 1
)script");
    if (HasFatalFailure()) return;
    const PVPPopSeasonInfo* info = engine.FindComponent<PVPPopSeasonInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->obj_season_info->ActiveInHierarchy());
    const PVPSlot_SeasonInfo* gold = nullptr;
    // The list holds cells by their base type, so the cast skips other kinds, and inactive cells
    // are passed over because they are not on screen. Grade 3 is also the number of the tier icon
    // the result popup showed.
    for (UIReuseScrollViewCell* cell : info->grid_season_info->CellListData())
        if (auto* c = dynamic_cast<PVPSlot_SeasonInfo*>(cell); c && c->Owner().ActiveSelf() && c->idx_tier_grade == 3)
            gold = c;
    ASSERT_NE(gold, nullptr);
    const auto* gold1 = gold->trf_tier_slot->Child(0)->GetComponent<PVPSlot_SeasonInfo_Tier>();
    ASSERT_NE(gold1, nullptr);
    EXPECT_EQ(gold1->lb_tier_name->text, "골드 1");
    std::vector<std::string> season;
    // Each active slot becomes "sprite:label". The edge has no amount, so its entry ends at the
    // colon.
    for (std::size_t i = 0; i < gold1->trf_season_reward->ChildCount(); ++i)
        if (const auto* r = gold1->trf_season_reward->Child(i)->GetComponent<PVPSlot_Reward>(); r && r->Owner().ActiveSelf())
            season.push_back(r->spr_icon->spriteName + ":" + r->lb_value->text);
    // Comparing whole vectors checks order and number too: an additional active slot, or the edge
    // in second place, fails.
    EXPECT_EQ(season, (std::vector<std::string>{"icon_R_9004:", "icon_oracle:30", "icon_honorcoin:150"}));

    // Back in the lobby the new edge is announced, and the profile then holds it.
    Play(R"script(click "PVPGameManager/UI Root/UIManager/Popup/PVPPopSeasonInfo/BtnClose"
wait 1
click "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/BtnClose"
click "PVPGameManager/UI Root/UIManager/Popup/PVPPopExit/BtnYes"
scene MainScene
said lobby: shows the attendance
click MainScene/Popups/PopAttendance/Calendar/Day1
shown MainScene/Popups/PopGetReward
back
wait 1
back
text MainScene/Popups/PopUnlock/Title 새로운 테두리를 발견하였습니다.
text MainScene/Popups/PopUnlock/Name 골드 테두리
shown MainScene/Popups/PopUnlock/Icons/Edge
click MainScene/Popups/PopUnlock/Close
wait 1
click MainScene/UI/Menu/Info
click MainScene/Popups/PopHeroInfo/Tabs/Edge
shown MainScene/Popups/PopHeroInfo/Scroll/Edges
)script");
    if (HasFatalFailure()) return;
    std::vector<std::string> edges;
    const engine::GameObject* list = engine.FindObject("MainScene/Popups/PopHeroInfo/Scroll/Edges");
    ASSERT_NE(list, nullptr);
    // Cells without an edge id are left out, and the check below asks only for membership, so
    // other edges in the list do no harm.
    for (std::size_t i = 0; i < list->ChildCount(); ++i)
        if (const auto* cell = list->Child(i)->GetComponent<PortraitEdgeSlot>(); cell && !cell->portrait_edge_id.empty())
            edges.push_back(cell->portrait_edge_id);
    EXPECT_NE(std::find(edges.begin(), edges.end(), "R_9004"), edges.end()) << "the profile lists the owned edge";
}

} // namespace
} // namespace stageplay

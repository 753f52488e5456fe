// The challenge tower from the dungeon list: the floor column, the picked floor's costs
// and rewards, the free and paid entries through the server, and the ranking cells.
#include "DungeonFixture.h"

#include "data/tables/RelicTables.h"
#include "engine/template/TemplateLibrary.h"
#include "screens/dungeon/ChallengeTowerCells.h"
#include "screens/dungeon/PopChallengeTower.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopDungeon.h"
#include "state/MgrTime.h"
#include "ui/PopConfirmFunc.h"
#include "support/JsonText.h"
#include <nlohmann/json.hpp>

namespace {

// Ends in a slash so that part names are appended directly, as in kTower + "JoinFree".
constexpr const char* kTower = "Popups/PopDungeon/PopChallengeTower/Frame/";

// Each test writes the server's tower record first and then opens the screen with OpenTower().
// Tests that check requests clear the server's log just before the tap, so requests made while
// opening are not counted.
class TowerScreenTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // The shipped floor rewards and re-entry prices and rewards.
        auto& gd = *GX::gd;
        gd.SetZoneRewardDB(gd.GetJsonData("ZoneRewardDB.json"));
        gd.SetChallengeTowerReenterCostDB(gd.GetJsonData("ChallengeTowerReenterCostDB.json"));
        gd.SetChallengeTowerReenterRewardDB(gd.GetJsonData("ChallengeTowerReenterRewardDB.json"));
    }
    /// The server's tower record before the screen opens.
    void Tower(const std::string& cleared, int free) {
        server.EditAccount([&](nlohmann::ordered_json& account) {
            auto& tower = account["tbl_user_challenge_tower"];
            tower = testing_support::ParseOrderedJson(R"({"current_challenge_tower_id": "ZT_001",
                "clear_challenge_tower_id": "", "reward_id": "TR_01", "free_enter_remain_count": 0,
                "free_enter_reset_datetime": 0, "before_rank": 0, "before_reward": 0})");
            // The text is "~" for nothing cleared, or floor=clears pairs that each end in a slash,
            // such as "ZT_001=1/ZT_002=2/".
            tower["clear_challenge_tower_id"] = cleared;
            tower["free_enter_remain_count"] = free;
        });
    }
    // Goes the player's way, by the dungeon list and its Tower button, and hands back the popup
    // that PopDungeon holds. The account has to be edited before this call, since the screen is
    // filled from what the server answers.
    PopChallengeTower& OpenTower() {
        OpenList();
        EXPECT_TRUE(screen.Click("Popups/PopDungeon/Main/Tower"));
        Settle();
        engine.AdvanceSeconds(2.0); // the open animation
        return *static_cast<PopDungeon*>(Pop().cPopDungeon.Get())->cPopChallengTower;
    }
    // The index counts from zero while zone ids count from one: Floor(3, "Selected") is the mark
    // on ZT_004.
    std::string Floor(int i, const char* part) { return std::string(kTower) + "Floors/Column/Floor" + std::to_string(i) + "/" + part; }
    // Lists the kinds of the visible slots in slot order. Hidden slots are skipped because they
    // stay in the tower's list, so the comparisons check order and number as well as kind.
    [[nodiscard]] std::vector<std::string> RewardKinds(PopChallengeTower& tower) const {
        std::vector<std::string> kinds;
        for (const auto& slot : tower.slots)
            if (slot->Owner().ActiveSelf()) kinds.push_back(slot->kind);
        return kinds;
    }
};

// Follows one free entry from the opened popup to the server's count and the client's stage state.
TEST_F(TowerScreenTest, NothingClearedMakesTheFirstFloorCurrentAndAFreeJoinEntersItInTowerMode) {
    Tower("~", 2);
    // Between seasons: the shipped server always runs one.
    server.EditAccount([](nlohmann::ordered_json& account) { account["tower_season_end"] = 0; });
    PopChallengeTower& tower = OpenTower();
    ASSERT_TRUE(tower.Owner().ActiveSelf());
    // An assertion, since the next line reads through the pointer.
    ASSERT_NE(tower.zonedb, nullptr);
    EXPECT_EQ(tower.zonedb->zone_id, "ZT_001");
    EXPECT_TRUE(screen.Active(Floor(0, "Selected")));
    EXPECT_FALSE(screen.Active(Floor(0, "Dim")));
    EXPECT_TRUE(screen.Active(Floor(1, "Dim"))) << "floors above the cleared count are closed";
    // The coin appears twice because two slots show it; equal kinds are not merged.
    EXPECT_EQ(RewardKinds(tower), (std::vector<std::string>{"gold", "immortal_coin", "immortal_coin"}));
    EXPECT_EQ(screen.Text(std::string(kTower) + "InfoPage/Rewards/Amount0"), "x1500");
    EXPECT_EQ(screen.Text(std::string(kTower) + "ChanceCount"), "남은 입장 횟수 [2/3]");
    EXPECT_EQ(screen.Text(std::string(kTower) + "SeasonTime"), "") << "no season end";
    // The lock is a static flag, so it must be released once the two seconds of OpenTower() have
    // passed.
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);

    server.ClearReceived();
    ASSERT_TRUE(screen.Click(std::string(kTower) + "JoinFree"));
    // The result of this tap is ignored on purpose: what counts is that only one request is found
    // below.
    screen.Click(std::string(kTower) + "JoinFree"); // a double tap: the entry is in flight
    Settle();
    const auto sent = Received("VHChallengeTower/EnterChallengeTower");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Sent(sent[0]).value("free_enter", ""), "1");
    // Two free entries less one leaves 1. The client's own record is checked for the same number
    // at the end, so both sides have to agree.
    EXPECT_EQ(server.Account()["tbl_user_challenge_tower"]["free_enter_remain_count"], 1);
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::CHALLENGE_TOWER);
    EXPECT_EQ(GX::gd->ChallengeTower_Key, std::optional<std::string>("ZT_001"));
    EXPECT_EQ(GX::pd->current_zone_id, "ZT_001");
    ASSERT_NE(GX::pd->uset_ChallengeTower, nullptr);
    EXPECT_EQ(GX::pd->uset_ChallengeTower->free_enter_remain_count, 1);
}

// Takes the same popup through a refusal and then a purchase. No free entries are left, which
// hides JoinFree and leaves JoinSale as the way in.
TEST_F(TowerScreenTest, APaidJoinIsRefusedWhenShortAndChargedOnceAfterTheConfirm) {
    Tower("~", 0);
    // A balance just short of a first entry's 100 oracle (globals 121 and 148): the veteran
    // holds more.
    GX::pd->oracle = 99;
    PopChallengeTower& tower = OpenTower();
    EXPECT_FALSE(screen.Active(std::string(kTower) + "JoinFree"));
    EXPECT_EQ(screen.Text(std::string(kTower) + "JoinSale/Cost"), "100");
    server.ClearReceived();
    // The tap itself must land; the refusal shows as a line message, with no request sent and no
    // confirm opened.
    ASSERT_TRUE(screen.Click(std::string(kTower) + "JoinSale"));
    Settle();
    EXPECT_EQ(GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg, "필요한 재화가 부족 합니다.");
    EXPECT_TRUE(Received("VHChallengeTower/EnterChallengeTower").empty());
    EXPECT_FALSE(Pop().cPopConfirm->Owner().ActiveSelf());

    // The popup is neither reopened nor refreshed here, so the join has to look at the balance at
    // the moment of the tap.
    GX::pd->oracle = kOracle;
    screen.Click(std::string(kTower) + "JoinSale");
    PopConfirmFunc& confirm = *Pop().cPopConfirm;
    ASSERT_TRUE(confirm.Owner().ActiveSelf());
    // The callback is copied out of the popup, so the second call still works whatever the first
    // one does to the popup's member.
    auto yes = confirm.callback_void_yes;
    yes();
    // A second yes before the first is answered must add neither a request nor a charge: the
    // balance falls by 100, not by 200.
    yes();
    Settle();
    const auto sent = Received("VHChallengeTower/EnterChallengeTower");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Sent(sent[0]).value("free_enter", ""), "0");
    EXPECT_EQ(ServerUser("user_oracle"), kOracle - 100);
    EXPECT_EQ(GX::pd->oracle, kOracle - 100);
    (void)tower;
}

// With four floors cleared, the next index would be 4, one past the column's end, so the current
// floor has to stay at index 3, ZT_004. ZT_002 has two clears but is still one floor.
TEST_F(TowerScreenTest, EveryFloorClearedMakesTheLastFloorCurrentAndEnterable) {
    Tower("ZT_001=1/ZT_002=2/ZT_003=1/ZT_004=1/", 1);
    PopChallengeTower& tower = OpenTower();
    ASSERT_NE(tower.zonedb, nullptr);
    EXPECT_EQ(tower.zonedb->zone_id, "ZT_004");
    EXPECT_TRUE(screen.Active(Floor(3, "Selected")));
    // Stops the test before index 3 is read from a shorter list.
    ASSERT_EQ(tower.listFloor.size(), 4u);
    EXPECT_TRUE(tower.listFloor[3]->isCurrentFloor);
    server.ClearReceived();
    screen.Click(std::string(kTower) + "JoinFree");
    Settle();
    const auto sent = Received("VHChallengeTower/EnterChallengeTower");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Sent(sent[0]).value("challenge_tower_id", ""), "ZT_004");
}

// Prices depend on how often the floor was cleared. With rows at 1 and 3, two clears use the row
// of 1 and cost 20, while five clears use the row of 3 and cost 40.
TEST_F(TowerScreenTest, AClearedFloorCostsTheRowOfTheLargestCountUpToItsClears) {
    // The shipped prices of the first floor: 20 oracle from one clear, 40 from three.
    Tower("ZT_001=2/", 0);
    PopChallengeTower& tower = OpenTower();
    const ZoneDB* first = GX::gd->dicZoneDB.Find("ZT_001");
    const std::pair<const char*, const char*> cases[] = {{"ZT_001=1/", "20"}, {"ZT_001=2/", "20"}, {"ZT_001=5/", "40"}};
    for (const auto& [clears, cost] : cases) {
        // Only the client's record is changed, and RefreshUI redraws from it, so the cases need no
        // server round trip and no reopening.
        GX::pd->uset_ChallengeTower->clear_challenge_tower_id = clears;
        tower.RefreshUI(first);
        EXPECT_EQ(screen.Text(std::string(kTower) + "JoinSale/Cost"), cost) << clears;
    }
    // A floor without price rows costs the global price (globals 121 and 148).
    GX::pd->uset_ChallengeTower->clear_challenge_tower_id = "ZT_001=5/ZT_002=1/ZT_003=1/";
    // ZT_003 has one clear but no price row, which is the case that falls back to the global
    // price.
    tower.RefreshUI(GX::gd->dicZoneDB.Find("ZT_003"));
    EXPECT_EQ(screen.Text(std::string(kTower) + "JoinSale/Cost"), "100");
    // Back on the first floor, whose five clears are still in the record, so the re-entry reward
    // is shown instead of the first-clear rewards.
    tower.RefreshUI(first);
    // A floor cleared before shows its one re-entry reward.
    EXPECT_EQ(RewardKinds(tower), std::vector<std::string>{"immortal_coin"});
    EXPECT_EQ(screen.Text(std::string(kTower) + "InfoPage/Rewards/Amount0"), "x2");
}

// Binds one cell several times, watching the edge object it creates, and then taps it to open the
// viewer of the player in the row.
TEST_F(TowerScreenTest, ARankingCellRemakesItsEdgeOnlyWhenItChangesAndOpensThePlayersViewer) {
    // The shipped portrait edge, the gold frame.
    GX::gd->SetRelicData(GX::gd->GetJsonData("RelicData.json"));
    Tower("~", 1);
    PopChallengeTower& tower = OpenTower();
    SlotChallengeTowerRank& cell = *tower.Hero_Rank;
    T_WEB_CHALLENGE_TOWER_RANKING_LIST row;
    row.user_index = 7;
    row.hero_name = "상대";
    row.challenge_tower_id = "ZT_002";
    row.challenge_tower_clear_second = "41.5";
    row.portrait_edge = "R_9001";
    cell.SetSlot(&tower, &row);
    engine.Frame();
    // Kept only to compare addresses: binding an unchanged row must leave this very object in
    // place.
    const engine::GameObject* first = cell.spr_Edge.Get();
    ASSERT_NE(first, nullptr);
    cell.SetSlot(&tower, &row);
    engine.Frame();
    EXPECT_EQ(cell.spr_Edge.Get(), first) << "the same edge is kept";
    // Changing to "~" and back forces the edge to be made anew. A leftover from an earlier bind
    // would show as a second child under the icon.
    for (const char* edge : {"~", "R_9001"}) {
        row.portrait_edge = edge;
        cell.SetSlot(&tower, &row);
        engine.Frame();
    }
    EXPECT_EQ(cell.Edgename, "R_9001");
    ASSERT_NE(cell.spr_Edge.Get(), nullptr);
    EXPECT_EQ(cell.spr_Edge->Name(), "icon_R_9001");
    EXPECT_FLOAT_EQ(cell.spr_Edge->GetTransform().LocalScale().x, 0.7f);
    EXPECT_EQ(cell.spr_icon->Owner().ChildCount(), 1u) << "the earlier edges are gone";
    // The floor number comes from the id, ZT_002 giving 2, and the clear time appears as the text
    // the row holds.
    EXPECT_EQ(screen.Text(std::string(kTower) + "RankPage/Mine/Time"), "도전의 탑 2층\n클리어 타임 41.5");
    EXPECT_EQ(cell.iuser_index, 7);

    // The cell opens the other player's viewer through the server.
    server.ClearReceived();
    // The cell lies on the ranking page, so its tab is tapped first.
    ASSERT_TRUE(screen.Click(std::string(kTower) + "Tabs/Rank"));
    ASSERT_TRUE(screen.Click(std::string(kTower) + "RankPage/Mine"));
    Settle();
    const auto sent = Received("VHAccount/OtherUserInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Sent(sent[0]).value("other_user_index", 0), 7);
    EXPECT_TRUE(screen.Active("Popups/PopRankHeroInfo"));
}

} // namespace

namespace {

TEST_F(TowerScreenTest, TheFreeEntryResetAndTheSeasonEndCountDownOnTheServerClock) {
    // The client's clock on the server's, as a login sets it: the server gives the entries back
    // once the reset time has passed on its own clock.
    MgrTime::Instance().SetServerTime(server.Now());
    // One reading of the clock serves as the base for every moment below.
    const std::int64_t now = MgrTime::Instance().GetCurrentTime();
    server.EditAccount([&](nlohmann::ordered_json& account) {
        auto& tower = account["tbl_user_challenge_tower"];
        tower = testing_support::ParseOrderedJson(R"({"current_challenge_tower_id": "ZT_001",
            "clear_challenge_tower_id": "~", "free_enter_remain_count": 0, "free_enter_reset_datetime": 0})");
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
        tower["free_enter_reset_datetime"] = now + 3725;
    });
    PopChallengeTower& tower = OpenTower();
    // A search limited to position 0 tests the start of the label, leaving the seconds free, since
    // time passes while the screen opens.
    EXPECT_EQ(screen.Text(std::string(kTower) + "ChanceCount").rfind("무료 입장 남은시간\n1시간 2분", 0), 0u)
        << screen.Text(std::string(kTower) + "ChanceCount");
    // A reset moment in the past leaves the label as it was.
    tower.l_FreeTicket_Reset_Time = now - 10;
    // A marker text, so that any write to the label in the next frame would show.
    dungeon_ui::SetText(tower.lb_ChanceCount, "kept");
    engine.Frame();
    EXPECT_EQ(screen.Text(std::string(kTower) + "ChanceCount"), "kept");
    GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
    tower.l_SeasonEndTime = now + 91800; // a day and an hour and a half
    engine.Frame();
    // 91800 seconds are 1 day, 1 hour and 30 minutes; five seconds have passed since the base was
    // read. The whole text is compared, so more or less waiting earlier in this test changes the
    // expected value.
    EXPECT_EQ(screen.Text(std::string(kTower) + "SeasonTime"), "1일 1시간 29분 55초");
}

// One tap must lead to one request of each kind, the second for the player's own index, 1001.
TEST_F(TowerScreenTest, ThePvpButtonAsksForTheMatchDataThenThePlayersOwnRecord) {
    OpenList();
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/Main/Pvp"));
    Settle();
    ASSERT_EQ(Received("VHPvp/GetPvpData").size(), 1u);
    const auto own = Received("VHAccount/OtherUserInfo");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(Sent(own[0]).value("other_user_index", 0), 1001);
    // The fallback "x" tells a name sent empty from a name not sent at all.
    EXPECT_EQ(Sent(own[0]).value("other_hero_name", "x"), "");
    EXPECT_TRUE(screen.Active("Background/Door")) << "the door closes for the PVP scene";
}

} // namespace

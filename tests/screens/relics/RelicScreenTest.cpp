// The relic screen from the lobby, played on the veteran's account against the local server:
// the grid and the active list by base-list position, the detail panel by state, the paid
// relic opened by VIP points bought in the shop and then activated and levelled with its
// refusals and double tap, and the passive switch of the charm a raid's boss kill earns.
#include "../ScriptFixture.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "client/StageReport.h"
#include "client/StageScene.h"
#include "data/GameData.h"
#include "data/RelicTables.h"
#include "engine/audio/Audio.h"
#include "platform/HttpClient.h"
#include "screens/relics/PopRelic.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "support/LocalServer.h"
#include "ui/LineMsg.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RelicScreenTest : public VeteranScriptTest {
protected:
    /// Boots the veteran into the lobby past its pending popups.
    void Boot() {
        PlayFromTheLobbyPastItsPopups("");
        ASSERT_FALSE(HasFatalFailure());
        harness.SetRoot(GX::gd->GetMainSceneComponent()->Owner());
    }
    /// Two gold pouches of 50 oracle bought in the shop lift the veteran to VIP 2, which opens
    /// the paid relic R_4501 (1,200 oracle left, last season's dungeon ranking reward among them); the lobby tells of the relic, then of the rank.
    void ReachVip2() {
        ASSERT_EQ(ServerUser("vip_point"), 10);
        ASSERT_EQ(GX::gd->GetVipRank(), 1);
        EXPECT_LT(GX::pd->GetRelicLevel("R_4501"), 0) << "below VIP 2 the relic is not obtained";
        Play(BuyTwoGoldPouchesScript());
        ASSERT_FALSE(HasFatalFailure());
        Settle();
        ASSERT_EQ(ServerUser("vip_point"), 110);
        ASSERT_EQ(GX::gd->GetVipRank(), 2);
        ASSERT_EQ(ServerOracle(), 1200);
        ASSERT_EQ(GX::pd->GetRelicLevel("R_4501"), 0) << "obtained, not yet active";
        ASSERT_EQ(ServerLevel("R_4501"), 0);
    }
    PopRelic& OpenRelic() {
        Play("click MainScene/UI/Menu/Relic\nshown MainScene/Popups/PopRelic\n");
        Settle();
        engine.AdvanceSeconds(0.5); // the opening tween
        return dynamic_cast<PopRelic&>(*GX::gd->GetMainSceneComponent()->pop->cPopRelic.Get());
    }
    /// Runs frames until the client's requests have their replies.
    void Settle() {
        ASSERT_TRUE(testing_support::FramesUntil(engine, [] { return platform::HttpClient::Instance().Pending() == 0; }));
        engine.Frame();
    }
    /// The grid cell that shows the relic (empty when none does).
    [[nodiscard]] static std::string CellOf(PopRelic& pop, const std::string& id) {
        auto* items = pop.obj_items.Get();
        for (std::size_t i = 0; i < items->ChildCount(); ++i)
            if (const auto* cell = items->Child(i)->GetComponent<RelicItem>();
                cell->baseRelicDB && cell->baseRelicDB->relic_id == id)
                return "Popups/PopRelic/Items/" + items->Child(i)->Name();
        return {};
    }
    /// Taps the relic's cell; fails the test when no cell shows it.
    void TapRelic(PopRelic& pop, const std::string& id) {
        const std::string cell = CellOf(pop, id);
        ASSERT_FALSE(cell.empty()) << id << " has no cell";
        ASSERT_TRUE(harness.Click(cell));
    }
    /// Buys the selected relic's next step through the confirmation.
    void Buy() {
        ASSERT_TRUE(harness.Click(std::string(D) + "/Buy"));
        ASSERT_TRUE(harness.Click("Popups/PopRelic/BuyRelic/Yes"));
        Settle();
    }
    [[nodiscard]] int ServerLevel(const std::string& id) const {
        const auto account = server.Account();
        for (const auto& row : account["tbl_user_relic_list"])
            if (row.value("relic_id", std::string()) == id) return row.value("relic_level", -9);
        return -9;
    }
    [[nodiscard]] std::int64_t ServerUser(const char* field) const {
        return server.Account()["tbl_user"].value(field, std::int64_t{0});
    }
    [[nodiscard]] std::int64_t ServerOracle() const { return ServerUser("user_oracle"); }
    [[nodiscard]] std::vector<devserver::Receipt> Received(const std::string& path) const {
        std::vector<devserver::Receipt> out;
        for (auto& r : server.Received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    [[nodiscard]] static std::string Toast() { return GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg; }
    static constexpr const char* D = "Popups/PopRelic/Detail";
};

TEST_F(RelicScreenTest, EveryOrdinaryRelicOfTheListHasItsCellAndEveryActiveOneItsRow) {
    Boot();
    PopRelic& pop = OpenRelic();
    std::vector<std::string> ordinary;
    for (const auto& id : RelicManager::Instance().relicBaseRidList)
        if (GX::gd->GetRelicDB(id)->active_flag == 0) ordinary.push_back(id);
    std::vector<std::string> shown;
    auto* items = pop.obj_items.Get();
    for (std::size_t i = 0; i < items->ChildCount(); ++i)
        if (const auto* cell = items->Child(i)->GetComponent<RelicItem>(); cell->baseRelicDB)
            shown.push_back(cell->baseRelicDB->relic_id);
    EXPECT_EQ(shown, ordinary) << "every ordinary relic in list order, no other kind";
    EXPECT_NE(std::find(shown.begin(), shown.end(), "R_4501"), shown.end());
    // The hero-level relic the veteran's level 30 opened at login, and one it never met.
    ASSERT_EQ(CellOf(pop, "R_1001"), "Popups/PopRelic/Items/Item0");
    EXPECT_TRUE(harness.Active("Popups/PopRelic/Items/Item0/Info/Level"));
    EXPECT_EQ(harness.Text("Popups/PopRelic/Items/Item0/Info/Level/Label"), "1");
    EXPECT_FALSE(harness.Active(CellOf(pop, "R_1008") + "/Info/Level")) << "no grade-6 piece collected";
    EXPECT_TRUE(harness.Active(CellOf(pop, "R_1007") + "/Info/Level")) << "opened by the grade-5 set it collected";
    // The active list, in list order: level 30's relics at login and the kill relics of its record.
    EXPECT_EQ(harness.Text("Popups/PopRelic/Infos/Info0/Name"), "영웅의 증표, Lv.1");
    EXPECT_EQ(harness.Text("Popups/PopRelic/Infos/Info1/Name"), "사냥꾼의 기록, Lv.1");

    // A tap on a cell selects it; the detail close clears it.
    ASSERT_TRUE(harness.Click("Popups/PopRelic/Items/Item0"));
    EXPECT_TRUE(harness.Active(D));
    EXPECT_TRUE(harness.Active("Popups/PopRelic/Items/Item0/Info/Select"));
    ASSERT_TRUE(harness.Click("Popups/PopRelic/DetailClose"));
    EXPECT_FALSE(harness.Active(D));
    EXPECT_FALSE(pop.relic_id_selected.has_value());
}

TEST_F(RelicScreenTest, APaidRelicIsActivatedOnceAndThenOffersTheNextLevel) {
    Boot();
    ReachVip2();
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_4501");
    EXPECT_EQ(harness.Text(std::string(D) + "/BuyCaption"), "활성화");
    EXPECT_TRUE(harness.Active(std::string(D) + "/Price"));
    EXPECT_EQ(harness.Text(std::string(D) + "/Price/Amount"), "300");
    EXPECT_TRUE(harness.Active(std::string(D) + "/LevelOpened"));
    EXPECT_TRUE(harness.Active(std::string(D) + "/NotiCost"));
    EXPECT_TRUE(harness.Active(std::string(D) + "/Icons/icon_R_4501"));

    server.ClearReceived();
    ASSERT_TRUE(harness.Click(std::string(D) + "/Buy"));
    ASSERT_TRUE(harness.Active("Popups/PopRelic/BuyRelic"));
    EXPECT_EQ(harness.Text("Popups/PopRelic/BuyRelic/Price"), "300");
    ASSERT_TRUE(harness.Click("Popups/PopRelic/BuyRelic/Yes"));
    // A second purchase tapped while the request is in flight sends nothing.
    ASSERT_TRUE(harness.Click(std::string(D) + "/Buy"));
    if (harness.Active("Popups/PopRelic/BuyRelic")) {
        ASSERT_TRUE(harness.Click("Popups/PopRelic/BuyRelic/Yes"));
    }
    Settle();
    EXPECT_EQ(Received("VHRelic/SetRelic").size(), 1u);
    EXPECT_EQ(ServerOracle(), 900);
    EXPECT_EQ(GX::pd->oracle, 900);
    EXPECT_EQ(ServerLevel("R_4501"), 1);
    EXPECT_EQ(GX::pd->GetRelicLevel("R_4501"), 1);
    EXPECT_EQ(harness.Text(std::string(D) + "/Level"), "1");
    EXPECT_EQ(harness.Text(std::string(D) + "/BuyCaption"), "레벨 업");
    EXPECT_EQ(harness.Text(std::string(D) + "/Price/Amount"), "500");
    EXPECT_EQ(Toast(), "유물레벨이 상승했습니다.");
    EXPECT_EQ(harness.Text(CellOf(pop, "R_4501") + "/Info/Level/Label"), "1");
}

TEST_F(RelicScreenTest, AShortBalanceShowsTheMoneyMessageAndSendsNothing) {
    Boot();
    ReachVip2();
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_4501");
    Buy(); // 300 for the activation
    Buy(); // 500 for level 2, 400 oracle left for the 800 of level 3
    ASSERT_EQ(ServerLevel("R_4501"), 2);
    ASSERT_EQ(ServerOracle(), 400);
    EXPECT_EQ(harness.Text(CellOf(pop, "R_4501") + "/Info/Level/Label"), "2");
    EXPECT_EQ(harness.Text(std::string(D) + "/Price/Amount"), "800");
    EXPECT_FALSE(harness.Active(std::string(D) + "/NotiCost"));
    server.ClearReceived();
    ASSERT_TRUE(harness.Click(std::string(D) + "/Buy"));
    EXPECT_FALSE(harness.Active("Popups/PopRelic/BuyRelic"));
    EXPECT_NE(Toast().find("부족합니다"), std::string::npos) << Toast();
    Settle();
    EXPECT_TRUE(Received("VHRelic/SetRelic").empty());
    EXPECT_EQ(ServerOracle(), 400);
}

TEST_F(RelicScreenTest, TheCellTheBuyButtonAndAShortBalanceEachPlayTheirSound) {
    Boot();
    ReachVip2();
    auto& audio = engine::Audio::Of(engine);
    GX::pd->sfxVolume = 0.5f;
    const auto played = [&] {
        std::vector<std::string> clips;
        for (const auto& e : audio.Events())
            if (e.kind == engine::AudioEvent::OneShot && e.volume == 0.5f) clips.push_back(e.clip);
        audio.ClearEvents();
        return clips;
    };
    PopRelic& pop = OpenRelic();
    audio.ClearEvents();
    ASSERT_TRUE(harness.Click("Popups/PopRelic/Items/Item0"));
    EXPECT_EQ(played(), std::vector<std::string>{"Sounds/UI/relic_slot"});
    TapRelic(pop, "R_4501");
    EXPECT_EQ(played(), std::vector<std::string>{"Sounds/UI/relic_slot"});
    ASSERT_TRUE(harness.Click(std::string(D) + "/Buy"));
    EXPECT_EQ(played(), std::vector<std::string>{"Sounds/UI/relic_touch"});
    ASSERT_TRUE(harness.Click("Popups/PopRelic/BuyRelic/No"));
    Buy();
    Buy(); // 400 oracle left, short of level 3
    audio.ClearEvents();
    ASSERT_TRUE(harness.Click(std::string(D) + "/Buy"));
    EXPECT_EQ(played(), std::vector<std::string>{"Sounds/UI/relic_not_enough"});
}

TEST_F(RelicScreenTest, AFailedPurchaseLeavesAccountAndPanelAlone) {
    Boot();
    ReachVip2();
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_4501");
    devserver::Fault fail;
    fail.rcode = -1;
    server.SetFault("VHRelic/SetRelic", fail);
    ASSERT_TRUE(harness.Click(std::string(D) + "/Buy"));
    ASSERT_TRUE(harness.Click("Popups/PopRelic/BuyRelic/Yes"));
    Settle();
    EXPECT_EQ(ServerOracle(), 1200);
    EXPECT_EQ(ServerLevel("R_4501"), 0);
    EXPECT_EQ(GX::pd->GetRelicLevel("R_4501"), 0);
    EXPECT_EQ(harness.Text(std::string(D) + "/BuyCaption"), "활성화");
}

TEST_F(RelicScreenTest, AFreeRelicShowsItsCounterAndANotObtainedOneItsCondition) {
    // The veteran's record: the butcher's record active with 640 of its 1,500 kills for level 2,
    // the goblin tracker not obtained with 2 of its 5 captures.
    Boot();
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_0401");
    EXPECT_TRUE(harness.Active(std::string(D) + "/Counter"));
    EXPECT_EQ(harness.Text(std::string(D) + "/Counter"), "640/1,500");
    EXPECT_FALSE(harness.Active(std::string(D) + "/Price"));
    EXPECT_EQ(harness.Text(std::string(D) + "/BuyCaption"), "");
    EXPECT_EQ(harness.Text(std::string(D) + "/GetDesc0"), "몬스터 1,500마리 처치");

    TapRelic(pop, "R_4201");
    EXPECT_TRUE(harness.Active(std::string(D) + "/LevelNotOpened"));
    EXPECT_EQ(harness.Text(std::string(D) + "/GetDesc0"), "고블린 5마리 포획");
    EXPECT_EQ(harness.Text(std::string(D) + "/Counter"), "2/5");
    EXPECT_FALSE(harness.Active(std::string(D) + "/Price"));
}

TEST_F(RelicScreenTest, ThePassiveSwitchIsStoredAndSurvivesARestart) {
    // The veteran's 19 boss kills and one more, the raid's, earn the guarding charm.
    client::InstallStage(engine);
    const client::StageReport report(engine); // the stage's clears, as the client prints them
    Boot();
    ASSERT_LT(GX::pd->GetRelicLevel("R_3701"), 1);
    Play(R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/List/Cells/Slot0
click MainScene/Popups/PopDungeon/PopDungeonEnter/Enter
scene GameScene
said clear 1
scene MainScene
shown MainScene/Popups/PopDungeonResult
click MainScene/Popups/PopDungeonResult/Ok
)");
    ASSERT_FALSE(HasFatalFailure());
    harness.SetRoot(GX::gd->GetMainSceneComponent()->Owner());
    Settle();
    ASSERT_EQ(GX::pd->GetRelicLevel("R_3701"), 1);
    EXPECT_EQ(ServerLevel("R_3701"), 1);
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_3701");
    ASSERT_TRUE(harness.Active(std::string(D) + "/Passive"));
    EXPECT_TRUE(harness.Active(std::string(D) + "/Passive/On"));
    ASSERT_TRUE(harness.Click(std::string(D) + "/Passive/Switch"));
    EXPECT_EQ(Toast(), "유물 효과를 껐습니다.");
    EXPECT_TRUE(harness.Active(std::string(D) + "/Passive/Off"));
    RelicManager::ResetInstance(); // a restart reads the stored switch
    RelicManager::Instance().Init();
    EXPECT_FALSE(RelicManager::Instance().GetPassiveRelic("R_3701"));
    EXPECT_TRUE(RelicManager::Instance().GetPassiveRelic("R_3501"));
}

TEST_F(RelicScreenTest, HidingEmptiesTheNewRelicList) {
    Boot();
    ReachVip2(); // the unlock popup puts the opened relic on the new list
    PopRelic& pop = OpenRelic();
    EXPECT_TRUE(PopRelic::IsNotiOn_Main());
    EXPECT_TRUE(harness.Active(CellOf(pop, "R_4501") + "/Info/New"));
    ASSERT_TRUE(harness.Click("Popups/PopRelic/Close"));
    Settle();
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(pop.Owner().ActiveSelf());
    EXPECT_FALSE(PopRelic::IsNotiOn_Main());
}

TEST_F(RelicScreenTest, ARuneShowsItsCollectionCountAsItsLevelAndTheBonusOfThatCount) {
    // The companion rune the veteran's collected unique companions opened at login.
    Boot();
    ASSERT_GE(GX::pd->GetRelicLevel("R_5901"), 1);
    PopRelic& pop = OpenRelic();
    TapRelic(pop, "R_5901");
    const std::int32_t count = RelicManager::Instance().GetCollectionCount("R_5901");
    ASSERT_GT(count, 0);
    EXPECT_EQ(harness.Text(std::string(D) + "/Level"), std::to_string(count));
    EXPECT_EQ(harness.Text(CellOf(pop, "R_5901") + "/Info/Level/Label"), std::to_string(count));
    const std::string now = harness.Text(std::string(D) + "/DescCurrent");
    const std::string next = harness.Text(std::string(D) + "/DescNext");
    EXPECT_NE(now.find(" " + std::to_string(count) + "명 수집: 공격력 +"), std::string::npos) << now;
    // A rune has one level: the next step is one more counted companion.
    EXPECT_NE(next.find(" " + std::to_string(count + 1) + "명 수집: 공격력 +"), std::string::npos) << next;
}

} // namespace

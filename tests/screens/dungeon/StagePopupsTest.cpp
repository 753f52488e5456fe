// The stage's revive offer and pause popup. On the shipped stage scene as the client loads
// it against the local server: the new account's hero falls in the daily dungeon, pays the
// offer with the oracle it holds, and at its next fall the offer, short of the price, stays
// open; the first offer declined by the back key ends the run; the pause button's
// popup, continued within 0.5 s, closed by its 30 s of real time, and left for the lobby in
// the veteran's queued raid runs. On a stage built in code: the paid and the practice
// revive, a run with nothing to report and a practice run's way out (see there why).
#include "StageFixture.h"

#include "DevServer.h"
#include "battle/StageScreens.h"
#include "battle/UIManager.h"
#include "client/DungeonScripts.h"
#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "screens/dungeon/PopContinue.h"
#include "screens/dungeon/PopPause.h"
#include "stageplay/StagePlayFixture.h"
#include "state/PersistData.h"
#include "support/LocalServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* kHud = "GameScene/UIManager/";

class ShippedStagePopupsTest : public stageplay::StagePlayTest {
protected:
    /// The new account's daily road up to its hero's first fall: the continue offer on show.
    void ToTheFallenHerosOffer() {
        road = NewAccountRoad("daily");
        PlayRoadTo("click GameScene/UIManager/PopContinue/Yes");
    }
    /// The road on from there through the paid revive to the next fall, where the player gives up.
    void ToTheSecondOffer() { PlayRoadTo("click GameScene/UIManager/PopContinue/No"); }
    void PlayRoadTo(const std::string& step) {
        const std::size_t end = road.find(step);
        Play(road.substr(played, end - played));
        played = end;
        offer = engine.FindComponent<PopContinue>(true);
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(offer->Owner().ActiveSelf());
    }
    /// The pause button tapped in a running stage.
    void Pause() { Play(std::string("click ") + kHud + "Static_High_Panel/Top/Pause\nshown " + kHud + "PopPause\n"); }
    [[nodiscard]] std::size_t Sent(const std::string& path) const { return Received(path).size(); }
    [[nodiscard]] GameManager& Stage() { return *engine.FindComponent<GameManager>(); }
    [[nodiscard]] float Scale() { return engine.GetTime().TimeScale(); }

    PopContinue* offer = nullptr;
    std::string road;        ///< the daily road's script
    std::size_t played = 0;  ///< how much of it has been played
};

TEST_F(ShippedStagePopupsTest, TheNewAccountPaysOneReviveAndItsNextFallFindsTheOfferShort) {
    ToTheFallenHerosOffer();
    EXPECT_EQ(GX::pd->oracle, 20) << "the new account's oracle, the gold dungeon's first price";
    EXPECT_EQ(offer->txt_cost->text, "20");
    EXPECT_NE(offer->txt_cost->color.g, 0.0f) << "white while affordable";
    EXPECT_TRUE(Stage().IsPause());

    ToTheSecondOffer();
    const auto revives = Received("VHStage/DungeonRevive");
    ASSERT_EQ(revives.size(), 1u);
    EXPECT_EQ(revives[0]["dungeon_id"], "DG_GOLD");
    EXPECT_EQ(stageplay::Whole(revives[0], "dungeon_level"), 1);
    EXPECT_EQ(server->Account()["tbl_user"].value("user_oracle", -1), 0);
    EXPECT_EQ(GX::pd->oracle, 0);
    EXPECT_EQ(offer->txt_cost->text, "20");
    EXPECT_EQ(offer->txt_cost->color.g, 0.0f) << "red when short";
    Play(std::string("click ") + kHud + "PopContinue/Yes\nwait 1\n");
    EXPECT_TRUE(offer->Owner().ActiveSelf());
    EXPECT_EQ(Sent("VHStage/DungeonRevive"), 1u) << "nothing more is sent";
    EXPECT_TRUE(Stage().IsPause());
}

TEST_F(ShippedStagePopupsTest, TheBackKeyDeclinesTheReviveIntoDefeat) {
    ToTheFallenHerosOffer();
    Play("back\nsaid defeat\n");
    EXPECT_FALSE(offer->Owner().ActiveSelf());
    EXPECT_TRUE(GX::gd->isDefeat);
    Play("scene MainScene\n");
    EXPECT_EQ(Sent("VHStage/DungeonRevive"), 0u);
    const auto clears = Received("VHStage/DungeonClear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(stageplay::Whole(clears[0], "clear_flag"), 0);
}

TEST_F(ShippedStagePopupsTest, ContinuingWithinHalfASecondNeverStopsTime) {
    StartServer();
    EnterStage();
    Play("said stage ZN_001: wave 1,\n");
    const float running = Scale();
    Pause();
    EXPECT_TRUE(Stage().IsPause());
    Play(std::string("wait 0.2\nclick ") + kHud + "PopPause/Continue\nwait 1\n");
    const PopPause* pause = engine.FindComponent<PopPause>(true);
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), running);
    EXPECT_FALSE(Stage().IsPause());
}

TEST_F(ShippedStagePopupsTest, ThirtyRealSecondsCloseThePauseThoughTimeStands) {
    StartServer();
    EnterStage();
    Play("said stage ZN_001: wave 1,\n");
    Pause();
    const PopPause* pause = engine.FindComponent<PopPause>(true);
    ASSERT_NE(pause, nullptr);
    const auto& tips = GX::gd->LoadingTextDBList;
    EXPECT_NE(std::find(tips.begin(), tips.end(), pause->lb_msg->text), tips.end()) << "one of the shipped tips";
    Play("wait 0.7\n");
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Play("wait 29\n");
    EXPECT_TRUE(pause->Owner().ActiveSelf());
    Play("wait 1\n");
    EXPECT_FALSE(pause->Owner().ActiveSelf());
    EXPECT_GT(Scale(), 0.0f);
}

TEST_F(ShippedStagePopupsTest, LeavingARaidRunForTheLobbyStopsTheQueuedRunAndReportsTheJoinedOne) {
    StartServer(nullptr, stageplay::Veteran());
    ToTheLobby();
    const std::string_view road = client::DungeonRoadScript();
    Play(std::string(road.substr(0, road.find("said clear 1"))) + "said wave 1\nwait 2\n");
    ASSERT_GT(GX::gd->dungeonEnteringCount, 0) << "the second run is queued";
    Pause();
    Play(std::string("click ") + kHud + "PopPause/GoMain\nscene MainScene\nwait 2\n");
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 0);
    EXPECT_EQ(Sent("VHStage/EnterDungeon"), 1u) << "no queued run was entered";
    const auto clears = Received("VHStage/DungeonClear");
    ASSERT_EQ(clears.size(), 1u) << "the joined run is reported on the way";
    EXPECT_EQ(stageplay::Whole(clears[0], "clear_flag"), 0);
}

} // namespace

// Cases on a stage built in code, for states no shipped play reaches. A paid revive tapped a
// second time in the same frame, while its request is in flight. A practice run:
// the dungeon list shows no practice dungeon. A run that is neither a joined zone nor a
// joined dungeon: every shipped stage is entered through the server.
namespace {

class StagePopupsTest : public stage_test::StageTest {
protected:
    StagePopupsTest() {
        EXPECT_TRUE(server.Start());
        testing_support::PointClientAt(server);
        GX::pd->SetServerURL(server.BaseUrl());
        GX::gd->strClientVersion = "1.0.0";
        GX::pd->strRefreshSession = server.IssueSession();
        // The shipped raid at level 1, whose revive costs 50 oracle.
        GX::gd->SetExtraDungeonData(GX::gd->GetJsonData("ExtraDungeonData.json"));
        GX::gd->extra_dungeon_key = "DG_RAID1";
        GX::gd->dungeonEnteringDB = GX::gd->extraDungeonDBDic.Find("DG_RAID1");
        GX::gd->stageMode = GameType::E_StageMode::EXTRA_DUNGEON;
        GX::pd->oracle = ServerOracle(); // the veteran's, as its login applies it
        MakeStage();
        offer = &Popup<PopContinue>("PopContinue");
        offer->txt_cost = &offer->Owner().AddChild("Cost").AddComponent<engine::Label>();
        hud->cPopContinue = &offer->Owner();
        pause = &Popup<PopPause>("PopPause");
        hud->popPause = &pause->Owner();
    }
    ~StagePopupsTest() override {
        platform::HttpClient::Instance().SetTransport(nullptr);
        server.Stop();
        platform::DeploymentSettings::Reset();
    }
    template <class T>
    T& Popup(const char* name) {
        engine::GameObject& object = engine.CreateObject(name);
        object.SetActive(false);
        T& popup = object.AddComponent<T>();
        popup.gm = gm;
        return popup;
    }
    void Settle() {
        ASSERT_TRUE(testing_support::FramesUntil(engine, [] { return platform::HttpClient::Instance().Pending() == 0; }));
        engine.Frame();
    }
    [[nodiscard]] std::size_t Sent(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.Received())
            n += r.path == path ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::int64_t ServerOracle() const {
        return server.Account()["tbl_user"].value("user_oracle", std::int64_t{0});
    }

    devserver::DevServer server{testing_support::VeteranOptions()}; // a player who reached the raid
    PopContinue* offer = nullptr;
    PopPause* pause = nullptr;
};

TEST_F(StagePopupsTest, APaidReviveGoesThroughTheServerOnceAndResumesTheStage) {
    hud->OpenPopContinue();
    ASSERT_TRUE(offer->Owner().ActiveSelf()) << "the HUD opens the offer itself";
    EXPECT_EQ(offer->txt_cost->text, "50");
    EXPECT_TRUE(gm->IsPause());
    offer->OnClickYes();
    offer->OnClickYes(); // the second tap finds the revive in flight
    Settle();
    EXPECT_EQ(Sent("VHStage/DungeonRevive"), 1u);
    EXPECT_EQ(ServerOracle(), 950);
    EXPECT_EQ(GX::pd->oracle, 950);
    EXPECT_TRUE(unitCamp->isRevived);
    EXPECT_FALSE(offer->Owner().ActiveSelf());
    EXPECT_FALSE(gm->IsPause());
    EXPECT_FALSE(GX::gd->isDefeat);
}

TEST_F(StagePopupsTest, PracticeRevivesLocallyWithoutTheServer) {
    GX::pd->isPracticeMode = true;
    hud->OpenPopContinue();
    offer->OnClickYes();
    Settle();
    EXPECT_EQ(Sent("VHStage/DungeonRevive"), 0u);
    EXPECT_TRUE(unitCamp->isRevived);
    EXPECT_EQ(GX::pd->oracle, 1000) << "unpaid";
    EXPECT_FALSE(offer->Owner().ActiveSelf());
}

TEST_F(StagePopupsTest, LeavingARunThatWasNeverJoinedReportsNothing) {
    GX::gd->dungeonEnteringCount = 3;
    GX::pd->IsJoinedDungeon(false);
    GX::pd->IsJoinedZone(false);
    pause->Owner().SetActive(true);
    pause->OnClickGoMain();
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 0);
    EXPECT_FALSE(gm->isGoMainCorRunning) << "nothing to report";
}

TEST_F(StagePopupsTest, APracticeRunLeavesStraightForTheLobbyWithoutTheLoadingScreen) {
    std::vector<std::string> loads;
    engine.GetScenes().Register("MainScene", [&](engine::Scene&) { loads.emplace_back("MainScene"); });
    StageScreens::Current().LoadSceneBehindLoading = [&](UIManager&, const std::string& scene, int) {
        loads.push_back("loading " + scene);
        return true;
    };
    GX::pd->isPracticeMode = true;
    GX::pd->IsJoinedDungeon(true);
    pause->Owner().SetActive(true);
    pause->OnClickGoMain();
    engine.Frames(60);
    EXPECT_EQ(loads, std::vector<std::string>{"MainScene"});
    EXPECT_EQ(Sent("VHStage/DungeonClear"), 0u) << "a practice run reports nothing";
    StageScreens::Reset();
}

} // namespace

// The stage's revive offer and pause popup: the revive paid through the local server,
// locally in the practice level, refused when short, and declined by the back key; the
// pause's stop after 0.5 s, its 30 s of real time, and the way back to the lobby.
#include "StageFixture.h"

#include "DevServer.h"
#include "battle/StageScreens.h"
#include "battle/UIManager.h"
#include "data/tables/DungeonTables.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "screens/dungeon/PopContinue.h"
#include "screens/dungeon/PopPause.h"
#include "support/LocalServer.h"

#include <nlohmann/json.hpp>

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

    static devserver::Options Veteran() {
        devserver::Options options;
        options.veteran = true; // a player who reached the raid
        return options;
    }
    devserver::DevServer server{Veteran()};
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

TEST_F(StagePopupsTest, PracticeRevivesLocallyAndAShortBalanceKeepsTheOfferOpen) {
    GX::pd->isPracticeMode = true;
    hud->OpenPopContinue();
    offer->OnClickYes();
    Settle();
    EXPECT_EQ(Sent("VHStage/DungeonRevive"), 0u);
    EXPECT_TRUE(unitCamp->isRevived);
    EXPECT_EQ(GX::pd->oracle, 1000) << "unpaid";
    EXPECT_FALSE(offer->Owner().ActiveSelf());

    unitCamp->isRevived = false;
    GX::pd->oracle = 10; // short of the price: the veteran holds more
    hud->OpenPopContinue();
    EXPECT_EQ(offer->txt_cost->color.g, 0.0f) << "red when short";
    offer->OnClickYes();
    Settle();
    EXPECT_FALSE(unitCamp->isRevived);
    EXPECT_TRUE(offer->Owner().ActiveSelf());
}

TEST_F(StagePopupsTest, TheBackKeyDeclinesTheReviveIntoDefeat) {
    hud->OpenPopContinue();
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frames(2);
    EXPECT_FALSE(offer->Owner().ActiveSelf());
    EXPECT_TRUE(GX::gd->isDefeat);
    EXPECT_EQ(Sent("VHStage/DungeonRevive"), 0u);
}

TEST_F(StagePopupsTest, ContinuingWithinHalfASecondNeverStopsTime) {
    const float running = Scale();
    pause->Owner().SetActive(true);
    EXPECT_TRUE(gm->IsPause());
    engine.Frames(12); // 0.2 s
    pause->OnClickContinue();
    engine.Frames(60);
    EXPECT_FALSE(pause->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), running);
    EXPECT_FALSE(gm->IsPause());
}

TEST_F(StagePopupsTest, ThirtyRealSecondsCloseThePauseThoughTimeStands) {
    GX::gd->LoadingTextDBList.clear();
    pause->lb_msg = &pause->Owner().AddChild("Tip").AddComponent<engine::Label>();
    pause->Owner().SetActive(true);
    EXPECT_EQ(pause->lb_msg->text, "") << "no tips: an empty line";
    engine.Frames(40);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    engine.Frames(29 * 60);
    EXPECT_TRUE(pause->Owner().ActiveSelf());
    engine.Frames(60);
    EXPECT_FALSE(pause->Owner().ActiveSelf());
    EXPECT_GT(Scale(), 0.0f);
}

TEST_F(StagePopupsTest, LeavingForTheLobbyStopsTheRepeatsAndReportsOnlyAJoinedRun) {
    GX::gd->dungeonEnteringCount = 3;
    GX::pd->IsJoinedDungeon(false);
    GX::pd->IsJoinedZone(false);
    pause->Owner().SetActive(true);
    pause->OnClickGoMain();
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 0);
    EXPECT_FALSE(gm->isGoMainCorRunning) << "nothing to report";

    pause->bGoMain = false;
    GX::pd->IsJoinedDungeon(true);
    pause->Owner().SetActive(true);
    pause->OnClickGoMain();
    EXPECT_TRUE(gm->isGoMainCorRunning) << "the joined run is reported on the way";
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

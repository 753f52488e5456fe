// The stage flow against the local game server: the clear and its overlay, the next
// zone, the defeat and the previous zone, the dungeon repeat, the tower floor, and
// the give-up report on the way to the lobby.
#include "../net/NetFixture.h"
#include "StageBuilder.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "wire/StageRecords.h"
#include "screens/content/PopClear.h"
#include "support/JsonText.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"

#include <nlohmann/json.hpp>

namespace {

using GameType::E_StageMode;
using Notes = std::vector<std::string>;

// Records stage calls instead of carrying them out. The overrides don't call UnitCamp's own
// versions, so a test sees which calls the flow makes and in what order, without a party fighting.
class FlowUnitCamp : public UnitCamp {
public:
    // Null until SetUp points it at the fixture's list. The overrides use it unchecked, so it must
    // be set before anything drives the camp.
    Notes* notes = nullptr;
    void PlayGame() override { notes->push_back("unitCamp.PlayGame"); }
    void StopGame() override { notes->push_back("unitCamp.StopGame"); }
    void StopUnit() override { notes->push_back("unitCamp.StopUnit"); }
    void RefreshHeroStatus() override { notes->push_back("unitCamp.RefreshHeroStatus"); }
};

// Writes to the same list as FlowUnitCamp, so one comparison can check the order of calls across
// both camps.
class FlowMonCamp : public MonCamp {
public:
    Notes* notes = nullptr;
    void PlayGame() override { notes->push_back("monCamp.PlayGame"); }
    void StopGame() override { notes->push_back("monCamp.StopGame"); }
    void Check_monster_killed() override { notes->push_back("monCamp.Check_monster_killed"); }
};

// Every test starts logged in, in zone ZN_001, with the return mark off and both overlays hidden.
// The tests call the GameManager directly, then read the HUD, the recorded camp calls and the
// requests the local server received.
class StageFlowTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        LogIn();
        for (const char* id : {"ZN_001", "ZN_002", "ZT_001", "ZT_002"}) {
            ZoneDB zone;
            zone.zone_id = id;
            // Count() is read before the zone is added, so each zone gets its own value: from an
            // empty table ZN_001 gets 100, ZN_002 101, ZT_001 102 and ZT_002 103. Later checks of
            // dungeon_point rely on this order.
            zone.dungeon_point = 100 + static_cast<int>(GX::gd->dicZoneDB.Count());
            GX::gd->dicZoneDB.TryAdd(id, zone);
        }
        GX::pd->current_zone_id = "ZN_001";
        // Stands in for the lobby: loading MainScene only adds to a counter, so a test can tell
        // one departure from none or two.
        engine.GetScenes().Register("MainScene", [this](engine::Scene&) { ++lobbyLoads; });

        stage.MakeScene();
        hud = stage.hud;
        hud->scene_clear = &hud->Owner().AddChild("Clear");
        hud->scene_defeat = &hud->Owner().AddChild("Defeat");
        hud->checkGoMain = &hud->Owner().AddChild("GoMain").AddChild("Check");
        // While this mark is inactive a clear goes on to the next zone. One test switches it on to
        // get the way to the lobby.
        hud->checkGoMain->SetActive(false);
        for (auto* overlay : {hud->scene_clear.Get(), hud->scene_defeat.Get()})
            overlay->SetActive(false);
        party = stage.unitCamp;
        monsters = stage.monCamp;
        // Has to precede stage.Start() and the first frame, because the camps may be called from
        // then on.
        party->notes = monsters->notes = &notes;
        // A test scene: the flow runs, but no stage starts on its own.
        gm = &stage.WireManager(GameType::E_SceneType::TEST);
        hud->gm = gm;
        stage.Start();
        stage.KeepAcrossLoads(); // the tests read the stage after it has left for the lobby
        engine.Frame();
        // Drops what the start-up recorded, so a test can compare the whole list with the calls
        // its own action caused.
        notes.clear();
    }

    /// Frames until `seconds` more of scaled time have passed; replies are taken as they come.
    void Run(double seconds) {
        // Stops at the first frame that reaches the end, so a run may overshoot by part of a
        // frame. The tests therefore check a little before and a little after a moment, such as
        // 0.95 s and 1.05 s for an event at 1 s. The 1e-9 keeps rounding in the summed time from
        // costing an extra frame.
        const double end = engine.GetTime().Now() + seconds;
        auto& http = platform::HttpClient::Instance();
        while (engine.GetTime().Now() < end - 1e-9) {
            engine.Frame();
            http.Wait(1);
        }
    }
    /// Frames until every exchange has ended and its reply was handled.
    void Exchange() { Settle(); }

    // Returns the request number `index` sent to this path, counting from 0, or a null value if
    // there were fewer. Indexing that temporary null by key gives null again, so a comparison
    // fails normally. A const copy of it would throw instead, so assert the request count before
    // keeping one.
    nlohmann::json Body(const std::string& path, std::size_t index = 0) const {
        const auto got = Received(path);
        return index < got.size() ? testing_support::ParseJson(got[index].json) : nlohmann::json();
    }
    // Looks anywhere in the list and ignores order and repeats. Compare `notes` itself where the
    // order matters.
    bool Noted(const std::string& what) const {
        return std::find(notes.begin(), notes.end(), what) != notes.end();
    }

    // Declared before `stage`, so it is destroyed after the builder whose camps point at it.
    Notes notes;
    stage_support::StageBuilder<FlowUnitCamp, FlowMonCamp> stage{engine};
    UIManager* hud = nullptr;
    FlowUnitCamp* party = nullptr;
    FlowMonCamp* monsters = nullptr;
    GameManager* gm = nullptr;
    int lobbyLoads = 0;
};

TEST_F(StageFlowTest, AClearShowsItsOverlayThenEntersTheNextZoneAndTheReplyStartsIt) {
    gm->ClearGame();
    EXPECT_TRUE(gm->bClear);
    // Equality with the whole list also proves that nothing else was called,
    // monCamp.Check_monster_killed for example.
    EXPECT_EQ(notes, (Notes{"unitCamp.StopGame", "unitCamp.StopUnit", "monCamp.StopGame"}));
    Run(0.95);
    EXPECT_FALSE(hud->scene_clear->ActiveSelf());
    Run(0.1);
    EXPECT_TRUE(hud->scene_clear->ActiveSelf()) << "1 s after the clear";
    EXPECT_TRUE(gm->IsPause());
    // Now 0.95 + 0.1 + 1.9 = 2.95 s after the clear, just short of the 3 s at which the overlay
    // has had its 2 s. The next 0.1 s crosses that point.
    Run(1.9);
    EXPECT_TRUE(Received("VHZone/EnterZone").empty());
    Run(0.1);
    EXPECT_FALSE(gm->IsPause());
    EXPECT_FALSE(gm->bClear);
    EXPECT_FALSE(hud->scene_clear->ActiveSelf());
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_002");
    // 101 is ZN_002's value from SetUp, so the zone's dungeon point is taken over along with its
    // id.
    EXPECT_EQ(GX::pd->dungeon_point, 101);
    Exchange();
    ASSERT_EQ(Received("VHZone/EnterZone").size(), 1u);
    EXPECT_EQ(Body("VHZone/EnterZone")["zone_id"], "ZN_002");
    EXPECT_TRUE(Noted("monCamp.PlayGame")) << "the reply resets the stage";
    // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "unitCamp.RefreshHeroStatus");

    // The last zone of the table, and a boss stage's longer wait.
    monsters->bBossStage = true;
    gm->ClearGame();
    // At 2.95 s an ordinary stage would have shown the overlay long ago. The following 2.2 s bring
    // the total to 5.15 s, enough for a 3 s wait and the 2 s overlay.
    Run(2.95);
    EXPECT_FALSE(hud->scene_clear->ActiveSelf());
    Run(2.2);
    Exchange();
    ASSERT_EQ(Received("VHZone/EnterZone").size(), 2u);
    EXPECT_EQ(Body("VHZone/EnterZone", 1)["zone_id"], "ZN_002") << "no next zone: the same again";
}

TEST_F(StageFlowTest, WithTheReturnMarkAClearGoesToTheLobbyWithoutARequest) {
    hud->checkGoMain->SetActive(true);
    // Called directly, without ClearGame and its 1 s wait, so 2.05 s is enough to outlast the
    // overlay.
    gm->ShowPopUpClear();
    Run(2.05);
    // The next zone is stored as a setting before leaving, while the player's zone was ZN_001 at
    // the clear.
    EXPECT_EQ(GX::gd->SettingsGetString("currPlayingZone", ""), "ZN_002");
    Run(0.5);
    Exchange();
    EXPECT_TRUE(Received("VHZone/EnterZone").empty());
    EXPECT_EQ(lobbyLoads, 1);
}

TEST_F(StageFlowTest, ADefeatReportsTheZoneThenEntersThePreviousOne) {
    GX::pd->current_zone_id = "ZN_002";
    auto& counters = *GX::pd->pStageClear;
    // Larger than 2,147,483,647, the greatest signed 32-bit value, so a narrowed count would show
    // up in the report.
    counters.gold = 3'000'000'000LL;
    // This differs from client_exp on purpose: the report must carry 40, and 70 would mean the
    // wrong counter was sent.
    counters.addheroexp = 70;
    counters.client_exp = 40;
    counters.oracle = 2;
    GX::pd->aloneMode = 1;
    gm->OpenGameOver();
    EXPECT_TRUE(gm->isFirstZoom);
    EXPECT_TRUE(hud->scene_defeat->ActiveSelf()) << "idle mode still shows the defeat";
    EXPECT_TRUE(gm->IsPause());
    Run(2.05);
    EXPECT_TRUE(party->isRevived);
    Exchange();
    ASSERT_EQ(Received("VHZone/ClearZone").size(), 1u);
    const auto report = Body("VHZone/ClearZone");
    EXPECT_EQ(report["zone_id"], "ZN_002");
    EXPECT_EQ(report["add_gold"], "3000000000") << "the whole 64-bit count";
    EXPECT_EQ(report["add_exp"], "40") << "the defeat reports the experience of the last clear reply";
    EXPECT_EQ(report["is_clear"], 0);
    // The entry follows the report, so it gets its own round of settling before it is counted.
    Exchange();
    ASSERT_EQ(Received("VHZone/EnterZone").size(), 1u);
    EXPECT_EQ(Body("VHZone/EnterZone")["zone_id"], "ZN_001");
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_001");
    EXPECT_TRUE(Noted("monCamp.PlayGame"));

    // In the first zone there is no previous one.
    gm->PrevStage();
    Exchange();
    Exchange();
    EXPECT_EQ(Body("VHZone/EnterZone", 1)["zone_id"], "ZN_001");
}

TEST_F(StageFlowTest, TheGiveUpIsReportedOnceAndOnlyForAnAnnouncedRun) {
    // Marks the run as announced. Without this flag the give-up sends no report, as the
    // parameterized test below checks.
    GX::pd->IsJoinedZone(true);
    GX::pd->pStageClear->addheroexp = 70;
    gm->GoMain_OnSend();
    // The second call comes while the first is still leaving. It must add neither a second report
    // nor a second lobby load.
    gm->GoMain_OnSend();
    Run(0.3);
    EXPECT_TRUE(Received("VHZone/ClearZone").empty()) << "the door closes first";
    Run(0.2);
    Exchange();
    ASSERT_EQ(Received("VHZone/ClearZone").size(), 1u);
    // A give-up sends addheroexp, unlike the defeat, which sends client_exp.
    EXPECT_EQ(Body("VHZone/ClearZone")["add_exp"], "70");
    EXPECT_TRUE(gm->isGoMain);
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_TRUE(Noted("monCamp.Check_monster_killed"));
}

/// A give-up in each kind of stage whose run was reported already (the join flags are off).
class StageFlowReported : public StageFlowTest, public testing::WithParamInterface<E_StageMode> {};

// Neither this test nor SetUp sets a join flag. All three report paths are checked in each mode,
// so a report of the wrong kind would fail too.
TEST_P(StageFlowReported, ARunAlreadyReportedLeavesWithoutASecondReport) {
    GX::gd->stageMode = GetParam();
    // The shared game data keeps only this local's address, so it must live until the test has
    // finished with the stage.
    ExtraDungeonDB dungeon;
    GX::gd->dungeonEnteringDB = &dungeon;
    gm->GoMain_OnSend();
    Run(0.5);
    Exchange();
    for (const char* path :
         {"VHZone/ClearZone", "VHChallengeTower/ClearChallengeTower", "VHStage/DungeonClear"})
        EXPECT_TRUE(Received(path).empty()) << path;
    EXPECT_EQ(lobbyLoads, 1);
}
INSTANTIATE_TEST_SUITE_P(Modes, StageFlowReported,
                         testing::Values(E_StageMode::NORMAL, E_StageMode::CHALLENGE_TOWER,
                                         E_StageMode::EXTRA_DUNGEON));

TEST_F(StageFlowTest, ADungeonRepeatsWhileRunsAreQueuedAndItsCostIsMet) {
    ExtraDungeonDB dungeon;
    dungeon.dungeon_id = "D_01";
    dungeon.dungeon_level = 2;
    GX::gd->stageMode = E_StageMode::EXTRA_DUNGEON;
    GX::gd->dungeonEnteringDB = &dungeon;
    // Two runs are queued. The entry uses one, leaving 1, and is free because free_dungeon_count
    // is 1.
    GX::gd->dungeonEnteringCount = 2;
    GX::pd->free_dungeon_count = 1;
    GX::pd->openBoxInvenNum = 10; // the entry needs room for the dungeon's box
    gm->NextStage();
    EXPECT_TRUE(GX::gd->isResultMode);
    Exchange();
    ASSERT_EQ(Received("VHStage/EnterDungeon").size(), 1u);
    const auto entry = Body("VHStage/EnterDungeon");
    EXPECT_EQ(entry["dungeon_id"], "D_01");
    EXPECT_EQ(entry["dungeon_level"], 2);
    EXPECT_EQ(entry["is_free"], 1);
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 1);
    EXPECT_TRUE(Noted("monCamp.PlayGame"));

    // With nothing queued the same call leaves for the lobby, and the number of entry requests
    // stays at 1.
    GX::gd->dungeonEnteringCount = 0;
    gm->NextStage();
    Run(0.5);
    EXPECT_TRUE(gm->isGoMain);
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_EQ(Received("VHStage/EnterDungeon").size(), 1u);
}

TEST_F(StageFlowTest, TheTowerClearPopupEntersTheNextFloorOrReplaysOrLeaves) {
    auto& popup = hud->Owner().AddChild("PopClear").AddComponent<PopClear>();
    hud->cPopClear = &popup;
    GX::gd->stageMode = E_StageMode::CHALLENGE_TOWER;
    GX::pd->current_zone_id = "ZT_001";
    GX::pd->free_challenge_tower_count = 1;
    // Starts from a stopped clock to show that NextStage puts the scale back to 1 before the popup
    // opens.
    gm->SetTimeScale(0.0f);
    gm->NextStage();
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    ASSERT_EQ(popup.opened, 1);
    EXPECT_EQ(popup.clear_zone_id, "ZT_001");
    EXPECT_TRUE(popup.isFree);

    popup.onClickNext();
    Exchange();
    ASSERT_EQ(Received("VHChallengeTower/EnterChallengeTower").size(), 1u);
    EXPECT_EQ(Body("VHChallengeTower/EnterChallengeTower")["challenge_tower_id"], "ZT_002");
    // The tower sends its free flag as the text "1", while the dungeon entry sends is_free as a
    // number.
    EXPECT_EQ(Body("VHChallengeTower/EnterChallengeTower")["free_enter"], "1");
    EXPECT_EQ(GX::pd->dungeon_point, 103);
    EXPECT_TRUE(Noted("monCamp.PlayGame"));

    // Replays the floor that is current now. The step above moved it to ZT_002, so the second
    // request names ZT_002 and not the ZT_001 the popup opened with.
    popup.onClickCurrent();
    Exchange();
    EXPECT_EQ(Body("VHChallengeTower/EnterChallengeTower", 1)["challenge_tower_id"], "ZT_002");
    popup.onClickExit();
    Run(0.5);
    EXPECT_TRUE(gm->isGoMain);
    EXPECT_EQ(lobbyLoads, 1);
}

// Goes through the three shapes of the reply: no array, an empty array, and two rows, where 7 from
// the first row wins over 9.
TEST(StageFlowReplies, TowerRankIsTheFirstRankingRowsAndZeroWithoutOne) {
    T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER reply;
    EXPECT_EQ(GameManager::ChallengeTowerClearRank(reply), 0);
    reply.tbl_challenge_tower_ranking_info.emplace();
    EXPECT_EQ(GameManager::ChallengeTowerClearRank(reply), 0) << "an empty array";
    reply.tbl_challenge_tower_ranking_info->resize(2);
    (*reply.tbl_challenge_tower_ranking_info)[0].challenge_tower_ranking = 7;
    (*reply.tbl_challenge_tower_ranking_info)[1].challenge_tower_ranking = 9;
    EXPECT_EQ(GameManager::ChallengeTowerClearRank(reply), 7);
}

TEST(StageFlowReplies, DungeonResultTakesTheScoreAndARankUnlessADailyDungeon) {
    // These tests have no fixture, so the shared game data is reset by hand before and after, and
    // nothing carries over to other tests.
    GameData::ResetInstance();
    T_WEB_STAGE_DUNGEON_CLEAR reply;
    reply.clear_score = 900;
    reply.tbl_dungeon_ranking.emplace(1);
    reply.tbl_dungeon_ranking->front().user_ranking = 3;
    // Type 2 goes first and leaves rank 3 behind, so type 1 must really give 0 and not just keep
    // an untouched default.
    for (const int type : {2, 1}) {
        GX::gd->dungeonType = type;
        GameManager::CallbackSetDungeonResult(reply);
        ASSERT_TRUE(GX::gd->ui_dungeonResult);
        EXPECT_EQ(GX::gd->ui_dungeonResult->score, 900);
        EXPECT_EQ(GX::gd->ui_dungeonResult->rank, type == 1 ? 0 : 3);
    }
    GameData::ResetInstance();
}

} // namespace

// The boss kill's zone clear report against the local game server, and a stage
// replayed from one seed.

#include "DevServer.h"
#include "MonsterStageSupport.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LocalServer.h"
#include "support/JsonText.h"
#include "battle/MonCamp.h"
#include "data/GameData.h"
#include "data/ZoneTables.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/MonKilled.h"

#include <nlohmann/json.hpp>

namespace monster_test {
namespace {

class StageClearTest : public testing_support::EngineTest {
protected:
    // The server starts first because its base URL and a session it issues go into the player
    // state. Those values are written after ResetHolders so that they land in the state the test
    // then uses.
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        testing_support::PointClientAt(server);
        VHSendManager::ResetInstance();
        VHRecvManager::ResetInstance();
        ResetHolders();
        RegisterTypes();
        GX::gd->strClientVersion = "1.0.0";
        GX::pd->SetServerURL(server.BaseUrl());
        GX::pd->strRefreshSession = server.IssueSession();
    }
    // The singletons outlive a single test, so they are reset here to keep this server's address
    // and session from reaching the next one.
    void TearDown() override {
        server.Stop();
        VHSendManager::ResetInstance();
        VHRecvManager::ResetInstance();
        PersistData::ResetInstance();
        GameData::ResetInstance();
        platform::DeploymentSettings::Reset();
    }
    bool Frames(const std::function<bool()>& done) { return testing_support::FramesUntil(engine, done); }
    // Moves the wave counter to the boss wave count of ZN_002, has the camp make a wave and
    // returns the first BOSS found in it. The result is null when there is none, so callers assert
    // on it before use.
    BaseUnit* BossOfABossWave() {
        stage.camp->clear_wave_count = GX::gd->GetZoneDB("ZN_002")->boss_wave_count;
        stage.camp->MakeWave();
        for (BaseUnit* unit : stage.Monsters())
            if (unit->monType == E_MonType::BOSS) return unit;
        return nullptr;
    }

    // Declared before stage, and so destroyed after it.
    devserver::DevServer server{devserver::Options{}};
    MonsterStage stage{engine};
};

TEST_F(StageClearTest, TheBossKillReportsTheZoneClearAndItsReplyClearsTheStage) {
    stage.Build();
    engine.Frame();
    GX::pd->IsJoinedZone(true);
    BaseUnit* boss = BossOfABossWave();
    ASSERT_NE(boss, nullptr);
    // Experience already gathered in the run is added to the boss's own: 600 + 70 gives the 670
    // expected below.
    GX::pd->pStageClear->addheroexp = 70;
    stage.camp->UnitDead(&boss->Owner());
    ASSERT_TRUE(Frames([&] { return stage.gm->clears > 0; }));

    std::vector<devserver::Receipt> sent;
    for (const auto& r : server.Received())
        if (r.path == "VHZone/ClearZone") sent.push_back(r);
    ASSERT_EQ(sent.size(), 1u);
    const auto body = testing_support::ParseJson(sent[0].json);
    // The boss row pays 3000 gold and 600 experience; the kill itself threw 80 × 40 gold.
    EXPECT_EQ(body["zone_id"], "ZN_002");
    // 3000 + 80 × 40 = 6200. The amounts travel as JSON strings, while is_clear is a number.
    EXPECT_EQ(body["add_gold"], "6200");
    EXPECT_EQ(body["add_exp"], "670");
    EXPECT_EQ(body["add_oracle"], "0");
    EXPECT_EQ(body["is_clear"], 1);
    EXPECT_TRUE(stage.camp->monKilledList.empty());
    EXPECT_FALSE(stage.camp->isForceTimer) << "the reply stops the clear timer";
    EXPECT_FALSE(GX::pd->IsJoinedZone()) << "the reply takes the run's join flag";
    EXPECT_TRUE(stage.camp->IsClear());

    // Another boss kill now reports nothing.
    stage.gm->bClear = false;
    BaseUnit* second = BossOfABossWave();
    ASSERT_NE(second, nullptr);
    stage.camp->UnitDead(&second->Owner());
    // Lets outstanding requests finish, so that a second report, had one been sent, would be in
    // the server's list before the count. The count spans the whole test, so 1 is the first kill's
    // report.
    Frames([] { return platform::HttpClient::Instance().Pending() == 0; });
    std::size_t reports = 0;
    for (const auto& r : server.Received())
        reports += r.path == "VHZone/ClearZone";
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(stage.gm->clears, 1);
}

/// The deaths of one stage run: the frame and the object's name of each kill report.
std::vector<std::pair<std::uint64_t, std::string>> RunStage(std::uint64_t seed, double seconds) {
    std::vector<std::pair<std::uint64_t, std::string>> kills;
    engine::Engine engine;
    // Seeded before the stage is built, so that random draws made during the build repeat too.
    engine.GetRandom().Seed(seed);
    ResetHolders();
    RegisterTypes();
    MonsterStage stage(engine);
    stage.Build();
    stage.hero_->statData.MaxHealthPoint(1'000'000);
    stage.hero_->statData.HealthPoint(1'000'000);
    std::int32_t wavesBefore = 0;
    std::size_t killsBefore = 0;
    while (engine.GetTime().Now() < seconds) {
        engine.Frame();
        const auto& killed = stage.camp->monKilledList;
        // killsBefore carries over between frames, so a pass adds just the new entries: with 2
        // noted and 5 in the list, indexes 2 to 4 are added.
        for (; killsBefore < killed.size(); ++killsBefore)
            kills.emplace_back(engine.GetTime().FrameCount(), killed[killsBefore].ID);
        // Wave changes go into the same list as the kills, so a replay must match in both, and the
        // minimum size the test asks for counts both.
        if (stage.camp->clear_wave_count != wavesBefore) {
            wavesBefore = stage.camp->clear_wave_count;
            kills.emplace_back(engine.GetTime().FrameCount(), "wave " + std::to_string(wavesBefore));
        }
    }
    return kills;
}

TEST(StageReplayTest, OneSeedReplaysTheSameKillsAtTheSameFrames) {
    const auto first = RunStage(7, 40.0);
    const auto again = RunStage(7, 40.0);
    ASSERT_GE(first.size(), 6u) << "the hero fights through waves";
    // Vector equality covers the length, the order, the frame numbers and the names.
    EXPECT_EQ(first, again);
    PersistData::ResetInstance();
    GameData::ResetInstance();
}

} // namespace
} // namespace monster_test

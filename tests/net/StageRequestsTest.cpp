// The stage, dungeon, zone and tower requests against the local server, and what
// their clear reports commit to the player state once the server has taken them.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"
#include "state/RelicManager.h"
#include "data/RelicTables.h"

#include <limits>
#include <string>

namespace {

using GameType::E_GamePlayInfo;

class StageRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        RelicManager::ResetInstance();
        auto& pd = *GX::pd;
        pd.stage_otp = "otp1";
        pd.pStageClear->playtime = 30;
        pd.pStageClear->killcount = 9000000000LL;
        pd.pStageClear->addheroexp = 5;
        pd.pStageClear->gold = 7;
        pd.vehicleGameSpeedTime = 1.5f;
        pd.nAdsGamespeed_remain_time = 60;
        pd.mysterybox_bufftime[1] = 40;
        pd.gamePlayInfo[static_cast<std::size_t>(E_GamePlayInfo::BOSS_KILLED)] = 2;
        pd.gamePlayInfo[static_cast<std::size_t>(E_GamePlayInfo::COUNTER_ATTACK)] = 3;
        GX::gd->playDungeonSecTime = 12.25f;
        buff = pd.GetBuffTimeServer();
    }
    void TearDown() override {
        RelicManager::ResetInstance();
        RequestAreaTest::TearDown();
    }

    static std::shared_ptr<BoxData> Box(GameType::E_BoxType type, int level, std::string reward) {
        auto box = std::make_shared<BoxData>();
        box->BoxType = type;
        box->BoxLevel = level;
        box->RewardId = std::move(reward);
        return box;
    }
    /// A kill-counting relic row and the player's relic under the same id.
    static RelicData& KillRelic(const std::string& id, const std::string& type, const std::string& targets,
                                RelicData held) {
        RelicDB row;
        row.relic_id = id;
        row.target_class = "kill_mon";
        row.target_type = type;
        row.target_value = targets;
        row.active_cost_type = "~";
        row.enable_flag = 1;
        GX::gd->relicDBList.TryAdd(id, row);
        // Level rows up to the one above the held level, out of reach of the kills.
        for (int level = 2; level <= held.level + 1; ++level) {
            row.relic_id = table::RelicLevelId(id, level);
            row.target_count = std::numeric_limits<std::int64_t>::max();
            GX::gd->relicDBList.TryAdd(row.relic_id, row);
        }
        RelicManager::Instance().SetRelicBaseRidList();
        auto& slot = GX::pd->relicDic[id];
        slot = std::make_shared<RelicData>(held);
        return *slot;
    }
    [[nodiscard]] std::string LastBody(const std::string& path) const {
        const auto got = Received(path);
        return got.empty() ? std::string() : got.back().json;
    }

    std::string buff;
};

TEST_F(StageRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    GX::pd->obtainedStageBoxList.push_back(Box(GameType::E_BoxType::BOX_3, 4, "RW_1"));
    // The server prices the revive and pays the special reward from the game's tables: an
    // account that can pay both, and enough clears of the sample dungeon.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user"]["user_oracle"] = 1000;
        account["tbl_user_dungeon_list"] = nlohmann::ordered_json::array(
            {{{"dungeon_id", "DG_GOLD"}, {"daily_enter_count", 0}, {"clear_data", "~"}, {"clear_count", "2=10/"}}});
    });
    const std::vector<MonKilled> noKills;
    const std::string counters =
        R"("use_user_potion":0,"add_play_time":30,"add_kill_count":9000000000,)"
        R"("add_user_exp":5,"add_user_gold":7,"add_user_awstone":0,"add_user_stone":0,)"
        R"("add_user_soulstone1":0,"buff_time":")" +
        buff +
        R"(","vehicle_gamespeed_time":1.5,"ad_gamespeed_time":60,"boss_kill":2,)"
        R"("counter_count":3)";
    const std::string normal = R"("stage_index":3,"stage_otp":"otp1",)" + counters;
    const std::string normalWithRelics = normal + R"(,"update_relic_array":[])";
    const std::string dungeonClear =
        R"("dungeon_id":"D_01","dungeon_level":3,"clear_flag":1,"ranking_flag":1,"revive_count":2,)"
        R"("add_play_time":12.25,"add_kill_count":9000000000,"add_user_gold":7,"add_user_exp":5,"buff_time":")" +
        buff +
        R"(","vehicle_gamespeed_time":1.5,"ad_gamespeed_time":60,"boss_kill":2,"counter_count":3,)"
        R"("add_box_array":[{"box_type":2,"box_level":4,"box_stage":0,"reward_id":"RW_1"}])";
    const std::string zoneClear =
        R"("zone_id":"ZN_003","add_gold":"0","add_exp":"9000000000","add_oracle":"12",)"
        R"("is_clear":1,"ad_gamespeed_time":60,"buff_time":")" +
        buff + "\"";

    const RequestAreaTest::Case cases[] = {
        // No kill list: no relic array; a kill list that advances nothing: an empty one.
        {"VHStage/NormalStageClear", [](auto& s) { s.VHStageNormalStageClear(3, nullptr); }, normal.c_str()},
        {"VHStage/NormalStageClear", [&](auto& s) { s.VHStageNormalStageClear(3, &noKills); },
         normalWithRelics.c_str()},
        {"VHStage/SetStageTier", [](auto& s) { s.VHStageSetStageTier(2); }, R"("current_stage_tier":2)"},
        {"VHStage/GetDungeonInfoList", [](auto& s) { s.VHStageGetDungeonInfoList(); }, ""},
        {"VHStage/EnterDungeon", [](auto& s) { s.VHStageEnterDungeon("D_01", 3, 1); },
         R"("dungeon_id":"D_01","dungeon_level":3,"enhance_flag":0,"is_free":1)"},
        // Gold goes before experience here, unlike the normal-stage report.
        {"VHStage/DungeonClear", [](auto& s) { s.VHStageDungeonClear("D_01", 3, 1, 2); },
         dungeonClear.c_str()},
        {"VHStage/GetDungeonInfoLimit", [](auto& s) { s.VHStageGetDungeonInfoLimit("D_01"); },
         R"("dungeon_id":"D_01")"},
        {"VHStage/DungeonRevive", [](auto& s) { s.VHStageDungeonRevive("DG_GOLD", 3); },
         R"("dungeon_id":"DG_GOLD","dungeon_level":3)"},
        {"VHStage/GetDungeonRankingList", [](auto& s) { s.VHStageGetDungeonRankingList("D_01"); },
         R"("dungeon_id":"D_01")"},
        {"VHStage/DungeonMopup", [](auto& s) { s.VHStageDungeonMopup("D_01", 3, 5, 1); },
         R"("dungeon_id":"D_01","dungeon_level":3,"clear_count":5,"enhance_flag":1)"},
        {"VHStage/GetSpecialReward", [](auto& s) { s.VHStageGetSpecialReward("DG_GOLD", 2); },
         R"("dungeon_id":"DG_GOLD","dungeon_level":2)"},
        {"VHStage/GetTotalRankingList", [](auto& s) { s.VHStageGetTotalRankingList(4); },
         R"("page_number":4)"},
        {"VHZone/EnterZone", [](auto& s) { s.VHZoneEnterZone("ZN_003"); }, R"("zone_id":"ZN_003")"},
        // Amounts as decimal texts, "is_clear" a number.
        {"VHZone/ClearZone", [](auto& s) { s.VHZoneClearZone("ZN_003", 0, 9000000000LL, 12, 1); },
         zoneClear.c_str()},
        {"VHChallengeTower/GetUserChallengeTower",
         [](auto& s) { s.VHChallengeTowerGetUserChallengeTower(2); }, R"("page_number":"2")"},
        {"VHChallengeTower/EnterChallengeTower",
         [](auto& s) { s.VHChallengeTowerEnterChallengeTower("ZT_004", 1); },
         R"("challenge_tower_id":"ZT_004","free_enter":"1")"},
        // Every value a text here, a negative score with its sign.
        {"VHChallengeTower/ClearChallengeTower",
         [](auto& s) { s.VHChallengeTowerClearChallengeTower("ZT_004", 0, 0, 1, -30, "41.5"); },
         R"("challenge_tower_id":"ZT_004","add_gold":"0","add_exp":"0","is_clear":"1",)"
         R"("challenge_tower_score":"-30","challenge_tower_clear_second":"41.5")"},
        {"VHChallengeTower/RankRewardChallengeTower",
         [](auto& s) { s.VHChallengeTowerRankRewardChallengeTower(); }, ""},
    };
    ExpectGoldenBodies(VHRequests::Stage, cases);
}

TEST_F(StageRequestsTest, KilledRelicProgressIsSentSaturatedAndKeptOnlyOnceTheServerTookIt) {
    LogIn();
    // Kinds are looked at in listed order; the first with kills counts.
    auto& boss = KillRelic("R_0301", "mon_type", "BOSS/ELITE", {2, 2147483647LL, 1, 0});
    auto& other = KillRelic("R_0302", "mon_id", "M_9", {1, 4, 0, 0});
    const std::vector<MonKilled> kills{{"M_1", GameType::E_MonType::ELITE},
                                       {"M_2", GameType::E_MonType::BOSS},
                                       {"M_3", GameType::E_MonType::ELITE}};
    const std::string sent =
        R"("update_relic_array":[{"relic_id":"R_0301","relic_level":2,"condition_count":2147483647,)"
        R"("remain_count":1}]})";

    // A server error: the report went out with the advanced count, the player state keeps its own.
    devserver::Fault refused;
    refused.rcode = 7;
    server.SetFault("VHStage/NormalStageClear", refused);
    VHSendManager::Instance().VHStageNormalStageClear(1, &kills);
    EXPECT_EQ(boss.conditionCount, 2147483647LL); // not advanced before the reply
    Settle();
    EXPECT_TRUE(LastBody("VHStage/NormalStageClear").ends_with(sent));
    EXPECT_EQ(boss.conditionCount, 2147483647LL);
    EXPECT_EQ(Received("VHStage/NormalStageClear").size(), 1u); // nothing resent

    // Taken: the advance is committed, beyond the 32-bit range the wire stops at.
    server.ClearFaults();
    VHSendManager::Instance().VHStageNormalStageClear(1, &kills);
    Settle();
    EXPECT_TRUE(LastBody("VHStage/NormalStageClear").ends_with(sent));
    EXPECT_EQ(boss.conditionCount, 2147483648LL);
    EXPECT_EQ(boss.level, 2);
    EXPECT_EQ(other.conditionCount, 4);
    EXPECT_EQ(RelicManager::Instance().dicChanged_local, std::vector<std::string>{"R_0301"});
}

TEST_F(StageRequestsTest, DungeonBoxesAndJoinFlagsStayUntilTheClearIsAnswered) {
    LogIn();
    auto& pd = *GX::pd;
    auto& sender = VHSendManager::Instance();
    const auto first = Box(GameType::E_BoxType::BOX_1, 1, "RW_A");
    pd.obtainedStageBoxList.push_back(first);
    sender.VHStageEnterDungeon("D_01", 1, 0);
    Settle();
    ASSERT_TRUE(pd.IsJoinedDungeon());

    struct Failure {
        const char* name;
        std::function<void()> arm, disarm;
    };
    devserver::Fault refused;
    refused.rcode = 3;
    const Failure failures[] = {
        {"server error", [&] { server.SetFault("VHStage/DungeonClear", refused); },
         [&] { server.ClearFaults(); }},
        {"no network", [] { platform::NetworkReachability::Override(false); },
         [] { platform::NetworkReachability::Override(true); }},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        f.arm();
        sender.VHStageDungeonClear("D_01", 1, 1, 0);
        Settle();
        f.disarm();
        EXPECT_TRUE(pd.IsJoinedDungeon());
        EXPECT_EQ(pd.obtainedStageBoxList.size(), 1u);
    }
    EXPECT_EQ(Received("VHStage/DungeonClear").size(), 1u); // no network: nothing posted, nothing resent

    // A box found while the report is on its way is not taken with it.
    sender.VHStageDungeonClear("D_01", 1, 1, 0);
    const auto late = Box(GameType::E_BoxType::BOX_2, 2, "RW_B");
    pd.obtainedStageBoxList.push_back(late);
    EXPECT_TRUE(pd.IsJoinedDungeon());
    Settle();
    EXPECT_FALSE(pd.IsJoinedDungeon());
    EXPECT_EQ(pd.obtainedStageBoxList, std::vector<std::shared_ptr<BoxData>>{late});
    EXPECT_TRUE(LastBody("VHStage/DungeonClear").ends_with(R"("reward_id":"RW_A"}]})"));
}

TEST_F(StageRequestsTest, ZoneAndTowerClearsLeaveTheRunOnTheReplyAndResetTheCountersForAWaitingScreen) {
    LogIn();
    auto& pd = *GX::pd;
    auto& recv = VHRecvManager::Instance();
    auto& sender = VHSendManager::Instance();
    auto& counters = *pd.pStageClear;

    // A failed zone clear keeps the run joined and the counters as they were.
    sender.VHZoneEnterZone("ZN_001");
    Settle();
    devserver::Fault refused;
    refused.rcode = 2;
    server.SetFault("VHZone/ClearZone", refused);
    int zoneReplies = 0;
    recv.callback_zone_clear_zone.Set([&](const T_WEB_ZONE_CLEAR_ZONE& r) {
        ++zoneReplies;
        EXPECT_EQ(counters.gold, 0); // reset before the screen sees the reply
        ASSERT_TRUE(r.tbl_user_zone_list);
        EXPECT_EQ(r.tbl_user_zone_list->at(0).zone_id, "ZN_001");
    });
    sender.VHZoneClearZone("ZN_001", 100, 50, 0, 1);
    Settle();
    EXPECT_TRUE(pd.IsJoinedZone());
    EXPECT_EQ(counters.gold, 7);
    EXPECT_EQ(zoneReplies, 0);

    server.ClearFaults();
    sender.VHZoneClearZone("ZN_001", 100, 50, 0, 1);
    Settle();
    EXPECT_FALSE(pd.IsJoinedZone());
    EXPECT_EQ(zoneReplies, 1);
    EXPECT_EQ(counters.client_gold, 7);
    EXPECT_EQ(counters.client_exp, 5);
    EXPECT_EQ(counters.achievement_daily_playtime, 30);
    EXPECT_EQ(counters.playtime, 0);

    // The tower shares the zone flag; with no screen waiting the counters stay.
    counters.gold = 9;
    sender.VHChallengeTowerEnterChallengeTower("ZT_001", 1);
    Settle();
    ASSERT_TRUE(pd.IsJoinedZone());
    sender.VHChallengeTowerClearChallengeTower("ZT_001", 1, 1, 1, 10, "3.5");
    Settle();
    EXPECT_FALSE(pd.IsJoinedZone());
    EXPECT_EQ(counters.gold, 9);

    // A normal-stage clear answered for a waiting screen keeps the zone's gold snapshot.
    int normalReplies = 0;
    recv.callback_stage_normal_stage_clear.Set([&](const auto&) { ++normalReplies; });
    counters.addheroexp = 11;
    sender.VHStageNormalStageClear(1, nullptr);
    Settle();
    EXPECT_EQ(normalReplies, 1);
    EXPECT_EQ(counters.client_exp, 11);
    EXPECT_EQ(counters.client_gold, 7);
    EXPECT_EQ(counters.gold, 0);

    // A clear answered after a new run was entered leaves the new run joined.
    recv.callback_zone_clear_zone.Clear();
    server.SetRotateSession(false); // the held reply's session would not reach the next request
    sender.VHZoneEnterZone("ZN_002");
    Settle();
    devserver::Fault held;
    held.hold = true;
    server.SetFault("VHZone/ClearZone", held);
    const auto clears = Received("VHZone/ClearZone").size();
    sender.VHZoneClearZone("ZN_002", 0, 0, 0, 0);
    ASSERT_TRUE(Frames([&] { return Received("VHZone/ClearZone").size() > clears; }));
    sender.VHZoneEnterZone("ZN_003");
    server.ReleaseHeld();
    Settle();
    EXPECT_TRUE(pd.IsJoinedZone());
}

} // namespace

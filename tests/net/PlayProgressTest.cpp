// The local server keeps the play areas' progress: zone, dungeon and tower entries and
// clear reports change the account, so repeated clears advance and a defeat report is
// credited as sent without counting a clear.
#include "NetFixture.h"
#include "net/VHRecvManager.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Tests act in two ways: through the client's sender, where the slots set below update the player
// state, or through Call, which talks to the server's handler directly and leaves the client
// untouched.
class PlayProgressTest : public NetFixture {
protected:
    /// Applies the zone replies to the player state as the stage flow does.
    void SetUp() override {
        // The base set-up resets the dispatcher, so the slots have to be filled after it or they
        // would be lost.
        NetFixture::SetUp();
        LogIn();
        auto& recv = VHRecvManager::Instance();
        recv.callback_zone_enter_zone.Set([this](const T_WEB_ZONE_ENTER_ZONE& r) {
            // A reply without a zone list passes null rather than a pointer into an empty
            // optional.
            GX::pd->SetHeroZone(r.tbl_user_zone_list ? &*r.tbl_user_zone_list : nullptr);
            ++entries;
        });
        recv.callback_zone_clear_zone.Set([this](const T_WEB_ZONE_CLEAR_ZONE& r) {
            GX::pd->SetHeroZone(r.tbl_user_zone_list ? &*r.tbl_user_zone_list : nullptr);
            if (r.goods_data) GX::pd->SetUserGoodsData(*r.goods_data);
            // Each clear reply overwrites the list, and one without goods or added entries empties
            // it, so a test cannot mistake an earlier clear's entries for the latest.
            lastAdded = r.goods_data && r.goods_data->client_goods_data
                            ? r.goods_data->client_goods_data->add_goods.value_or(std::vector<std::string>{})
                            : std::vector<std::string>{};
        });
    }
    /// The server's account record as a later reply shows it.
    Json User() {
        // The macro request serves as a probe because its reply carries the user record. It also
        // writes the flag, here as "0", so it is no pure read, but it goes past the client and
        // leaves GX::pd as it was.
        const auto reply = server.Handle(
            "VHAccount/SetMacroUser",
            server.Encipher(
                testing_support::DumpJson(Json{{"version", "1.0.0"}, {"session_id", server.Session()}, {"macro_flag", "0"}})));
        return testing_support::ParseOrderedJson(*server.Decipher(reply.body))["RDATA"]["tbl_user"];
    }
    /// One request straight to the server; its envelope.
    Json Call(const std::string& path, Json body) {
        // The body is merged over the version and session, so a key of the same name in the body
        // would win. The values keep their JSON type, which lets a test send "5" or 5.
        Json request{{"version", "1.0.0"}, {"session_id", server.Session()}};
        for (auto& [k, v] : body.items())
            request[k] = v;
        return testing_support::ParseOrderedJson(*server.Decipher(server.Handle(path, server.Encipher(testing_support::DumpJson(request))).body));
    }
    // Gives null for a zone the client does not hold. The pointer belongs to the player state, and
    // a later zone reply may replace the record, so tests look it up again after each exchange.
    const T_WEB_USER_ZONE* Zone(const std::string& id) const {
        auto it = GX::pd->dicHeroZones.find(id);
        return it == GX::pd->dicHeroZones.end() ? nullptr : it->second.get();
    }

    int entries = 0;
    std::vector<std::string> lastAdded;
};

TEST_F(PlayProgressTest, RepeatedZoneClearsAdvanceAndPayWhatTheyReport) {
    auto& sender = VHSendManager::Instance();
    // The account is read before anything is sent, so the sums below do not depend on the
    // fixture's starting amounts.
    const Json before = User();
    sender.VHZoneEnterZone("ZN_002");
    Settle();
    ASSERT_EQ(entries, 1);
    ASSERT_NE(Zone("ZN_002"), nullptr);
    EXPECT_FALSE(GX::pd->IsZoneClear("ZN_002")) << "entered, not yet cleared";
    EXPECT_EQ(Zone("ZN_002")->reward_id, "oracle=20/") << "the oracle its reward row shows";

    for (int clear = 1; clear <= 3; ++clear) {
        SCOPED_TRACE(clear);
        // The arguments after the zone are gold, experience, oracle and the clear flag, as the
        // added-goods entries checked below show.
        sender.VHZoneClearZone("ZN_002", 1000, 250, 2, 1);
        Settle();
        EXPECT_EQ(Zone("ZN_002")->total_clear_count, clear);
        // The gold grows with each pass: 1000, 2000, then 3000 above the start. The client's value
        // is compared here, which shows that the slot applied the reply's goods.
        EXPECT_EQ(GX::pd->gold, before["user_gold"].get<std::int64_t>() + 1000 * clear);
        EXPECT_EQ(lastAdded, (std::vector<std::string>{"gold:0:1000", "user_exp:0:250", "oracle:0:2"}));
        // Entering another zone between clears shows that the count of ZN_002 survives it, since
        // the next pass expects one more.
        sender.VHZoneEnterZone("ZN_003");
        Settle();
    }
    EXPECT_TRUE(GX::pd->IsZoneClear("ZN_002"));
    // The server's own record is compared last: three clears of 1000 gold, 250 experience and 2
    // oracle give 3000, 750 and 6.
    const Json after = User();
    EXPECT_EQ(after["user_gold"], before["user_gold"].get<std::int64_t>() + 3000);
    EXPECT_EQ(after["user_exp"], before["user_exp"].get<std::int64_t>() + 750);
    EXPECT_EQ(after["user_oracle"], before["user_oracle"].get<std::int64_t>() + 6);
    EXPECT_FALSE(popup->isOpen);
    for (const auto& r : server.Received())
        EXPECT_EQ(r.violation, "") << r.path;
}

TEST_F(PlayProgressTest, AStageReportAddsItsPlaySecondsAndKillsAndTheZoneClearCarriesThem) {
    const Json before = User();
    // The stage report carries the play time and kills, and the zone clear after it reports
    // neither, so the totals in the clear's reply can only come from this call.
    const Json report = Call("VHStage/NormalStageClear", {{"stage_index", 3},
                                                         {"stage_otp", "otp-0001"},
                                                         {"add_play_time", 42.75},
                                                         {"add_kill_count", 12},
                                                         {"add_user_gold", 0},
                                                         {"add_user_exp", 0},
                                                         {"buff_time", "1=30/2=0/"},
                                                         {"boss_kill", 9},
                                                         {"counter_count", 4}});
    ASSERT_EQ(report["RCODE"], 0);
    const Json cleared = Call("VHZone/ClearZone", {{"zone_id", "ZN_002"}, {"add_gold", 0}, {"add_exp", 0},
                                                  {"add_oracle", 0}, {"is_clear", 1}});
    ASSERT_EQ(cleared["RCODE"], 0);
    const auto& user = cleared["RDATA"]["goods_data"]["tbl_user"];
    // Only whole seconds count: 42.75 reported adds 42.
    EXPECT_EQ(user["play_time"], before["play_time"].get<std::int64_t>() + 42);
    EXPECT_EQ(user["kill_count"], before["kill_count"].get<std::int64_t>() + 12);
    EXPECT_NE(Call("VHStage/NormalStageClear", {{"add_play_time", -1.0}})["RCODE"], 0) << "negative seconds";
    // Reading the account again shows that the refused report left the play time alone.
    EXPECT_EQ(User()["play_time"], user["play_time"]);
    // The option record a free dungeon entry then sends carries the reported totals and
    // buffs, not the login's.
    const Json entered = Call("VHStage/EnterDungeon",
                              {{"dungeon_id", "DG_GOLD"}, {"dungeon_level", 1}, {"enhance_flag", 0}, {"is_free", 1}});
    ASSERT_EQ(entered["RCODE"], 0);
    const auto& option = entered["RDATA"]["goods_data"]["tbl_user_option"];
    // The boss kills come back under another name than they were sent: boss_kill in the report,
    // boss_kill_count in the option record.
    EXPECT_EQ(option["boss_kill_count"], 9);
    EXPECT_EQ(option["counter_count"], 4);
    EXPECT_EQ(option["buff_time"], "1=30/2=0/");
}

TEST_F(PlayProgressTest, ExperienceRaisesTheHeroLevelByTheLevelTable) {
    // The fixture hero is level 15 (from 101500) with 110000; level 16 needs 124000 and 17
    // 149600.
    auto& sender = VHSendManager::Instance();
    // The level is kept as a base and later checks are relative to it, while the experience
    // amounts below are tied to the fixture's 110000.
    const int before = User()["user_level"];
    sender.VHZoneClearZone("ZN_001", 0, 13999, 0, 1); // 123999: not yet
    Settle();
    EXPECT_EQ(User()["user_level"], before);
    // One more point makes exactly 124000, which shows that reaching the threshold is enough and
    // it need not be exceeded.
    sender.VHZoneClearZone("ZN_001", 0, 1, 0, 1);
    Settle();
    EXPECT_EQ(User()["user_level"], before + 1);
    // The total becomes 124000 + 30000 = 154000, past the 149600 of level 17, so the hero ends two
    // levels above the start.
    sender.VHZoneClearZone("ZN_001", 0, 30000, 0, 1); // two levels at once are fine too
    Settle();
    EXPECT_EQ(User()["user_level"], before + 2);
    // The client has its hero data from the goods bundle that the clear slot applied, so this
    // check depends on the slot set in SetUp.
    ASSERT_TRUE(GX::pd->heroData);
    EXPECT_EQ(GX::pd->heroData->Level, before + 2) << "the client takes the level from the bundle";
}

TEST_F(PlayProgressTest, ADefeatReportIsCreditedAsSentWithoutCountingAClear) {
    // After a defeat the stage flow reports the stage's gold and, as experience, the
    // snapshot the last clear reply left in client_exp; the server takes both as sent
    // (it cannot tell a defeat from a give-up) and counts no clear.
    auto& sender = VHSendManager::Instance();
    sender.VHZoneEnterZone("ZN_001");
    Settle();
    // The count is copied as a number now, because the replies that follow change the zone record
    // it is read from.
    const int clears = Zone("ZN_001")->total_clear_count;
    const Json before = User();
    // A real clear comes first, so that the defeat after it has a count it could wrongly raise.
    sender.VHZoneClearZone("ZN_001", 40, 0, 0, 1);
    Settle();
    const std::int64_t snapshot = 250;
    // The last argument is 0, which marks the report as no clear; gold and experience are still
    // paid.
    sender.VHZoneClearZone("ZN_001", 30, snapshot, 0, 0);
    Settle();
    EXPECT_EQ(Zone("ZN_001")->total_clear_count, clears + 1) << "only the real clear counts";
    EXPECT_EQ(lastAdded, (std::vector<std::string>{"gold:0:30", "user_exp:0:250"}));
    const Json after = User();
    // Both reports pay gold, 40 + 30 = 70, while the experience comes from the defeat report
    // alone.
    EXPECT_EQ(after["user_gold"], before["user_gold"].get<std::int64_t>() + 70);
    EXPECT_EQ(after["user_exp"], before["user_exp"].get<std::int64_t>() + snapshot);
}

TEST_F(PlayProgressTest, DungeonRunsCountEntriesAndClearsAndKeepTheirBoxes) {
    // The dungeon is driven through Call, so the whole reply envelope can be checked, including
    // which records it leaves out.
    const Json entered =
        Call("VHStage/EnterDungeon",
             {{"dungeon_id", "DG_GOLD"}, {"dungeon_level", 2}, {"enhance_flag", 0}, {"is_free", 0}});
    ASSERT_EQ(entered["RCODE"], 0);
    EXPECT_EQ(entered["RDATA"]["tbl_user_dungeon_list"][0]["daily_enter_count"], 1);
    // The account starts with 20 oracle and the entry costs 10, so 10 must remain.
    EXPECT_EQ(User()["user_oracle"], 20 - 10) << "the first paid entry's price of the game's table";
    EXPECT_FALSE(entered["RDATA"]["goods_data"].contains("tbl_user_option")) << "a paid entry spends no ticket";
    // A free entry spends one of the day's tickets; its reply's option record counts it.
    const Json free = Call("VHStage/EnterDungeon",
                           {{"dungeon_id", "DG_GOLD"}, {"dungeon_level", 2}, {"enhance_flag", 0}, {"is_free", 1}});
    ASSERT_EQ(free["RCODE"], 0);
    EXPECT_EQ(free["RDATA"]["goods_data"]["tbl_user_option"]["ticket_used_count"], 1);
    EXPECT_EQ(free["RDATA"]["tbl_user_dungeon_list"][0]["daily_enter_count"], 1) << "a free entry keeps the price";
    constexpr std::size_t owned = 1; // the fixture account holds one box
    // Taken after both entries, so the differences checked below come from the clear alone.
    const Json before = User();
    Json clear{{"dungeon_id", "DG_GOLD"}, {"dungeon_level", 2}, {"clear_flag", 1},
               {"add_user_gold", 500}, {"add_user_exp", 60}, {"add_play_time", 61.5},
               {"add_kill_count", 7}, {"add_box_array", Json::array()}};
    // The box is appended to the array, which keeps it an array of one object; the whole body is
    // then sent twice, the second time without boxes.
    clear["add_box_array"].push_back(
        {{"box_type", 2}, {"box_level", 3}, {"box_stage", 0}, {"reward_id", "RW_9"}});
    Json first = Call("VHStage/DungeonClear", clear);
    ASSERT_EQ(first["RCODE"], 0);
    // The clear counts are one string of level=count pairs, each closed by a slash: "2=1/" means
    // level 2 cleared once, and the second report turns it into "2=2/".
    EXPECT_EQ(first["RDATA"]["tbl_user_dungeon_list"][0]["clear_count"], "2=1/");
    // The run's whole seconds and kills join the account's, as the reply's user record says.
    const auto& user = first["RDATA"]["goods_data"]["tbl_user"];
    // The half second is dropped: 61.5 reported adds 61.
    EXPECT_EQ(user["play_time"], before["play_time"].get<std::int64_t>() + 61);
    EXPECT_EQ(user["kill_count"], before["kill_count"].get<std::int64_t>() + 7);
    const auto& boxes = first["RDATA"]["goods_data"]["tbl_user_box_list"];
    ASSERT_EQ(boxes.size(), owned + 1);
    // A new box is expected at the end of the list, after the one already owned.
    EXPECT_EQ(boxes.back()["reward_id"], "RW_9");
    EXPECT_EQ(boxes.back()["box_level"], 3);
    // With an empty array the second clear brings no box, so the list must stay at two: the owned
    // box and the one from the first clear.
    clear["add_box_array"] = Json::array();
    Json second = Call("VHStage/DungeonClear", clear);
    EXPECT_EQ(second["RDATA"]["tbl_user_dungeon_list"][0]["clear_count"], "2=2/");
    EXPECT_EQ(second["RDATA"]["goods_data"]["tbl_user_box_list"].size(), owned + 1)
        << "kept, not added again";
}

TEST_F(PlayProgressTest, TowerFloorsCountTheirClearsAndSpendFreeEntries) {
    // The tower requests send their numbers as strings, unlike the dungeon requests above.
    Json entered =
        Call("VHChallengeTower/EnterChallengeTower", {{"challenge_tower_id", "ZT_002"}, {"free_enter", "1"}});
    ASSERT_EQ(entered["RCODE"], 0);
    const auto& tower = entered["RDATA"]["tbl_user_challenge_tower"];
    EXPECT_EQ(tower["current_challenge_tower_id"], "ZT_002");
    // The single free entry is used up by this call, which is why the same request is refused
    // next.
    EXPECT_EQ(tower["free_enter_remain_count"], 0);
    EXPECT_NE(Call("VHChallengeTower/EnterChallengeTower",
                   {{"challenge_tower_id", "ZT_002"}, {"free_enter", "1"}})["RCODE"],
              0)
        << "no free entry is left";
    // The negative score and the fractional seconds are part of a valid report and must not have
    // it refused.
    Json clear{{"challenge_tower_id", "ZT_002"},
               {"add_gold", "10"},
               {"add_exp", "5"},
               {"is_clear", "1"},
               {"challenge_tower_score", "-3"},
               {"challenge_tower_clear_second", "61.5"}};
    Call("VHChallengeTower/ClearChallengeTower", clear);
    Json again = Call("VHChallengeTower/ClearChallengeTower", clear);
    // Two reports make ZT_002=2. The test itself reports only ZT_002, so the other pair must be
    // kept beside it and not overwritten.
    EXPECT_EQ(again["RDATA"]["tbl_user_challenge_tower"]["clear_challenge_tower_id"], "ZT_001=1/ZT_002=2/");
}

TEST_F(PlayProgressTest, MalformedReportsAreRefusedAndChangeNothing) {
    const Json before = User();
    struct Case {
        const char* path;
        Json body;
    };
    // The cases are gold that is not a number, negative gold, a missing zone id, a dungeon report
    // without the box array that the accepted ones carry, and gold as an empty string.
    const Case cases[] = {
        {"VHZone/ClearZone",
         {{"zone_id", "ZN_001"},
          {"add_gold", "12x"},
          {"add_exp", "0"},
          {"add_oracle", "0"},
          {"is_clear", 1}}},
        {"VHZone/ClearZone",
         {{"zone_id", "ZN_001"}, {"add_gold", "-5"}, {"add_exp", "0"}, {"add_oracle", "0"}, {"is_clear", 1}}},
        {"VHZone/ClearZone", {{"add_gold", "5"}, {"add_exp", "0"}, {"add_oracle", "0"}, {"is_clear", 1}}},
        {"VHStage/DungeonClear",
         {{"dungeon_id", "D_07"},
          {"dungeon_level", 1},
          {"clear_flag", 1},
          {"add_user_gold", 5},
          {"add_user_exp", 1}}},
        {"VHChallengeTower/ClearChallengeTower",
         {{"challenge_tower_id", "ZT_001"}, {"add_gold", ""}, {"add_exp", "0"}, {"is_clear", "1"}}},
    };
    for (const auto& c : cases) {
        // The body is put into the trace, so a failure tells which case it belongs to.
        SCOPED_TRACE(testing_support::DumpJson(c.body));
        const Json reply = Call(c.path, c.body);
        // A refusal is still a full envelope that can be deciphered: it has an error and a code of
        // -1, but no data part.
        EXPECT_EQ(reply["RCODE"], -1);
        EXPECT_TRUE(reply.contains("ERROR"));
        EXPECT_FALSE(reply.contains("RDATA"));
    }
    // One comparison after the loop covers all cases, as gold credited by any of them would still
    // show here.
    EXPECT_EQ(User()["user_gold"], before["user_gold"]);
}

} // namespace

// Each clear the open condition of a hero skill names counts toward it, up to its goal, and the
// clear's reply carries the raised rows; a defeat, another target and an unlocked skill count
// nothing.
TEST_F(PlayProgressTest, ClearsCountTowardTheSkillsWhoseOpenConditionNamesThem) {
    // Reads the server's account directly, not a reply. A skill without a row gives 0, the same as
    // a row that has counted nothing.
    const auto count = [this](const std::string& skill) {
        // The account is kept in a named variable so that the rows outlive the loop header.
        // Indexing a const JSON object needs the key to exist, so the skill list has to be in the
        // account.
        const Json account = server.Account();
        for (const Json& row : account["tbl_user_hero_skill_list"])
            if (row.value("skill_id", "") == skill) return row.value("skill_require_count", 0);
        return 0;
    };
    const Json dungeonClear{{"dungeon_id", "DG_GOLD"}, {"dungeon_level", 1}, {"add_user_gold", 0}, {"add_user_exp", 0},
                            {"clear_flag", 1}, {"add_box_array", Json::array()}};
    // The defeat differs from the valid clear in its flag alone, so the flag must be what keeps it
    // from counting.
    Json lost = dungeonClear;
    lost["clear_flag"] = 0;
    EXPECT_TRUE(Call("VHStage/DungeonClear", lost)["RDATA"]["tbl_user_hero_skill_list"].empty()) << "a defeat";
    Json harder = dungeonClear;
    // Only the level changes here, which shows that the condition names a level as well as a
    // dungeon.
    harder["dungeon_level"] = 2;
    Call("VHStage/DungeonClear", harder);
    EXPECT_EQ(count("HS_N_BUFF"), 0) << "another level of the dungeon";
    // The first three clears each raise three rows, from 1 to 3. The fourth finds the goal reached
    // and its reply lists no row.
    for (int clear = 1; clear <= 4; ++clear) {
        const Json raised = Call("VHStage/DungeonClear", dungeonClear)["RDATA"]["tbl_user_hero_skill_list"];
        EXPECT_EQ(raised.size(), clear <= 3 ? 3u : 0u) << "the three classes' buff skills, up to their goal of 3";
    }
    EXPECT_EQ(count("HS_W_BUFF"), 3);
    // The remaining two calls repeat the check for a zone and a tower floor, so all three kinds of
    // clear are covered.
    Call("VHZone/ClearZone", {{"zone_id", "ZN_005"}, {"add_gold", 0}, {"add_exp", 0}, {"add_oracle", 0}, {"is_clear", 1}});
    EXPECT_EQ(count("HS_L_SPECIAL"), 1);
    EXPECT_EQ(count("HS_N_BASIC"), 0) << "an open skill counts nothing";
    const Json floor = Call("VHChallengeTower/ClearChallengeTower",
                            {{"challenge_tower_id", "ZT_004"}, {"add_gold", 0}, {"add_exp", 0}, {"is_clear", 1}});
    ASSERT_EQ(floor["RDATA"]["tbl_user_hero_skill_list"].size(), 1u);
    EXPECT_EQ(floor["RDATA"]["tbl_user_hero_skill_list"][0]["skill_id"], "HS_ALL_TOWER");
}

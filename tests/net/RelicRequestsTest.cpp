// The relic, collection, alchemy and achievement requests against the local server.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"

namespace {

// Checks the exact JSON the senders post, which replies get as far as a callback slot, and what
// the stored-value senders read from the player state. The first test hands a table of cases to
// ExpectGoldenBodies, which logs in by itself; the others log in first and drive the senders
// directly. All of them meet in the VHRecvManager singleton, whose slots are filled with lambdas
// over test locals. Each request is settled before its slot or the received list is looked at.
class RelicRequestsTest : public RequestAreaTest {
protected:
    // Feeds a reply straight into the dispatcher under the given pid, with no request sent, so a
    // test can exercise replies that nothing asks for.
    VHRecvManager::Dispatch Reply(int pid, const std::string& json) {
        return VHRecvManager::Instance().RecvDataProcess(pid, std::string_view(json));
    }
};

// The account is edited before ExpectGoldenBodies logs in. That helper also compares the covered
// paths with those described in VHRequests::Relic, so a request added there fails this test until
// it has a case.
TEST_F(RelicRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    // The account the alchemy and collection requests act on: a reached collection step,
    // an open empty sub slot, a set of free items and the oracle to pay.
    server.EditAccount([](nlohmann::ordered_json& a) {
        a["tbl_user"]["user_oracle"] = 5000;
        a["tbl_user_collection_list"].push_back(
            {{"user_index", 1001}, {"index_key", "COL_BASIC"}, {"collected", "1/1/1/1/1/"}, {"reward_flag", 0}});
        // Both sub slots belong to alchemy id 2: the create-option case works on index 1, the
        // select-slot case on index 2.
        for (const int sub : {1, 2})
            a["tbl_user_alchemy_list"].push_back({{"user_index", 1001}, {"alchemy_id", 2}, {"alchemy_index", sub},
                                                  {"alchemy_status", 0}, {"alchemy_item_set_id", "~"},
                                                  {"alchemy_option_id", "~"}, {"alchemy_option_value", "~"},
                                                  {"alchemy_item_option_index", 0}});
        // The uids match the first three materials of the create-option case; its last two are -1
        // and need no row. 9000000000 does not fit 32 bits, so a narrowed uid would show in the
        // golden body.
        for (const auto& [uid, id] : std::vector<std::pair<std::int64_t, std::string>>{
                 {9000000000LL, "W_1_101"}, {11, "A_RG_2"}, {12, "A_RG_3"}})
            a["tbl_user_item_list"].push_back({{"user_index", 1001}, {"item_uid", uid}, {"item_id", id},
                                               {"item_islock", 0}, {"item_jewel_slot_1", "~"}});
    });
    // Bodies are compared as whole strings, so key order and quoting count: relic numbers go out
    // bare, alchemy numbers as texts. 4294967297 is 2^32 + 1 and would wrap to 1 if cut to 32
    // bits; 2147483647 is expected instead.
    const RequestAreaTest::Case cases[] = {
        {"VHRelic/SetRelic", [](auto& s) { s.VHRelicSetRelic("r7", 3, 1, 9000000000LL, 2, false); },
         R"("relic_id":"r7","relic_level":3,"is_equip":1,"condition_count":9000000000,"remain_count":2)"},
        {"VHCollection/RewardCollection", [](auto& s) { s.VHCollectionRewardCollection("COL_BASIC", 1); },
         R"("collection_id":"COL_BASIC","all_flag":1)"},
        {"VHAchievement/GetUserAchievementList", [](auto& s) { s.VHAchievementGetUserAchievementList(); },
         ""},
        // Progress beyond the 32-bit range is held at its bounds, never wrapped.
        {"VHAchievement/SetAchievement", [](auto& s) { s.VHAchievementSetAchievement("a1", 4294967297LL); },
         R"("achievement_id":"a1","update_goal_value":2147483647)"},
        // A chain the account has reached: the server grants it.
        {"VHAchievement/RewardAchievement", [](auto& s) { s.VHAchievementRewardAchievement("KILLMN_0001"); },
         R"("achievement_id":"KILLMN_0001")"},
        {"VHAlchemy/AlchemyCreateOption",
         [](auto& s) { s.VHAlchemyCreateOption(2, 1, "SET_02", 9000000000LL, 11, 12, -1, -1); },
         R"("alchemy_id":"2","alchemy_index":"1","equip_set_id":"SET_02","material_item_uid_1":"9000000000",)"
         R"("material_item_uid_2":"11","material_item_uid_3":"12","material_item_uid_4":"-1",)"
         R"("material_item_uid_5":"-1")"},
        {"VHAlchemy/AlchemySelectSlot", [](auto& s) { s.VHAlchemyAlchemySelectSlot(2, 2); },
         R"("alchemy_id":"2","alchemy_index":"2")"},
        {"VHAlchemy/AlchemyOpenSlot", [](auto& s) { s.VHAlchemyAlchemyOpenSlot(5, 3); },
         R"("alchemy_id":"5","alchemy_index":"3")"},
    };
    ExpectGoldenBodies(VHRequests::Relic, cases);
}

TEST_F(RelicRequestsTest, ProgressSaturatesAndRepliesCarryTheirRecords) {
    EXPECT_EQ(SaturateToInt(-5), -5);
    EXPECT_EQ(SaturateToInt(2147483647LL), 2147483647);
    EXPECT_EQ(SaturateToInt(2147483648LL), 2147483647);
    // Written as a subtraction because 2147483648 is no int literal; negating it would give a
    // wider type.
    EXPECT_EQ(SaturateToInt(-2147483649LL), -2147483647 - 1);

    LogIn();
    auto& recv = VHRecvManager::Instance();
    // Declared before the slot is set, since the lambda writes to it by reference.
    T_WEB_USER_RELIC shown;
    recv.callback_relic_set_relic.Set([&](const T_WEB_RELIC_SET_RELIC& r) {
        if (r.tbl_user_relic_list && !r.tbl_user_relic_list->empty()) shown = r.tbl_user_relic_list->front();
    });
    // The count is beyond 32 bits and must come back whole in the reply record, unlike achievement
    // progress, which is saturated.
    VHSendManager::Instance().VHRelicSetRelic("r9", 4, 0, 6000000000LL, 0);
    // Looked at before Settle, while the request is still in flight.
    EXPECT_TRUE(OverlayShown());
    Settle();
    EXPECT_EQ(shown.relic_id, "r9");
    EXPECT_EQ(shown.relic_level, 4);
    EXPECT_EQ(shown.condition_count, 6000000000LL);

    // Replies no request asks for are read into their slots; the relic-list
    // envelope of 1403 does not reach the set-relic slot.
    int updates = 0;
    recv.callback_relic_relic_update.Set([&](const T_WEB_RELIC_GET_USER_RELICLIST& r) {
        updates += r.tbl_user_relic_list ? static_cast<int>(r.tbl_user_relic_list->size()) : 0;
    });
    // Emptied so that the id left by the r9 reply cannot hide a wrong delivery: an empty relic_id
    // afterwards shows that the set-relic slot was not run.
    shown = {};
    EXPECT_EQ(Reply(1403, R"({"RDATA":{"tbl_user_relic_list":[{"relic_id":"x"}]}})"),
              VHRecvManager::Dispatch::Handled);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(shown.relic_id, "");
}

// Every case uses the one set-relic path; what differs is where the values come from and whether
// the reply is delivered.
TEST_F(RelicRequestsTest, StoredValueVariantsReadThePlayerStateAndSomeDropTheirReply) {
    LogIn();
    auto& pd = *GX::pd;
    // Level and counts live under the base id, the equip flag under the exact id.
    pd.relicDic["R_0701"] = std::make_shared<RelicData>(RelicData{3, 9000000000LL, 4, 0});
    // Level and counts are 0 here on purpose. Sending R_0701_P must give level 3 and counts
    // 9000000000 and 4 from the base record, but is_equip 1 from this one.
    pd.relicDic["R_0701_P"] = std::make_shared<RelicData>(RelicData{0, 0, 0, 1});
    auto& recv = VHRecvManager::Instance();
    auto& sender = VHSendManager::Instance();
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* body;
        // False means the server still takes the request and the overlay still shows, but the
        // callback must not run.
        bool slotKept;
    };
    // The rows share one player state and rely on replies not writing to it: after the upgrade row
    // sends level 4, the update row still expects the stored 3. In that row the first argument, 0,
    // overrides the stored equip flag of 1, while 1 and 2 are ignored. An id without a record
    // sends zeros.
    const Case cases[] = {
        {"stored", [&] { sender.VHRelicSetRelic("R_0701_P"); },
         R"("relic_id":"R_0701_P","relic_level":3,"is_equip":1,"condition_count":9000000000,"remain_count":4)",
         true},
        {"no callback", [&] { sender.VHRelicSetRelic_no_callback("R_0701"); },
         R"("relic_id":"R_0701","relic_level":3,"is_equip":0,"condition_count":9000000000,"remain_count":4)",
         false},
        {"no callback, level", [&] { sender.VHRelicSetRelic_no_callback("R_0701", 5); },
         R"("relic_id":"R_0701","relic_level":5,"is_equip":0,"condition_count":9000000000,"remain_count":4)",
         false},
        // A purchase sends the stored level plus one.
        {"upgrade", [&] { sender.VHRelicSetRelic_upgrade("R_0701", pd.GetRelicLevel("R_0701") + 1); },
         R"("relic_id":"R_0701","relic_level":4,"is_equip":0,"condition_count":9000000000,"remain_count":4)",
         true},
        // The counts given are not used: the stored ones go out.
        {"update", [&] { sender.VHRelicSetRelic_update("R_0701_P", 0, 1, 2); },
         R"("relic_id":"R_0701_P","relic_level":3,"is_equip":0,"condition_count":9000000000,"remain_count":4)",
         true},
        {"not owned", [&] { sender.VHRelicSetRelic("R_0999"); },
         R"("relic_id":"R_0999","relic_level":0,"is_equip":0,"condition_count":0,"remain_count":0)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int replies = 0;
        // Set anew for each row, because the counter lives for one round only and a row that drops
        // its reply must not affect the next.
        recv.callback_relic_set_relic.Set([&](const auto&) { ++replies; });
        // Read before sending, as the reply hands out a new session and the body carries the old
        // one.
        const auto session = HeldSession();
        c.send();
        EXPECT_TRUE(OverlayShown());
        Settle();
        const auto got = Received("VHRelic/SetRelic");
        ASSERT_EQ(got.size(), 1u);
        // All rows post to the same path, so without this the next one would find two requests.
        server.ClearReceived();
        EXPECT_EQ(got[0].json, R"({"version":"1.0.0","session_id":")" + session + "\"," + c.body + "}");
        EXPECT_EQ(replies, c.slotKept ? 1 : 0);
    }
}

} // namespace

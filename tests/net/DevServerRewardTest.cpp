// The local server gives what a mail or an achievement row names, into the account table
// the client's change bundle fills, and judges an achievement chain as the client counts it.
#include "DevServer.h"

#include "support/JsonText.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using Json = nlohmann::ordered_json;

// Each test talks to a server in its own process through Handle, so the enciphered exchange is
// covered without a socket. The usual order is Fresh, then Mails or EditAccount to arrange the
// account, then Call, then a look at both the reply and Account(), because a reward has to show in
// both.
class DevServerRewardTest : public testing::Test {
protected:
    std::unique_ptr<devserver::DevServer> server;

    // Tests that run a table of cases call Fresh again for each row; the others work on this first
    // server.
    void SetUp() override { Fresh(); }
    /// A server with the fixture account as it starts.
    void Fresh() {
        // The assignment destroys the previous server with its account and uid counters, so
        // nothing given in one case is left for the next.
        server = std::make_unique<devserver::DevServer>(devserver::Options{});
        // Call reads the current session from the server, so one must have been issued before the
        // first request.
        server->IssueSession();
    }

    // Sends one request as the client would and returns the opened envelope. The session is read
    // anew each time, because a successful reply replaces it.
    Json Call(const std::string& path, const Json& fields = Json::object()) {
        // The order matters: the request check refuses a body whose session_id comes before
        // version, and the ordered Json keeps members as inserted. With mail_uid 1 the body
        // becomes version, session_id, mail_uid.
        Json body = {{"version", "1"}, {"session_id", server->Session()}};
        for (const auto& [key, value] : fields.items())
            body[key] = value;
        const auto reply = server->Handle(path, server->Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(*server->Decipher(reply.body));
    }
    /// The account's mails replaced by one mail a uid each, from 1.
    void Mails(const std::vector<std::pair<std::string, std::int64_t>>& rewards) {
        server->EditAccount([&](Json& account) {
            // Made an array explicitly, so that no rewards give an empty list and not null. Its
            // size before each push gives the uid: the first mail gets 0 + 1 = 1, the second 2.
            Json mails = Json::array();
            for (const auto& [item, amount] : rewards)
                mails.push_back({{"mail_uid", std::ssize(mails) + 1},
                                 {"message_title", "t"},
                                 {"message_content", "c"},
                                 {"reward_item", item},
                                 {"reward_item_amount", amount},
                                 {"mail_expired_datetime", "-1"},
                                 {"mail_type", 0}});
            // The whole list is replaced, so the fixture's own mails can neither clash with these
            // uids nor be claimed along with them.
            account["tbl_user_mail_list"] = mails;
        });
    }
    /// The jewel count of a key in the account's jewel text.
    static std::int64_t JewelCount(const Json& account, const std::string& key) {
        // A missing jewel_string reads as empty text, which leads to a count of 0 below.
        const std::string text = account["tbl_user_jewel"].value("jewel_string", std::string());
        // The equals sign belongs to the search, so a longer key that merely begins with this one
        // does not match. For JW_A_01=12 the match starts at the J; skipping 7 characters of key
        // and 1 sign leaves 12, and stoll stops at the first character that is no digit.
        const auto at = text.find(key + "=");
        return at == std::string::npos ? 0 : std::stoll(text.substr(at + key.size() + 1));
    }
};

// Every row claims one mail and follows the reward through three places: the goods strings of the
// reply, the table in the change bundle, and the stored account.
TEST_F(DevServerRewardTest, EveryKindAMailNamesLandsInItsTableAndIsReported) {
    struct Case {
        const char* item;
        std::int64_t amount;
        std::vector<std::string> added; ///< the reply's add_goods
        const char* bundled;            ///< the change bundle's member that carries the new record
        // Runs after the common checks, with copies of the account from before and after the
        // claim. It is empty where the goods string already tells everything of interest.
        std::function<void(const Json& before, const Json& after)> check;
    };
    // A goods string has three parts: kind, id and a value, with 0 as the id of goods that have
    // none. The value is an amount for plain goods, but a uid for a companion, an item or a box.
    // For the held vehicle V_001 it is 2 although the mail's amount is 1.
    const Case cases[] = {
        {"friend:F_003", 5, {"friend:F_003:71000000001"}, "tbl_user_friend_list",
         [](const Json& before, const Json& after) {
             // The exact growth by one comes first, since the checks below take the last row to be
             // the new one.
             ASSERT_EQ(after["tbl_user_friend_list"].size(), before["tbl_user_friend_list"].size() + 1);
             EXPECT_EQ(after["tbl_user_friend_list"].back()["unit_id"], "F_003");
             EXPECT_EQ(after["tbl_user_friend_list"].back()["unit_level"], 5) << "the amount is the level";
         }},
        {"avatar:AV_A_W01", 1, {"avatar:0:AV_A_W01"}, "tbl_user_avatar_list",
         [](const Json&, const Json& after) { EXPECT_EQ(after["tbl_user_avatar_list"].back()["avatar_id"], "AV_A_W01"); }},
        {"jewel:JW_A_01", 3, {"jewel:JW_A_01:3"}, "tbl_user_jewel",
         [](const Json& before, const Json& after) {
             // Compared as a difference, because the account may already hold this jewel; JW_A_02
             // further down is expected to start from none.
             EXPECT_EQ(JewelCount(after, "JW_A_01"), JewelCount(before, "JW_A_01") + 3);
             EXPECT_EQ(JewelCount(after, "JW_B_01"), JewelCount(before, "JW_B_01")) << "the other jewels stay";
         }},
        {"JW_A_02", 2, {"jewel:JW_A_02:2"}, "tbl_user_jewel",
         [](const Json&, const Json& after) { EXPECT_EQ(JewelCount(after, "JW_A_02"), 2); }},
        {"ADVM", 2, {"ADVM:0:2"}, "tbl_user",
         [](const Json&, const Json& after) { EXPECT_EQ(after["$goods"]["ADVM"], 2); }},
        {"goldbar", 4, {"goldbar:0:4"}, "tbl_user",
         [](const Json&, const Json& after) { EXPECT_EQ(after["$goods"]["goldbar"], 4); }},
        {"vehicle:V_002", 1, {"vehicle:V_002:1"}, "tbl_user_vehicle_list",
         [](const Json&, const Json& after) { EXPECT_EQ(after["tbl_user_vehicle_list"].back()["vehicle_id"], "V_002"); }},
        {"vehicle:V_001", 1, {"vehicle:V_001:2"}, "tbl_user_vehicle_list",
         [](const Json& before, const Json& after) {
             // An unchanged row count shows that the existing record was altered and no second one
             // was added.
             EXPECT_EQ(after["tbl_user_vehicle_list"].size(), before["tbl_user_vehicle_list"].size())
                 << "a held vehicle goes a rank up";
         }},
        {"month:item_goblin_month", 1, {"month:0:item_goblin_month"}, "tbl_user",
         [](const Json&, const Json& after) {
             EXPECT_EQ(after["tbl_user_monthly_product_list"].back()["product_id"], "item_goblin_month");
             // 30 days of 86400 seconds make 2592000.
             EXPECT_EQ(after["tbl_user_monthly_product_list"].back()["expire_second"], 2592000);
         }},
        {"alchemy:2", 3, {"alchemy:2:3"}, "tbl_user_alchemy_list",
         [](const Json&, const Json& after) {
             // The number after the colon becomes the id and the mail's amount becomes the index,
             // so alchemy:2 with amount 3 is stored as 2 and 3.
             EXPECT_EQ(after["tbl_user_alchemy_list"].back()["alchemy_id"], 2);
             EXPECT_EQ(after["tbl_user_alchemy_list"].back()["alchemy_index"], 3);
         }},
        {"equip:W_2_0", 2000, {"user_item:W_2_0:51000000001"}, "tbl_user_item_list",
         [](const Json&, const Json& after) {
             EXPECT_EQ(after["tbl_user_item_list"].back()["item_level"], 1) << "no level in the amount: level 1";
         }},
        // One goods string a box, by the uid of the stored box.
        {"box:RW_BOX_N01", 2, {"box:RW_BOX_N01:90000000001", "box:RW_BOX_N01:90000000002"}, "tbl_user_box_list",
         [](const Json& before, const Json& after) {
             // An amount of 2 makes two rows with a uid each, not one row with a count.
             EXPECT_EQ(after["tbl_user_box_list"].size(), before["tbl_user_box_list"].size() + 2);
         }},
        // The random boxes: an item of the grade, of the stars' rarity where the table has one;
        // jewels of a level; a blueprint box.
        {"ERand:2:1", 1, {"user_item:A_RG_1:51000000001"}, "tbl_user_item_list", [](const Json&, const Json&) {}},
        {"ERand:2:3", 1, {"user_item:WS_0_1:51000000001"}, "tbl_user_item_list", [](const Json&, const Json&) {}},
        {"JWRand:2", 1, {"jewel:JW_A_02:1"}, "tbl_user_jewel",
         [](const Json&, const Json& after) { EXPECT_EQ(JewelCount(after, "JW_A_02"), 1); }},
        {"BPRand_01", 1, {"box:BPRand_01:90000000001"}, "tbl_user_box_list",
         [](const Json&, const Json& after) { EXPECT_EQ(after["tbl_user_box_list"].back()["reward_id"], "BPRand_01"); }},
        {"vippoint", 30, {"vippoint:0:30"}, "tbl_user",
         [](const Json& before, const Json& after) {
             // The reward's name and the column differ: vippoint raises vip_use_point. The old
             // value is read as a number first, since Json values have no addition of their own.
             EXPECT_EQ(after["tbl_user"]["vip_use_point"], before["tbl_user"]["vip_use_point"].get<int>() + 30);
         }},
        {"pvp_ticket", 2, {"pvp_ticket:0:2"}, "tbl_user",
         [](const Json& before, const Json& after) {
             EXPECT_EQ(after["tbl_user"]["user_pvp_ticket"], before["tbl_user"]["user_pvp_ticket"].get<int>() + 2);
         }},
        {"gold=100/oracle=5/", 1, {"gold:0:100", "oracle:0:5"}, "tbl_user",
         [](const Json& before, const Json& after) {
             // Read as 64 bits because the fixture's 9000000000 gold does not fit into 32. The
             // amounts come from the item text itself, so one mail raises two columns here.
             EXPECT_EQ(after["tbl_user"]["user_gold"], before["tbl_user"]["user_gold"].get<std::int64_t>() + 100);
             EXPECT_EQ(after["tbl_user"]["user_oracle"], before["tbl_user"]["user_oracle"].get<int>() + 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new server per case also restarts the uid counters; the expected strings name the
        // first uid of a kind, such as 51000000001, in several rows.
        Fresh();
        Mails({{c.item, c.amount}});
        // Taken after Mails and before the claim, so that the comparison shows the reward alone.
        const Json before = server->Account();
        const Json reply = Call("VHMail/RewardMail", {{"mail_uid", 1}});
        // A refused reply may carry no RDATA, and the lines below index into it, so the test has
        // to end here on failure.
        ASSERT_EQ(reply["RCODE"], 0) << testing_support::DumpJson(reply);
        const Json& goods = reply["RDATA"]["goods_data"];
        // The whole list is compared, so an extra string or another order fails as well.
        EXPECT_EQ(goods["client_goods_data"]["add_goods"], Json(c.added));
        EXPECT_TRUE(goods.contains(c.bundled)) << testing_support::DumpJson(goods);
        const Json after = server->Account();
        // The claim uses up the mail, which was the only one in the list.
        EXPECT_TRUE(after["tbl_user_mail_list"].empty());
        c.check(before, after);
    }
}

// Collections are counted as a side effect of obtaining an item, so the mails here name only items
// and the checks look only at the collection records.
TEST_F(DevServerRewardTest, AnObtainedItemCountsTowardEveryCollectionThatHasItAsAPart) {
    struct Case {
        const char* item;
        std::int64_t amount;
        // An empty map demands that the bundle carries no collection record.
        std::map<std::string, std::string> collected; ///< the records the bundle carries, by collection
    };
    // The text holds five counts, one for each part by position. COL_BASIC already stands at 1 for
    // its first part: another WS_0_1 makes that 2, while A_ER_1 leaves it at 1 and raises the
    // fifth from 0 to 1.
    const Case cases[] = {
        {"equip:WS_0_1", 1, {{"COL_BASIC", "2/0/0/0/0/"}}},              // a started collection counts on
        {"equip:A_ER_1", 1, {{"COL_BASIC", "1/0/0/0/1/"}}},              // its fifth part
        {"equip:W_0_101", 1, {{"COL_SET01", "1/0/0/0/0/"}}},             // a collection not begun starts
        {"equip:W_0_101=1/equip:W_0_101=1/", 1, {{"COL_SET01", "2/0/0/0/0/"}}}, // one record, counted twice
        {"equip:W_2_0", 1, {}},                                          // no collection has it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Fresh();
        Mails({{c.item, c.amount}});
        const Json reply = Call("VHMail/RewardMail", {{"mail_uid", 1}});
        ASSERT_EQ(reply["RCODE"], 0) << testing_support::DumpJson(reply);
        const Json& goods = reply["RDATA"]["goods_data"];
        std::map<std::string, std::string> bundled;
        // The bundle leaves the table out when no collection changed, so its presence is asked
        // before it is read.
        if (goods.contains("tbl_user_collection_list"))
            for (const auto& row : goods["tbl_user_collection_list"]) bundled[row["index_key"]] = row["collected"];
        // Comparing whole maps also catches a collection that was counted without having the item
        // as a part.
        EXPECT_EQ(bundled, c.collected);
        const Json after = server->Account();
        // Only the collections the case names are compared; other rows of the account are passed
        // over.
        for (const auto& row : after["tbl_user_collection_list"])
            if (c.collected.contains(row["index_key"])) {
                EXPECT_EQ(row["collected"], c.collected.at(row["index_key"])) << "the server keeps the count";
                // Counting a part does not mark the collection's own reward as taken.
                EXPECT_EQ(row["reward_flag"], 0);
            }
    }
}

// The items cover an unknown id for several kinds, a kind without its id, random boxes with
// nothing to draw from, an unknown kind, and a list whose amount is no number.
TEST_F(DevServerRewardTest, ARewardThatCannotBeGivenRefusesTheClaimAndChangesNothing) {
    for (const char* item : {"friend:F_NONE", "avatar:AV_NONE", "jewel:JW_NONE", "vehicle:V_NONE", "month:m_none",
                             "alchemy:9", "equip:W_NONE", "equip", "ERand:99:1", "JWRand:99", "no_such_kind", "gold=x/"}) {
        SCOPED_TRACE(item);
        // Among mails that could be given: claiming all of them refuses them all.
        Mails({{"gold", 10}, {item, 1}, {"friend:F_003", 1}});
        // No Fresh is needed in this loop: a refusal leaves the account as it was, and Mails
        // replaces the list for the next item.
        const Json before = server->Account();
        // The bad mail lies between two good ones, so neither the gold before it nor the companion
        // after it may be given.
        EXPECT_NE(Call("VHMail/RewardMailAll")["RCODE"], 0);
        // Uid 2 is the bad mail, claimed here by itself.
        EXPECT_NE(Call("VHMail/RewardMail", {{"mail_uid", 2}})["RCODE"], 0);
        // The entire account is compared, so the three mails must still be there too.
        EXPECT_EQ(server->Account(), before);
    }
}

// Each case puts one achievement row and one record into the account, claims it, and expects
// success exactly when the counted value is at least the target.
TEST_F(DevServerRewardTest, AChainIsClaimableExactlyWhenTheClientCountsItReached) {
    struct Case {
        const char* what;
        // The class decides where the progress is read from; the two targets narrow it down, and a
        // tilde stands where the class needs none.
        const char* targetClass;
        const char* target1;
        const char* target2;
        std::int64_t target;
        // Changes the account beyond the common setup; null keeps the fixture's values.
        std::function<void(Json& account)> arrange;
        bool taken;
    };
    // Key and value are captured by copy, because the returned function runs long after this call
    // has ended.
    const auto user = [](const char* key, std::int64_t value) {
        return [key, value](Json& account) { account["tbl_user"][key] = value; };
    };
    // Leaves COL_BASIC as the only collection record, so no other one can add to the count.
    const auto collected = [](const char* text) {
        return [text](Json& account) {
            account["tbl_user_collection_list"] = {{{"index_key", "COL_BASIC"}, {"collected", text}, {"reward_flag", 0}}};
        };
    };
    // Pairs of rows sit on either side of a limit: level 15 is reached and 16 is not. For a grade,
    // parts count and not pieces: 1/2/1/0/0/ holds four pieces in three parts, so 3 is reached and
    // 4 is not. In the last row the stored goal of 500 would pass 400, but the hero's level of 15
    // does not.
    const Case cases[] = {
        {"the hero's level (15)", "hero_level", "~", "~", 15, nullptr, true},
        {"a level above the hero's", "hero_level", "~", "~", 16, nullptr, false},
        {"play time", "playtime", "~", "~", 36000, nullptr, true},
        {"more play time", "playtime", "~", "~", 36001, nullptr, false},
        {"VIP rank 1 of 10 points", "vip", "~", "~", 1, nullptr, true},
        {"VIP rank 2 of 10 points", "vip", "~", "~", 2, nullptr, false},
        {"VIP rank 2 of 100 points", "vip", "~", "~", 2, user("vip_point", 100), true},
        {"tickets used", "use_ticket", "~", "~", 3,
         [](Json& account) { account["tbl_user_option"]["ticket_used_count"] = 3; }, true},
        {"a relic's level, by its base id", "relic", "LEVEL", "R_9901_003", 2, nullptr, true},
        {"a relic level above", "relic", "LEVEL", "R_9901", 3, nullptr, false},
        {"collected parts of a grade", "collection_equip", "Grade", "2", 3, collected("1/2/1/0/0/"), true},
        {"more parts than collected", "collection_equip", "Grade", "2", 4, collected("1/2/1/0/0/"), false},
        {"a set of four parts", "collection_equip", "Set", "COL_NONE/COL_BASIC", 1, collected("1/1/1/1/0/"), true},
        {"a set of three parts", "collection_equip", "Set", "COL_BASIC", 1, collected("1/1/1/0/0/"), false},
        {"companions of a grade", "collection_friend", "Grade", "3", 2,
         [](Json& account) {
             account["tbl_user_party_list"] = {{{"key_string", "F_003"}}, {{"key_string", "F_099"}}, {{"key_string", "F_003"}}};
         },
         true},
        {"the stored goal, for any other class", "kill_monster", "~", "~", 500, nullptr, true},
        {"the stored goal short of the target", "kill_monster", "~", "~", 501, nullptr, false},
        // The stored goal does not count for a class the client counts itself.
        {"the hero's level over a stored goal", "hero_level", "~", "~", 400, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Arranged values and claimed levels would otherwise carry over into the next case.
        Fresh();
        server->EditAccount([&](Json& account) {
            // The table is reduced to this single row, whose reward of 7 gold is what a successful
            // claim must add.
            account["$achievement"] = {{{"tab_type", 1},
                                        {"achievement_id", "CHAINX_0001"},
                                        {"activate_flag", 0},
                                        {"activate_id", "~"},
                                        {"target_class", c.targetClass},
                                        {"target_01", c.target1},
                                        {"target_02", c.target2},
                                        {"target_count", c.target},
                                        {"item_type", "gold"},
                                        {"item_count", 7}}};
            // The record stands at level 1, the first row, with a goal of 500; the kill_monster
            // rows test 500 and 501 against it.
            account["tbl_user_achievement_list"] = {{{"user_index", 1001},
                                                     {"achievement_id", "CHAINX_0001"},
                                                     {"achievement_level", 1},
                                                     {"achievement_status", 0},
                                                     {"achievement_goal", 500}}};
            // Runs last, so a case can override what was set above. An empty function has to be
            // skipped, as calling one throws.
            if (c.arrange) c.arrange(account);
        });
        const Json before = server->Account();
        const Json reply = Call("VHAchievement/RewardAchievement", {{"achievement_id", "CHAINX_0001"}});
        // Both sides are truth values, so a claim that should fail may do so with any code other
        // than 0.
        EXPECT_EQ(reply["RCODE"] == 0, c.taken) << testing_support::DumpJson(reply);
        const Json after = server->Account();
        if (c.taken) {
            EXPECT_EQ(after["tbl_user"]["user_gold"], before["tbl_user"]["user_gold"].get<std::int64_t>() + 7);
            // The record moves to level 2 even though the chain has just one row; that level
            // stands for a finished chain.
            EXPECT_EQ(after["tbl_user_achievement_list"][0]["achievement_level"], 2);
        } else {
            // A refusal may not touch the record, its status or the gold.
            EXPECT_EQ(after, before);
        }
    }
}

// First the claims that must be refused, all against one unchanged account, then a chain of two
// rows claimed to its end.
TEST_F(DevServerRewardTest, AChainStandsWhereTheClientWalksItAndNeedsNoRecord) {
    // Builds a row judged by the hero's level, with a fixed reward count of 2. The next id links
    // the rows of a chain, and a tilde ends it.
    const auto row = [](const char* id, int tab, int activate, const char* next, std::int64_t target, const char* item) {
        return Json{{"tab_type", tab},
                    {"achievement_id", id},
                    {"activate_flag", activate},
                    {"activate_id", next},
                    {"target_class", "hero_level"},
                    {"target_01", "~"},
                    {"target_02", "~"},
                    {"target_count", target},
                    {"item_type", item},
                    {"item_count", 2}};
    };
    server->EditAccount([&](Json& account) {
        // The hidden and the switched-off row ask for level 1 only, which level 15 fulfils, so
        // their refusal can come only from tab_type 0 and activate_flag 1.
        account["$achievement"] = {row("WALKXX_0001", 1, 0, "WALKXX_0002", 20, "gold"),
                                   row("WALKXX_0002", 1, 0, "~", 10, "gold"),
                                   row("FRESHX_0001", 1, 0, "FRESHX_0002", 10, "ADVM"),
                                   row("FRESHX_0002", 1, 0, "~", 15, "jewel:JW_A_01"),
                                   row("HIDDEN_0001", 0, 0, "~", 1, "gold"),
                                   row("OFFXXX_0001", 1, 1, "~", 1, "gold")};
        // At level 2 of a chain whose first row (20) the hero's level 15 has not reached: the
        // client stands at that first row, in progress, though the second row's 10 is reached.
        account["tbl_user_achievement_list"] = {{{"achievement_id", "WALKXX_0001"}, {"achievement_level", 2}}};
    });
    const Json before = server->Account();
    // WALKXX_0001 fails on its target of 20, WALKXX_0002 because the chain does not stand there,
    // and NOSUCH_0001 has no row at all.
    for (const char* refused : {"WALKXX_0001", "WALKXX_0002", "HIDDEN_0001", "OFFXXX_0001", "NOSUCH_0001"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(Call("VHAchievement/RewardAchievement", {{"achievement_id", refused}})["RCODE"], 0);
        EXPECT_EQ(server->Account(), before);
    }

    // A chain without a record stands at its first row; claiming makes its record.
    Json reply = Call("VHAchievement/RewardAchievement", {{"achievement_id", "FRESHX_0001"}});
    ASSERT_EQ(reply["RCODE"], 0) << testing_support::DumpJson(reply);
    EXPECT_EQ(reply["RDATA"]["goods_data"]["client_goods_data"]["add_goods"], Json::array({"ADVM:0:2"}));
    // The new record keeps the id of the chain's first row and moves its level to 2.
    EXPECT_EQ(reply["RDATA"]["tbl_user_achievement_list"][0]["achievement_id"], "FRESHX_0001");
    EXPECT_EQ(reply["RDATA"]["tbl_user_achievement_list"][0]["achievement_level"], 2);
    // The same id again: the level in the record picks the second row, whose target of 15 the hero
    // just meets, so the reward is now the jewel.
    reply = Call("VHAchievement/RewardAchievement", {{"achievement_id", "FRESHX_0001"}});
    ASSERT_EQ(reply["RCODE"], 0) << testing_support::DumpJson(reply);
    EXPECT_EQ(reply["RDATA"]["goods_data"]["client_goods_data"]["add_goods"], Json::array({"jewel:JW_A_01:2"}));
    EXPECT_EQ(JewelCount(server->Account(), "JW_A_01"), JewelCount(before, "JW_A_01") + 2);
    // The last row taken: nothing more to claim.
    const Json done = server->Account();
    // The level is past the second and last row, so the third claim finds no row to reward.
    EXPECT_NE(Call("VHAchievement/RewardAchievement", {{"achievement_id", "FRESHX_0001"}})["RCODE"], 0);
    EXPECT_EQ(server->Account(), done);
}

} // namespace

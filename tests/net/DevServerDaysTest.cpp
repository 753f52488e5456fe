// The local server's days on its own clock: a pass counts down to its end and its daily good
// comes back at 00:00 UTC; the PVP list refreshes, today's wins and their reward, the daily
// purchase limits and the guild attendance start over at the day boundary, once; the tower's
// free entries come back at their reset time. Also the clear count-up of the tower, the special
// count of a shop row without a limit, and the offline reward's boxes.
#include "DevServer.h"

#include "support/JsonText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Drives a server inside the test process through enciphered requests while the test sets the time
// it sees. Start ties the server's clock to the shared member now, Call sends a request and opens
// the reply, and the small helpers build on Call. Cases move now to the last second of a day and
// then to midnight itself, so both sides of the boundary are checked. Results are read from
// replies or from the stored account, which some cases also edit to plant a state.
constexpr std::int64_t kDaysDay = 86400;
// 37800 seconds into the day, which leaves 48600 until kDaysMidnight.
constexpr std::int64_t kDaysMorning = devserver::DevServer::kFixtureDay + 10 * 3600 + 1800; // 10:30 UTC
constexpr std::int64_t kDaysMidnight = devserver::DevServer::kFixtureDay + kDaysDay;

// Each test gets its own fixture, so time starts at kDaysMorning again. The server pointer is null
// until Start has run, so Start comes before any other helper.
class DevServerDaysTest : public testing::Test {
protected:
    void Start(bool veteran = true, bool champion = false) {
        devserver::Options options;
        options.veteran = veteran;
        options.champion = champion;
        server = std::make_unique<devserver::DevServer>(std::move(options));
        // The clock reads now at each call, so a plain assignment in a test moves the server's
        // time without a restart.
        server->SetClock([this] { return now.load(); });
        server->SetRotateSession(false);
        // The session is issued directly, so the cases need no login request first.
        server->IssueSession();
    }
    /// Sends a request with the given members after the common ones; the reply's envelope.
    Json Call(const std::string& path, const Json& members = Json::object()) {
        // The ordered JSON type keeps insertion order, so the common members stay in front. A
        // given member with the same key would replace the common value in its place.
        Json body = {{"version", "1"}, {"session_id", server->Session()}};
        for (const auto& [key, value] : members.items()) body[key] = value;
        const auto reply = server->Handle(path, server->Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(*server->Decipher(reply.body));
    }
    // Asks the server anew each time, so the pass is seen as of the current now; a null value
    // comes back when no pass has the id.
    Json Pass(const std::string& id) {
        const Json reply = Call("VHShop/GetMonthlyProductList");
        for (const auto& pass : reply["RDATA"]["tbl_user_monthly_product_list"])
            if (pass.value("product_id", "") == id) return pass;
        return Json();
    }
    // Not a mere query: a successful call takes the day's good, so a second call on the same day
    // gives false.
    bool Claim(const std::string& id) {
        return Call("VHShop/RewardMonthlyProduct", {{"product_id", id}})["RCODE"] == 0;
    }
    Json Tower() { return Call("VHChallengeTower/GetUserChallengeTower", {{"page_number", 1}})["RDATA"]["tbl_user_challenge_tower"]; }

    // Declared before the server and therefore destroyed after it, so the clock function never
    // outlives the value it reads.
    std::atomic<std::int64_t> now{kDaysMorning};
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(DevServerDaysTest, APassCountsDownItsDaysTakesItsGoodOnceADayAndEnds) {
    Start();
    // The free-entry pass the accounts ship with: its time left is the way to its end date.
    const Json ticket = Pass("freeticket_month");
    EXPECT_EQ(ticket["expire_second"], ticket["expire_date"].get<std::int64_t>() - now);

    ASSERT_EQ(Call("VHShop/BuyShopItem", {{"new_shop_index", 1006}, {"buy_count", 1}})["RCODE"], 0);
    constexpr std::int64_t kPeriod = 30 * kDaysDay;
    EXPECT_EQ(Pass("item_oracle_month")["expire_second"], kPeriod);
    EXPECT_TRUE(Claim("item_oracle_month"));
    now = kDaysMidnight - 1;
    EXPECT_FALSE(Claim("item_oracle_month")) << "once a day";
    EXPECT_EQ(Pass("item_oracle_month")["reward_flag"], 1);

    now = kDaysMidnight;
    const Json nextDay = Pass("item_oracle_month");
    EXPECT_EQ(nextDay["reward_flag"], 0);
    // The count follows the clock, not whole days: 2592000 - 48600 = 2543400 seconds are left at
    // the first midnight.
    EXPECT_EQ(nextDay["expire_second"], kPeriod - (kDaysMidnight - kDaysMorning));
    EXPECT_EQ(nextDay["remain_reward_second"], kDaysDay) << "the next good at the next midnight";
    EXPECT_TRUE(Claim("item_oracle_month"));

    // Exactly the end second counts as ended already, and the time left is then reported as -1
    // instead of 0.
    now = kDaysMorning + kPeriod;
    EXPECT_EQ(Pass("item_oracle_month")["expire_second"], -1) << "ended";
    EXPECT_FALSE(Claim("item_oracle_month"));
    EXPECT_EQ(Call("VHShop/BuyShopItem", {{"new_shop_index", 1006}, {"buy_count", 1}})["RCODE"], 0)
        << "an ended pass is bought again";
}

TEST_F(DevServerDaysTest, TheDayBoundaryStartsTheDaysCountersOverOnce) {
    Start();
    Call("VHPvp/GetPvpData"); // the PVP standing the social world brings
    ASSERT_EQ(Call("VHPvp/RefreshList")["RCODE"], 0);
    // Wins and the reward flag are planted by hand; the refresh count of 1 comes from the real
    // request above.
    server->EditAccount([](Json& account) {
        account["pvp_standing"]["today_win_count"] = 5;
        account["pvp_standing"]["today_reward_flag"] = 1;
    });
    ASSERT_EQ(Call("VHShop/BuyShopItem", {{"new_shop_index", 101}, {"buy_count", 1}})["RCODE"], 0);
    const auto counters = [&] {
        const Json account = server->Account();
        const Json& standing = account["pvp_standing"];
        // -1 marks a limit row that was not found, so a missing row cannot pass for a count of
        // zero.
        int daily = -1, weekly = -1;
        for (const auto& limit : account["tbl_server_shop_limit_list"]) {
            if (limit["newshop_index"] == 101) daily = limit["user_buy_count"];
            if (limit["newshop_index"] == 102) weekly = limit["user_buy_count"];
        }
        return std::vector<int>{standing["refresh_count"], standing["today_win_count"], standing["today_reward_flag"],
                                daily, weekly};
    };
    server->EditAccount([](Json& account) {
        for (auto& limit : account["tbl_server_shop_limit_list"])
            if (limit["newshop_index"] == 102) limit["user_buy_count"] = 1;
    });
    now = kDaysMidnight - 1;
    // counters() only reads the stored account, so a request has to follow every move of the clock
    // before the result is compared.
    Call("VHPvp/GetPvpData");
    EXPECT_EQ(counters(), (std::vector<int>{1, 5, 1, 2, 1})) << "the same day";

    // 2026-12-30 is a Wednesday: the daily limit starts over, the weekly one not yet.
    now = kDaysMidnight;
    Call("VHPvp/GetPvpData");
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0, 1}));
    // Refreshing again puts the count back to 1; a second reset on the same day would show as 0 in
    // the next comparison.
    ASSERT_EQ(Call("VHPvp/RefreshList")["RCODE"], 0);
    now = kDaysMidnight + 3600;
    Call("VHPvp/GetPvpData");
    EXPECT_EQ(counters(), (std::vector<int>{1, 0, 0, 0, 1})) << "once a day";

    // Several midnights pass without a request here, and the first request afterwards still brings
    // all counters to zero.
    now = devserver::DevServer::kFixtureDay + 6 * kDaysDay; // Monday 2027-01-04
    Call("VHPvp/GetPvpData");
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 0, 0})) << "a new week";
}

TEST_F(DevServerDaysTest, TheTowersFreeEntriesComeBackAtTheirResetTime) {
    Start();
    EXPECT_EQ(Tower()["free_enter_reset_datetime"], kDaysMidnight) << "a record without a reset time is given one";
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Call("VHChallengeTower/EnterChallengeTower", {{"challenge_tower_id", "ZT_001"}, {"free_enter", "1"}})["RCODE"], 0);
    // The three entries above used up the day's free ones, so the fourth is refused.
    EXPECT_NE(Call("VHChallengeTower/EnterChallengeTower", {{"challenge_tower_id", "ZT_001"}, {"free_enter", "1"}})["RCODE"], 0);
    now = kDaysMidnight - 1;
    EXPECT_EQ(Tower()["free_enter_remain_count"], 0);
    now = kDaysMidnight;
    const Json tower = Tower();
    EXPECT_EQ(tower["free_enter_remain_count"], 3) << "global row 120";
    // The reset time moves on by one day together with the refill, to the midnight after the one
    // just reached.
    EXPECT_EQ(tower["free_enter_reset_datetime"], kDaysMidnight + kDaysDay);
}

TEST_F(DevServerDaysTest, AttendanceClaimedOnceADayEvenAcrossLeavingAndJoiningAgain) {
    Start(false);
    // Gives the is_attend value of the first member row in the reply: 1 while the day's reward can
    // still be taken, 0 once it was taken, -1 if the field is absent.
    const auto join = [&] {
        const Json reply = Call("VHGuild/RequestJoinGuild", {{"guild_uid", "12"}});
        EXPECT_EQ(reply["RCODE"], 0) << reply.dump();
        return reply["RDATA"]["tbl_global_guild_member_list"][0].value("is_attend", -1);
    };
    EXPECT_EQ(join(), 1);
    ASSERT_EQ(Call("VHGuild/GuildAttendReward")["RCODE"], 0);
    ASSERT_EQ(Call("VHGuild/GuildLeft")["RCODE"], 0);
    EXPECT_EQ(join(), 0) << "the day's reward was taken";
    EXPECT_NE(Call("VHGuild/GuildAttendReward")["RCODE"], 0);
    // The account is still in the guild from the second join, so the new day's claim needs no
    // further join.
    now = kDaysMidnight;
    EXPECT_EQ(Call("VHGuild/GuildAttendReward")["RCODE"], 0) << "a new day";
    ASSERT_EQ(Call("VHGuild/GuildLeft")["RCODE"], 0);
    EXPECT_EQ(join(), 0);
}

TEST_F(DevServerDaysTest, ATowerClearCountsUpItsFloorAndKeepsEveryOtherPiece) {
    Start(true, true);
    // Enters the floor and then reports it cleared, in that order, and returns the record of
    // clears: pieces of the form floor=count, each closed by a slash.
    const auto clear = [&](const std::string& floor) {
        const Json enter = Call("VHChallengeTower/EnterChallengeTower", {{"challenge_tower_id", floor}, {"free_enter", "1"}});
        EXPECT_EQ(enter["RCODE"], 0) << enter.dump();
        const Json done = Call("VHChallengeTower/ClearChallengeTower",
                               {{"challenge_tower_id", floor}, {"add_gold", 0}, {"add_exp", 0}, {"is_clear", 1}});
        EXPECT_EQ(done["RCODE"], 0) << done.dump();
        return done["RDATA"]["tbl_user_challenge_tower"].value("clear_challenge_tower_id", "");
    };
    EXPECT_EQ(clear("ZT_004"), "ZT_001=3/ZT_002=2/ZT_003=2/ZT_004=2/");
    // A piece outside the grammar (an older record) stays where it is.
    server->EditAccount([](Json& account) { account["tbl_user_challenge_tower"]["clear_challenge_tower_id"] = "ZT_004/ZT_001=1/"; });
    // Only the piece of the cleared floor changes, ZT_001=1 to ZT_001=2; the bare ZT_004 has no
    // count and is neither dropped nor given one.
    EXPECT_EQ(clear("ZT_001"), "ZT_004/ZT_001=2/");
}

TEST_F(DevServerDaysTest, ARowWithASpecialCountCountsItsPurchasesWithoutALimit) {
    Start();
    for (int bought = 1; bought <= 2; ++bought) {
        const Json reply = Call("VHShop/BuyShopItem", {{"new_shop_index", 301}, {"buy_count", 1}});
        ASSERT_EQ(reply["RCODE"], 0) << reply.dump();
        const Json& limits = reply["RDATA"]["tbl_server_shop_limit_list"];
        // The reply lists just the row that was bought, and its count follows the loop: 1 after
        // the first purchase, 2 after the second.
        ASSERT_EQ(limits.size(), 1u);
        EXPECT_EQ(limits[0]["newshop_index"], 301);
        EXPECT_EQ(limits[0]["user_buy_count"], bought);
    }
}

TEST_F(DevServerDaysTest, TheOfflineRewardGrantsItsBoxesOnce) {
    Start(false);
    const auto boxes = [&] {
        std::vector<std::string> ids;
        const Json account = server->Account();
        for (const auto& box : account["tbl_user_box_list"]) ids.push_back(box.value("reward_id", ""));
        return ids;
    };
    // The account may hold boxes already, so the grant is measured against this number and not
    // against zero.
    const std::size_t held = boxes().size();
    const Json first = Call("VHAccount/OfflineReward", {{"client_offline_sec", 0}})["RDATA"];
    std::vector<std::string> granted;
    for (const auto& box : first["goods_data"]["tbl_user_box_list"]) granted.push_back(box.value("reward_id", ""));
    // The comparison is by position, so the order in which the boxes are granted counts too.
    EXPECT_EQ(granted, (std::vector<std::string>{"ERand:3:2", "ERand:2:1", "JWRand:2"}));
    EXPECT_EQ(first["offline_data"]["reward_count"], 3);
    EXPECT_EQ(boxes().size(), held + 3);
    const Json again = Call("VHAccount/OfflineReward", {{"client_offline_sec", 0}})["RDATA"];
    // On the second call the list's key is absent altogether, not present with an empty list.
    EXPECT_FALSE(again["goods_data"].contains("tbl_user_box_list")) << "granted once";
    EXPECT_EQ(boxes().size(), held + 3);
}

} // namespace

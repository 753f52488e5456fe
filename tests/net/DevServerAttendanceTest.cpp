// The local server's calendar at a login: a login on a later day than the account's last
// attendance brings the next day of its group, once a day; an account that never attended
// keeps its day; the shipped bonus events recur weekly, so they still run after their end; last
// season's dungeon ranking result is the account's once, across logins; the day's free dungeon
// entries come back once the account's reset time has passed, at a login or a lobby refresh.
#include "DevServer.h"

#include "support/JsonText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kDecember29 = 1798540200; // 2026-12-29 10:30:00 UTC
constexpr std::int64_t kDay = 86400;

class DevServerAttendanceTest : public testing::Test {
protected:
    void Start(bool champion) {
        devserver::Options options;
        options.veteran = champion;
        options.champion = champion;
        server = std::make_unique<devserver::DevServer>(std::move(options));
        server->SetClock([this] { return now.load(); });
    }
    /// Logs in and gives the account's attendance fields afterwards.
    Json Login() {
        const Json body = testing_support::ParseOrderedJson(
            R"({"login_type":"a","os_version":"b","os_type":"c","platform":"d","login_id":"e","device_id":"f","country":"KR","version":"1","fcm_token":"t"})");
        const auto reply = server->Handle("VHAccount/Login", server->Encipher(testing_support::DumpJson(body)));
        EXPECT_EQ(testing_support::ParseOrderedJson(*server->Decipher(reply.body))["RCODE"], 0);
        return server->Account()["tbl_user_option"];
    }
    static std::vector<int> Days(const Json& option) {
        return {option.value("attend_day", 0), option.value("attend_reward", 0), option.value("attend_accumulate", 0)};
    }

    std::atomic<std::int64_t> now{kDecember29};
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(DevServerAttendanceTest, ALaterDayBringsTheNextDayOnceAndTheLastDayOfTheGroupWraps) {
    Start(true);
    Json option = Login();
    EXPECT_EQ(Days(option), (std::vector<int>{2, 1, 7}));
    EXPECT_EQ(option["attend_datetime"], "2026-12-29 10:30:00");
    server->EditAccount([](Json& account) { account["tbl_user_option"]["attend_reward"] = 0; }); // taken
    now += 3600;
    EXPECT_EQ(Days(Login()), (std::vector<int>{2, 0, 7})) << "a second login the same day brings no day";
    now += kDay;
    EXPECT_EQ(Days(Login()), (std::vector<int>{3, 1, 8}));
    // Group 1 has 28 days: its last is followed by its first.
    server->EditAccount([](Json& account) { account["tbl_user_option"]["attend_day"] = 28; });
    now += kDay;
    EXPECT_EQ(Days(Login()), (std::vector<int>{1, 1, 9}));
}

TEST_F(DevServerAttendanceTest, AnAccountThatNeverAttendedKeepsItsDay) {
    Start(false);
    const Json before = server->Account()["tbl_user_option"];
    EXPECT_EQ(Days(Login()), Days(before));
}

TEST_F(DevServerAttendanceTest, TheShippedBonusEventsRunOnInWeeklyRoundsAfterTheirEnd) {
    Start(true);
    constexpr std::int64_t kEnd = 1798761600; // the fixtures' end: 2027-01-01 00:00:00 UTC
    constexpr std::int64_t kWeek = 7 * kDay;
    const auto ends = [&] {
        std::vector<std::int64_t> out;
        const Json account = server->Account();
        for (const auto& e : account["tbl_server_event_add_goods_list"]) out.push_back(e["end_datetime"]);
        return out;
    };
    ASSERT_EQ(ends().size(), 2u) << "the champion's gold and experience bonus";
    struct Case {
        std::int64_t at, end;
    };
    for (const Case& c : {Case{kDecember29, kEnd}, Case{kEnd - 1, kEnd}, Case{kEnd, kEnd + kWeek},
                          Case{kEnd + 2 * kDay, kEnd + kWeek}, Case{kEnd + 3 * kWeek + 5, kEnd + 4 * kWeek}}) {
        now = c.at;
        Login();
        EXPECT_EQ(ends(), (std::vector<std::int64_t>{c.end, c.end})) << c.at;
    }
}

TEST_F(DevServerAttendanceTest, LastSeasonsDungeonRankingResultIsTheAccountsOnceAcrossLogins) {
    Start(false);
    const auto call = [&](const char* path) {
        const Json body = {{"version", "1"}, {"session_id", server->Session()}};
        const auto reply = server->Handle(path, server->Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(*server->Decipher(reply.body))["RDATA"];
    };
    Login();
    EXPECT_EQ(call("VHAccount/InitLobbyData")["total_reward_flag"], 0) << "waiting";
    const Json paid = call("VHAccount/TotalRankingReward");
    ASSERT_EQ(paid["tbl_dungeon_ranking"].size(), 1u);
    EXPECT_EQ(paid["tbl_dungeon_ranking"][0]["reward_flag"], 1) << "taken with this reply";
    EXPECT_TRUE(call("VHAccount/TotalRankingReward")["tbl_dungeon_ranking"].empty());
    Login();
    EXPECT_EQ(call("VHAccount/InitLobbyData")["total_reward_flag"], 1);
}

TEST_F(DevServerAttendanceTest, TheDaysFreeDungeonEntriesComeBackOncePastTheResetTime) {
    constexpr std::int64_t kDecember30 = 1798588800; // 2026-12-30 00:00:00 UTC
    const auto refresh = [&] {
        const Json body = {{"version", "1"}, {"session_id", server->Session()}};
        const auto reply = server->Handle("VHAccount/RefreshLobby", server->Encipher(testing_support::DumpJson(body)));
        return testing_support::ParseOrderedJson(*server->Decipher(reply.body))["RDATA"];
    };
    struct Day {
        int free, paid;
        std::int64_t reset;
        bool operator==(const Day&) const = default;
    };
    const auto day = [&] {
        const Json account = server->Account();
        return Day{account["tbl_user"]["free_dungeon_count"], account["tbl_user_dungeon_list"][0]["daily_enter_count"],
                   account["tbl_user"]["next_reset_dungeon_time"]};
    };
    const auto spend = [&] {
        server->EditAccount([](Json& account) {
            account["tbl_user"]["free_dungeon_count"] = 0;
            account["tbl_user_dungeon_list"][0]["daily_enter_count"] = 4;
        });
    };
    // The champion spent its entries on an earlier day: the login gives them back, three a day
    // and the two its free-entry pass adds while it runs.
    Start(true);
    ASSERT_EQ(day(), (Day{0, 2, 1767312000}));
    Login();
    EXPECT_TRUE(day() == (Day{5, 0, kDecember30})) << "the next reset is the coming midnight";
    spend();
    now = kDecember30 - 1;
    Login();
    EXPECT_TRUE(day() == (Day{0, 4, kDecember30})) << "the same day keeps what was spent";
    // The entry screen asks for the lobby refresh once the reset time has passed; its reply
    // carries the new day.
    now = kDecember30;
    const Json reply = refresh();
    EXPECT_TRUE(day() == (Day{5, 0, kDecember30 + kDay}));
    EXPECT_EQ(reply["tbl_user"]["free_dungeon_count"], 5);
    EXPECT_EQ(reply["tbl_user"]["next_reset_dungeon_time"], kDecember30 + kDay);

    // The new account's reset lies ahead: nothing changes.
    Start(false);
    const Json before = server->Account()["tbl_user"];
    Login();
    EXPECT_EQ(server->Account()["tbl_user"]["next_reset_dungeon_time"], before["next_reset_dungeon_time"]);
    EXPECT_EQ(server->Account()["tbl_user"]["free_dungeon_count"], before["free_dungeon_count"]);
}

} // namespace

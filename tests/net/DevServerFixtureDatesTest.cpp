// The local server's fixtures on a later day: their dates were written for 2026-12-29, and the
// server moves each date it serves by the whole days from then to its clock's day, so the
// veteran's mails, the dungeon reset and the stamps keep their distance to now; far-future
// sentinels, durations and fields that are no dates stay as written.
#include "DevServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <string>

namespace fixture_dates_test {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kFixtureDay = 1798502400; // 2026-12-29 00:00:00 UTC

std::int64_t Epoch(const std::string& text) {
    std::tm tm{};
    strptime(text.c_str(), text.size() == 10 ? "%Y-%m-%d" : "%Y-%m-%d %H:%M:%S", &tm);
    return timegm(&tm);
}

/// The served dates of an account, as seconds.
struct Dates {
    std::int64_t mailExpiry, guildJoin, dungeonReset, messageStamp, rankingStamp, passExpiry;
};

Dates ServedOn(std::int64_t now, bool veteran) {
    devserver::Options options;
    options.veteran = veteran;
    devserver::DevServer server(std::move(options));
    server.SetClock([now] { return now; });
    server.EditAccount([](Json&) {}); // merges the social fixture in, as the first request does
    const Json account = server.Account();
    Dates d{};
    d.mailExpiry = Epoch(account["tbl_user_mail_list"][0]["mail_expired_datetime"]);
    if (veteran) {
        for (const auto& mail : account["tbl_user_mail_list"])
            EXPECT_EQ(Epoch(mail["mail_expired_datetime"]), d.mailExpiry) << "the veteran's mails move alike";
    }
    d.dungeonReset = account["tbl_user"]["next_reset_dungeon_time"];
    d.messageStamp = Epoch(account["tbl_server_message"][0]["regdate"]);
    d.rankingStamp = Epoch(account["tbl_dungeon_ranking"][0]["reg_datetime"]);
    d.passExpiry = account["tbl_user_monthly_product_list"][0]["expire_date"];
    d.guildJoin = Epoch(server.GuildWorld()["members"][0]["regdate"]);
    EXPECT_EQ(account["tbl_user"]["user_gold"], 9000000000) << "no date: stays";
    EXPECT_EQ(account["tbl_user"]["play_time"], 36000) << "a duration: stays";
    return d;
}

TEST(DevServerFixtureDatesTest, EachServedDateKeepsItsDistanceToNowAtDayGranularity) {
    constexpr std::int64_t kMorning = 10 * 3600 + 1800;
    const Dates fixture = ServedOn(kFixtureDay + kMorning, true);
    // As written: the fixture day moves nothing.
    EXPECT_EQ(fixture.mailExpiry, Epoch("2026-12-31 23:00:00"));
    EXPECT_EQ(fixture.dungeonReset, 1798761600);
    EXPECT_EQ(fixture.messageStamp, Epoch("2026-12-28 21:00:00"));
    EXPECT_EQ(fixture.rankingStamp, Epoch("2026-12-20 10:00:00"));
    EXPECT_EQ(fixture.passExpiry, 1799884800); // 2027-01-14 00:00:00 UTC
    EXPECT_EQ(fixture.guildJoin, Epoch("2026-01-01 09:00:00"));
    struct Case {
        std::int64_t at, days;
    };
    for (const Case& c : {Case{kFixtureDay + kDay - 1, 0}, Case{kFixtureDay + 3 * kDay + kMorning, 3},
                          Case{kFixtureDay + 40 * kDay + 1, 40}, Case{kFixtureDay - 1, -1}}) {
        const Dates d = ServedOn(c.at, true);
        const std::int64_t shift = c.days * kDay;
        EXPECT_EQ(d.mailExpiry, fixture.mailExpiry + shift) << c.at;
        EXPECT_GT(d.mailExpiry, c.at) << "the veteran's mails are still unexpired";
        EXPECT_EQ(d.dungeonReset, fixture.dungeonReset + shift) << c.at;
        EXPECT_GT(d.dungeonReset, c.at) << "the dungeon reset still lies ahead";
        EXPECT_EQ(d.messageStamp, fixture.messageStamp + shift) << c.at;
        EXPECT_EQ(d.rankingStamp, fixture.rankingStamp + shift) << c.at;
        EXPECT_EQ(d.passExpiry, fixture.passExpiry + shift) << c.at;
        EXPECT_EQ(d.guildJoin, fixture.guildJoin + shift) << c.at;
    }
    // The new player's mails come from the social fixture, merged in at the first request.
    EXPECT_EQ(ServedOn(kFixtureDay + kMorning, false).mailExpiry, Epoch("2026-12-30 18:30:00"));
    EXPECT_EQ(ServedOn(kFixtureDay + 40 * kDay + kMorning, false).mailExpiry, Epoch("2026-12-30 18:30:00") + 40 * kDay);
}

TEST(DevServerFixtureDatesTest, OnlyPlausibleDatesUnderDateNamesMove) {
    struct Case {
        const char* key;
        Json written, moved;
    };
    const Case cases[] = {
        {"end_datetime", 1798761600, 1798761600 + 3 * kDay},
        {"regdate", "2026-01-01 09:00:00", "2026-01-04 09:00:00"},
        {"reg_datetime", "2026-12-31", "2027-01-03"},
        {"season_end_timestamp", 9000000000, 9000000000},  // "never"
        {"end_datetime", "2099-12-31 23:59:59", "2099-12-31 23:59:59"},
        {"start_datetime", 100, 100},                       // a countdown, no date
        {"season_end_timestamp", 0, 0},
        {"play_time", 108000, 108000},                      // a duration
        {"close_time", "23:59", "23:59"},                   // a time of day
        {"attend_datetime", "", ""},
        {"mail_expired_datetime", "-1", "-1"},              // never expires
        {"mail_uid", 1798761600, 1798761600},               // no date by name
        {"pvp_season_end", 1735689600, 1735689600 + 3 * kDay},
    };
    for (const Case& c : cases) {
        Json fixture = {{"rows", Json::array({{{c.key, c.written}}})}};
        devserver::DevServer::ShiftFixtureDates(fixture, 3);
        EXPECT_EQ(fixture["rows"][0][c.key], c.moved) << c.key << " " << c.written;
    }
}

} // namespace fixture_dates_test

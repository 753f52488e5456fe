// The server clock against the engine's real-time counter: the device clock never
// moves it, a suspension does; date texts, remaining times and hot-time events.
#include "state/MgrTime.h"

#include "data/GameData.h"
#include "state/GX.h"
#include "support/EngineTest.h"
#include <nlohmann/json.hpp>

namespace {

class MgrTimeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        clock.deviceLocalSeconds = [this] { return device; };
        clock.SetServerTime(kServer);
    }
    static constexpr std::int64_t kServer = 1'700'000'000;
    std::int64_t device = kServer + 9 * 3600; // a device nine hours ahead (its time zone)
    MgrTime& clock = MgrTime::Instance();
};

TEST_F(MgrTimeTest, IsThePersistentManagerOfTheEngine) {
    EXPECT_EQ(&clock, &engine.Persistent<MgrTime>());
    EXPECT_EQ(clock.Owner().Name(), "MgrTime");
    clock.Init();
    clock.Init();
    EXPECT_TRUE(clock._isInit);
}

TEST_F(MgrTimeTest, CountsRealSecondsIncludingASuspensionNotTheDeviceClock) {
    engine.LongFrame(2.75f);
    EXPECT_EQ(clock.GetCurrentTime(), kServer + 2); // whole seconds, cut
    device += 86400;                                // the player sets the device clock a day ahead
    EXPECT_EQ(clock.GetCurrentTime(), kServer + 2);
    engine.Suspend(3600);
    EXPECT_EQ(clock.GetCurrentTime(), kServer + 3602);
}

TEST_F(MgrTimeTest, ServerDateTextsLandOnTheServerScaleWhateverTheDeviceClock) {
    // 2023-11-14 22:13:20 is kServer; the device's nine hours sit in the gap.
    EXPECT_EQ(clock.serverTimeGap, 9 * 3600);
    EXPECT_EQ(clock.GetDateToTime("2023-11-15 07:13:20"), kServer);
    EXPECT_EQ(clock.GetDateToTime("2023/11/15 07:13:30.250"), kServer + 10);
    device += 86400; // set ahead before the login: the error is in the gap
    clock.SetServerTime(kServer);
    EXPECT_EQ(clock.GetDateToTime("2023-11-16 07:13:20"), kServer);
    EXPECT_EQ(clock.GetDateToTime("1970, 1, 2"), 86400 - clock.serverTimeGap);
    EXPECT_EQ(clock.GetDateToTime("not a date"), 0);
    EXPECT_EQ(clock.GetDateToTime("2023-13-01"), 0);
    EXPECT_EQ(clock.GetDateToTime(""), 0);
}

TEST_F(MgrTimeTest, CountdownTexts) {
    GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
    const std::int64_t t = 90061; // one day, one hour, one minute, one second
    EXPECT_EQ(MgrTime::GetUIRemainTime_hour_minute(t), "25:01:01");
    EXPECT_EQ(MgrTime::GetUIRemainTime_hour_minute(59), "00:00:59");
    EXPECT_EQ(MgrTime::GetUIRemainTime_day_hour_minute_sec_global(t), "1일 1시간 1분 1초");
    EXPECT_EQ(MgrTime::GetUIRemainTime_Day(t), "1");
    EXPECT_EQ(MgrTime::GetUIRemainTime_Hour(t), "25");
    EXPECT_EQ(MgrTime::GetUIRemainTime_Minute(t), "1");
    EXPECT_EQ(MgrTime::GetUIRemainTime_Second(t), "1");
}

TEST_F(MgrTimeTest, HotTimeEventsEndAtTheirSecondAndAreReplacedWhole) {
    const std::vector<T_WEB_SERVER_ADD_GOODS_EVENT> events{
        {1, kServer + 100, "gold", 50},
        {2, kServer, "user_exp", 30},             // ends now
        {3, kServer - 10, "reduce_setmagic", 20}, // ended
        {4, kServer + 500, "gold", 70},           // a later row of a type wins
    };
    clock.SetEndTime_hot_time_event(&events);
    EXPECT_EQ(clock.GetRemainSeconds_hot_time_event("gold"), 500);
    EXPECT_TRUE(clock.IsActivated_hot_time_event("gold"));
    EXPECT_EQ(clock.GetAddRate_hot_time_event("gold"), 70);
    EXPECT_EQ(clock.GetRemainSeconds_hot_time_event("user_exp"), 0);
    EXPECT_FALSE(clock.IsActivated_hot_time_event("user_exp"));
    EXPECT_EQ(clock.GetRemainSeconds_hot_time_event("reduce_setmagic"), 0);
    EXPECT_EQ(clock.GetAddRate_hot_time_event("reduce_setmagic"), 20); // the rate ignores the end
    EXPECT_EQ(clock.GetAddRate_hot_time_event("oracle"), 0);
    EXPECT_FALSE(clock.IsActivated_hot_time_event("oracle"));

    clock.SetEndTime_hot_time_event(nullptr);
    EXPECT_TRUE(clock.hotTimeEvents.empty());
    EXPECT_EQ(clock.GetAddRate_hot_time_event("gold"), 0);
}

TEST_F(MgrTimeTest, GuildShopRefreshIsDueAtItsTime) {
    GX::pd->guild_shop_datetime = kServer + 5;
    EXPECT_EQ(clock.GetRemainSeconds_refresh_guild_shop(), 5);
    EXPECT_FALSE(clock.IsAvailableRefreshGuildShop());
    engine.LongFrame(5.0f);
    EXPECT_EQ(clock.GetRemainSeconds_refresh_guild_shop(), 0);
    EXPECT_TRUE(clock.IsAvailableRefreshGuildShop());
}

} // namespace

// Monthly passes on the server clock, goblin hunts, the buff-time and potion-time
// texts, the advert game-speed boost and the play counters.

#include "StateFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class TimersTest : public StateTest {
protected:
    // Expiry times in these tests are offsets from this value. A pass set to kNow + 100 is
    // expected to have 100 seconds left, which holds only while the fixture's server clock starts
    // here.
    static constexpr std::int64_t kNow = 1'000'000;
    static void SetPass(const std::string& id, std::int64_t expire) {
        pd().SetDicMonth(id, 1, false, expire);
    }
};

// Both passes expire at the same moment, so the two getters can be compared once that moment has
// gone by.
TEST_F(TimersTest, PassesCountDownOnTheServerClock) {
    EXPECT_EQ(pd().GetRemainSeconds_goblin_hunter_month(), 0) << "before the pass list";
    SetPass("item_goblin_month", kNow + 100);
    SetPass("item_gamespeed_month", kNow + 100);
    EXPECT_EQ(pd().GetRemainSeconds_goblin_hunter_month(), 100);
    EXPECT_TRUE(pd().IsActivated_goblin_hunter_month());

    // Of the 105.9 seconds, 105 count, which puts the clock 5 seconds past the expiry. The goblin
    // getter stops at 0, while the game-speed getter goes on to -5, so a caller of the latter must
    // expect negative values.
    AdvanceReal(105.9); // whole seconds only
    EXPECT_EQ(pd().GetRemainSeconds_goblin_hunter_month(), 0);
    EXPECT_FALSE(pd().IsActivated_goblin_hunter_month());
    EXPECT_EQ(pd().GetRemainSeconds_gamespeed_month(), -5);
    EXPECT_FALSE(pd().IsActivated_gamespeed_month());

    // Keeps the entry itself, not its fields: if the second SetDicMonth put a new object in the
    // map, the comparison would fail and held would still show the old days.
    const auto held = pd().dicMonth.at("item_goblin_month");
    pd().SetDicMonth("item_goblin_month", 9, true, 7);
    EXPECT_EQ(pd().dicMonth.at("item_goblin_month"), held) << "an existing pass is updated in place";
    EXPECT_EQ(held->nRemainDays, 9);
}

TEST_F(TimersTest, GoblinHuntsFromAdvertsAndTheRelic) {
    // The advert hunts are kept as a float in slot 0 and counted in whole units, so 1.9 gives 1.
    pd().potionTime[0] = 1.9f;
    EXPECT_EQ(pd().GetCount_goblin_hunter_ads_month(), 1);
    // The total adds the sources: 2 from adverts and 3 from the relic make 5, with no pass set.
    pd().potionTime[0] = 2.0f;
    pd().remainCountRelic09 = 3;
    EXPECT_EQ(pd().GetCount_goblin_hunter_total(), 5);
    EXPECT_TRUE(pd().IsGoblinHunterOn());
    // Two submits bring the advert count from 2 to 0. The relic count is then cleared by hand,
    // leaving no source of hunts.
    pd().Submit_goblin_hunter();
    pd().Submit_goblin_hunter();
    EXPECT_EQ(pd().GetCount_goblin_hunter_ads_month(), 0);
    pd().remainCountRelic09 = 0;
    EXPECT_FALSE(pd().IsGoblinHunterOn());
    // With both counts at 0, a running pass is enough to switch the hunter on.
    SetPass("item_goblin_month", kNow + 10);
    EXPECT_TRUE(pd().IsGoblinHunterOn());
}

TEST_F(TimersTest, BuffTimeTextRoundTrips) {
    // Builds the expected text "1=0/2=0/" and so on up to 14: ascending indexes, zeros written
    // out, and a "/" after the last entry too.
    std::string allZero;
    for (int i = 1; i <= 14; ++i)
        allZero += std::to_string(i) + "=0/";
    EXPECT_EQ(pd().GetBuffTimeServer(), allZero);

    pd().mysterybox_bufftime[3] = 120;
    pd().mysterybox_bufftime[14] = 5;
    pd().mysterybox_bufftime[0] = 77; // index 0 is never written
    const std::string text = pd().GetBuffTimeServer();
    EXPECT_NE(text.find("3=120/"), std::string::npos);
    EXPECT_EQ(text.find("0=77"), std::string::npos);

    // Cleared first, so the values checked next can only have come from the text.
    pd().mysterybox_bufftime.fill(0);
    pd().LoadBuffTimeServer(text);
    EXPECT_EQ(pd().mysterybox_bufftime[3], 120);
    EXPECT_EQ(pd().mysterybox_bufftime[14], 5);
    EXPECT_EQ(pd().GetBuffTimeServer(), text);
}

TEST_F(TimersTest, BuffTimeReaderIgnoresWhatDoesNotFitTheArray) {
    struct Case {
        const char* text;
        std::size_t index;
        std::int32_t expected;
    };
    // Each row checks one slot after a load into a zeroed array; an expected 0 means that no piece
    // of the text reached that slot.
    const Case cases[] = {
        {"2=30", 2, 30},            // no final "/": the last entry is kept
        {"2=30//4=40/", 4, 40},     // empty pieces are skipped
        {"15=9/-1=9/99=9/", 14, 0}, // indexes outside the array are ignored
        {"x=9/3=y/3=/=4/", 3, 0},   // pieces that do not parse are ignored
        {"3=1=2/", 3, 0},
    };
    for (const Case& c : cases) {
        // The reader leaves unmentioned slots alone, so without this the 30 from the first row
        // would still be in slot 2 for the later ones.
        pd().mysterybox_bufftime.fill(0);
        pd().LoadBuffTimeServer(c.text);
        EXPECT_EQ(pd().mysterybox_bufftime[c.index], c.expected) << c.text;
    }
    pd().mysterybox_bufftime.fill(0);
    pd().mysterybox_bufftime[6] = 11;
    pd().LoadBuffTimeServer("1=3/");
    EXPECT_EQ(pd().mysterybox_bufftime[6], 11) << "entries not mentioned keep their values";
}

TEST_F(TimersTest, PotionTimeTextHasNoFinalSeparator) {
    // Fractions are cut toward zero, not rounded: 2.9 is written as 2 and -1.5 as -1.
    pd().potionTime = {2.9f, -1.5f, 40.0f};
    EXPECT_EQ(pd().GetPotionTime(), "2/-1/40");

    // A text with fewer values than slots changes only the leading ones; here the second and third
    // stay as they were.
    pd().LoadPotionTime("7");
    EXPECT_THAT(pd().potionTime, ElementsAre(7.0f, -1.5f, 40.0f));
    // The fourth value has no slot and is dropped, and the closing "/" does no harm.
    pd().LoadPotionTime("1/2/3/4/");
    EXPECT_THAT(pd().potionTime, ElementsAre(1.0f, 2.0f, 3.0f));
    pd().LoadPotionTime("");
    EXPECT_THAT(pd().potionTime, ElementsAre(0.0f, 0.0f, 0.0f));
}

// The flag lives both in memory and in the settings store; loading decides again whether it may
// stay on.
TEST_F(TimersTest, AdvertGameSpeedStaysOnOnlyWithTimeOrThePass) {
    pd().SetAdsGamespeed_on(true);
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("ads_gamespeed"), 1);

    pd().nAdsGamespeed_remain_time = 30;
    pd().LoadAdsGamespeed();
    EXPECT_TRUE(pd().IsAdsGamepeed_on());

    pd().nAdsGamespeed_remain_time = 0;
    pd().LoadAdsGamespeed();
    EXPECT_FALSE(pd().IsAdsGamepeed_on());
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("ads_gamespeed"), 1) << "switched off in memory only";

    // The remaining time is still 0 and the flag in memory is off, so the pass with 60 seconds
    // left is what turns the boost on at this load.
    SetPass("item_gamespeed_month", kNow + 60);
    pd().LoadAdsGamespeed();
    EXPECT_TRUE(pd().IsAdsGamepeed_on());
}

TEST_F(TimersTest, RunFlagsAndCounters) {
    // The two flags exclude each other: joining the dungeon clears the zone flag set just before.
    pd().IsJoinedZone(true);
    pd().IsJoinedDungeon(true);
    EXPECT_TRUE(pd().IsJoinedDungeon());
    EXPECT_FALSE(pd().IsJoinedZone());

    EXPECT_FALSE(pd().IsFreeDungeon());
    pd().free_dungeon_count = 1;
    EXPECT_TRUE(pd().IsFreeDungeon());

    pd().DieCount();
    pd().DieCount();
    EXPECT_EQ(pd().dieCount, 2);
    pd().ClearDieCount();
    EXPECT_EQ(pd().dieCount, 0);

    // One call advances two counters, the player's own and that of the current stage record.
    pd().AddMonsterKilledCount();
    EXPECT_EQ(pd().MonsterKilledCount, 1);
    EXPECT_EQ(pd().pStageClear->killcount, 1);

    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours are padded to two digits but not
    // capped or turned into days, so 360000 gives 100.
    for (const Case c : {Case{3725, "01:02:05"}, Case{360000, "100:00:00"}, Case{0, "00:00:00"}}) {
        pd().playTime = c.seconds;
        EXPECT_EQ(pd().GetPlayTime_ui_format(), c.text);
    }
}

TEST_F(TimersTest, StageCountersRestartButKeepTheSnapshots) {
    PStageClear& s = *pd().pStageClear;
    s.stageIndex = 4;
    s.playtime = 10;
    s.gold = 500;
    s.log_gold_steal = 3;
    s.client_exp = 70;
    s.client_gold = 80;
    s.achievement_daily_playtime = 9;
    // Init clears the counters of a run, but the stage index, the client's exp and gold and the
    // daily playtime must survive it.
    s.Init();
    EXPECT_EQ(s.playtime, 0);
    EXPECT_EQ(s.gold, 0);
    EXPECT_EQ(s.log_gold_steal, 0);
    EXPECT_EQ(s.stageIndex, 4);
    EXPECT_EQ(s.client_exp, 70);
    EXPECT_EQ(s.client_gold, 80);
    EXPECT_EQ(s.achievement_daily_playtime, 9);
}

} // namespace

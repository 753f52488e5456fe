/*
 * Checks when a unit's cool-down timers let go: they are counted down by a loop that ticks once
 * per second of game time and runs on the unit itself. A timer is released at the tick that takes
 * it below zero, so the real wait depends on when it joined the loop. The cases also cover
 * repeated and non-positive timers, time scale and a loop stopped by deactivating its unit.
 */
#include "BattleTestSupport.h"
#include "battle/BaseUnit.h"
#include "battle/BuffStat.h"

namespace battle_test {
namespace {

TEST_F(BattleTest, CoolDownBlocksUntilTheTickThatTakesItBelowZero) {
    // The loop starts with the first timer; a later timer's block length depends on
    // where in the loop's second it was added.
    struct Case {
        // Ticks fall at whole seconds after the first timer. Added at 0.5 with 3 seconds, a timer
        // goes to 2, 1, 0 and then -1 at tick 4, since 0 still blocks. Half a second added at 0.5
        // is already at -0.5 at tick 1.
        double addedAt;
        float seconds;
        double freedAt; // the tick at which Contains turns false
    };
    for (Case c :
         {Case{0.0, 3, 4}, Case{0.5, 3, 4}, Case{0.9, 3, 4}, Case{0.5, 0.5f, 1}, Case{0.2, 1.0f, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.addedAt << " + " << c.seconds);
        BaseUnit& unit = MakeUnit();
        const double start = engine.GetTime().Now();
        // The long timer starts the loop at the beginning of the round and stays in it, which pins
        // the ticks whatever is added later.
        unit.coolTimer.AddTimer("starter", 100, &unit);
        AdvanceTo(start + c.addedAt);
        unit.coolTimer.AddTimer("skill", c.seconds, &unit);
        EXPECT_TRUE(unit.coolTimer.Contains("skill"));
        AdvanceTo(start + c.freedAt - 0.05);
        EXPECT_TRUE(unit.coolTimer.Contains("skill"));
        AdvanceTo(start + c.freedAt + 0.05);
        EXPECT_FALSE(unit.coolTimer.Contains("skill"));
        unit.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(BattleTest, CoolDownIsNeitherRefreshedNorLengthenedAndZeroBlocksNothing) {
    BaseUnit& unit = MakeUnit();
    EXPECT_FALSE(unit.coolTimer.Contains("x")) << "nothing before the first timer";
    unit.coolTimer.AddTimer("zero", 0, &unit);
    unit.coolTimer.AddTimer("negative", -1, &unit);
    EXPECT_FALSE(unit.coolTimer.Contains("zero"));
    EXPECT_FALSE(unit.coolTimer.Contains("negative"));
    EXPECT_FALSE(unit.coolTimer.coolTimerCor.Running()) << "no loop without a positive time";

    unit.coolTimer.AddTimer("x", 1, &unit);
    AdvanceTo(0.5);
    // A key that is still blocked keeps its first timer, so the 10 is dropped and the list still
    // holds one entry of 1 second.
    unit.coolTimer.AddTimer("x", 10, &unit);
    ASSERT_EQ(unit.coolTimer.timerList->size(), 1u);
    EXPECT_FLOAT_EQ(unit.coolTimer.timerList->front().time, 1.0f);
    // The second tick takes the timer to -1. Had it been lengthened to 10, it would still block
    // here.
    AdvanceTo(2.5);
    EXPECT_FALSE(unit.coolTimer.Contains("x"));
}

TEST_F(BattleTest, CoolDownStandsStillAtTimeScaleZero) {
    BaseUnit& unit = MakeUnit();
    unit.coolTimer.AddTimer("x", 1, &unit);
    engine.GetTime().SetTimeScale(0);
    // Thirty real seconds at scale 0 are no game time at all, so not one tick happens.
    engine.AdvanceSeconds(30);
    EXPECT_TRUE(unit.coolTimer.Contains("x"));
    engine.GetTime().SetTimeScale(2);
    engine.AdvanceSeconds(1.05);
    EXPECT_FALSE(unit.coolTimer.Contains("x")) << "two scaled seconds passed";
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(BattleTest, LoopsStoppedByDeactivationStartAgainWithTheNextEntry) {
    BaseUnit& unit = MakeUnit();
    unit.coolTimer.AddTimer("old", 1, &unit);
    auto first = std::make_shared<BuffStat>();
    first->SetBuffTime(1);
    unit.statData.AddTimeStat(first, &unit);
    // Deactivating the object stops both loops, and activating it again does not restart them,
    // although their entries remain.
    unit.Owner().SetActive(false);
    unit.Owner().SetActive(true);
    ASSERT_FALSE(unit.coolTimer.coolTimerCor.Running());
    ASSERT_FALSE(unit.statData.statTimerCor.Running());

    const double start = engine.GetTime().Now();
    // The new entry has to start the loop again. Were the stopped loop taken for a running one,
    // neither the new timer nor the old one would ever be released.
    unit.coolTimer.AddTimer("new", 1, &unit);
    auto second = std::make_shared<BuffStat>();
    second->SetUid("second").SetBuffTime(1);
    unit.statData.AddTimeStat(second, &unit);
    AdvanceTo(start + 2.5);
    EXPECT_FALSE(unit.coolTimer.Contains("new"));
    EXPECT_FALSE(unit.coolTimer.Contains("old"));
    EXPECT_EQ(unit.statData.FindStat("second"), nullptr);
}

} // namespace
} // namespace battle_test

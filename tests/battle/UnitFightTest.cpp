/*
 * Spawns units into an engine stepped frame by frame and checks how they walk, stop, attack, wait,
 * push and rush. The fight tests set stats, run frames and read hit points and the death reports
 * of both camps, while the others set fields by hand and step a single rule. All units of a test
 * share one clock and one random source, so an exact outcome needs that source seeded or scripted
 * before the first draw.
 */
#include "UnitTestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "battle/UIManager.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"
#include <nlohmann/json.hpp>

#include <cmath>

namespace battle_test {
namespace {

// Events are noticed only when a frame is polled, so a measured interval may miss its nominal
// length by one frame.
constexpr double kFightFrame = 1.0 / 60.0;

class UnitFightTest : public UnitTest {};

// Positive while the bodies are apart and negative once they overlap, provided the unit on the
// left comes first. Edges at -0.2 and 0.1 give a gap of 0.3.
float FrontGap(const BaseUnit& left, const BaseUnit& right) {
    return right.coll2d->WorldBox().min.x - left.coll2d->WorldBox().max.x;
}

TEST_F(UnitFightTest, TemplateUnitsWalkStopAtContactAttackAtTheClampedDelayAndDieOnce) {
    BaseUnit& knight = Spawn("Prefabs/Unit/Hero/Knight", -2.0f, +1);
    BaseUnit& slime = Spawn("Prefabs/Unit/Monster/Slime/Slime", 2.0f, -1);
    // The slime has to outlast two of its own strikes 3 s apart while taking a hit every second,
    // or the interval checks below have too few samples.
    slime.statData.MaxHealthPoint(2000);
    slime.statData.HealthPoint(2000);
    // 1.5 / 0.01 = 150 s, clamped to the upper bound (global row 57, here 3 s).
    slime.statData.AttackSpeed(0.01f);
    // An unclamped delay of 150 s would leave no second strike inside the 15 s window.
    slime.maxAttackDelay = 3.0f;
    const std::int64_t knightHp = knight.statData.HealthPoint();
    engine.Frame();

    ASSERT_TRUE(RunUntil([&] { return !knight.bStopRangeCheck && !slime.bStopRangeCheck; }, 5.0));
    EXPECT_GT(FrontGap(knight, slime), 0.0f);
    EXPECT_LE(FrontGap(knight, slime), knight.stopRange + 0.05f) << "stopped at the contact probe's reach";

    // Each hit lands on the attack clip's event; record the times on both sides.
    std::vector<double> hits, strikes;
    std::int64_t last = slime.statData.HealthPoint();
    std::int64_t lastKnight = knight.statData.HealthPoint();
    double deathTime = -1;
    // The slime is removed while the loop below still runs, so it is read through a handle that
    // turns null instead of through the reference.
    const engine::Handle<BaseUnit> slimeHandle(&slime);
    // The condition doubles as a recorder: it compares hit points with the last seen value and
    // notes the time of each change. It ends the run when the slime is gone, so the result is not
    // needed.
    RunUntil(
        [&] {
            const double now = engine.GetTime().Now();
            if (knight.statData.HealthPoint() != lastKnight) {
                strikes.push_back(now);
                lastKnight = knight.statData.HealthPoint();
            }
            BaseUnit* s = slimeHandle.Get();
            if (!s) return true;
            if (s->statData.HealthPoint() != last) {
                hits.push_back(now);
                last = s->statData.HealthPoint();
                if (last == 0 && deathTime < 0) deathTime = now;
            }
            return false;
        },
        15.0);
    ASSERT_GE(hits.size(), 3u);
    for (std::size_t i = 1; i < hits.size(); ++i)
        EXPECT_NEAR(hits[i] - hits[i - 1], 1.0, kFightFrame + 1e-6) << "hit " << i;
    ASSERT_GE(strikes.size(), 2u);
    for (std::size_t i = 1; i < strikes.size(); ++i)
        EXPECT_NEAR(strikes[i] - strikes[i - 1], 3.0, kFightFrame + 1e-6) << "strike " << i;
    EXPECT_LT(knight.statData.HealthPoint(), knightHp);

    ASSERT_GT(deathTime, 0);
    // Must hold before deaths[0] is read. Each report pairs the unit's name with its time, which
    // lies 1 s after the hit points reached 0.
    ASSERT_EQ(monsters->deaths.size(), 1u) << "exactly one death report";
    EXPECT_EQ(monsters->deaths[0].first, "Slime");
    EXPECT_NEAR(monsters->deaths[0].second - deathTime, 1.0, kFightFrame + 1e-6);
    EXPECT_TRUE(party->deaths.empty());
}

TEST_F(UnitFightTest, OneSeedReplaysOneFightExactly) {
    // Hit points of both sides frame by frame, with criticals drawn from the seeded source.
    auto fight = [&](std::uint64_t seed) {
        // Seeding comes before the spawns, so that draws made while a unit is set up would also
        // repeat.
        engine.GetRandom().Seed(seed);
        BaseUnit& knight = Spawn("Prefabs/Unit/Hero/Knight", -2.0f, +1);
        BaseUnit& orc = Spawn("Prefabs/Unit/Monster/Orc/Orc", 2.0f, -1);
        knight.statData.CriticalRate(50);
        // Two entries per frame, knight at even and orc at odd indices, 720 in all. Hence first[1]
        // is the orc after the first frame and first.back() the orc after the last.
        std::vector<std::int64_t> trace;
        for (int f = 0; f < 360; ++f) {
            engine.Frame();
            trace.push_back(knight.statData.HealthPoint());
            trace.push_back(orc.statData.HealthPoint());
        }
        // Both units go and one more frame runs, so the next fight does not meet the survivors of
        // this one.
        knight.Owner().Destroy();
        orc.Owner().Destroy();
        engine.Frame();
        return trace;
    };
    const auto first = fight(7);
    EXPECT_LT(first.back(), first[1]) << "the fight dealt damage";
    EXPECT_EQ(fight(7), first);
    EXPECT_NE(fight(8), first) << "another seed rolls other criticals";
}

TEST_F(UnitFightTest, AttackDelayDividesBySpeedAndIsClamped) {
    AddBodyTemplate("Test/Unit", "UnitLayer");
    BaseUnit& unit = Spawn("Test/Unit", 0, 1);
    // The bounds here are 0.3 and 20: 1.0 / 0.04 = 25 becomes 20, and 1.0 / 50 = 0.02 becomes 0.3.
    // Speed 0 acts as a small positive divisor, since a delay of 0.001 still ends at the lower
    // bound.
    struct Case {
        float speed, statDelay, expected;
    } const cases[] = {
        {1.0f, 1.5f, 1.5f},   {2.0f, 1.0f, 0.5f},  {0.0f, 1.0f, 20.0f},
        {0.0f, 0.001f, 0.3f}, {50.0f, 1.0f, 0.3f}, {0.04f, 1.0f, 20.0f},
    };
    for (const Case& c : cases) {
        unit.statData.AttackSpeed(c.speed);
        EXPECT_FLOAT_EQ(unit.CalcAttackDelayTime(c.statDelay), c.expected) << c.speed << " " << c.statDelay;
    }
}

TEST_F(UnitFightTest, HeldUnitIdlesAndOnlyTheWaitProbeReleasesAWaitingUnit) {
    BaseUnit& knight = Spawn("Prefabs/Unit/Hero/Knight", 0.0f, +1);
    BaseUnit& slime = Spawn("Prefabs/Unit/Monster/Slime/Slime", 0.75f, -1);
    slime.unable = true;
    const std::int64_t slimeHp = slime.statData.HealthPoint();
    // With a wait range of 0.01 the probe cannot reach the slime 0.75 away, so the knight stays
    // held even after its 0.5 s stop has run out.
    knight.SetWaiting(0.01f);
    knight.ForceStop(true, 0.5f);
    BaseUnit& held = Spawn("Prefabs/Unit/Hero/Knight", 0.0f, +1);
    held.ForceStop(true, 2.0f);

    Advance(1.0);
    EXPECT_TRUE(knight.forceStop) << "ReleaseStop leaves a waiting unit held";
    EXPECT_TRUE(knight.IsAniPlaying("idle"));
    EXPECT_TRUE(held.forceStop);
    EXPECT_EQ(slime.statData.HealthPoint(), slimeHp) << "held units never attack an enemy in reach";
    Advance(1.1);
    EXPECT_FALSE(held.forceStop) << "a plain hold ends after its delay";

    // The wait probe runs on every fifth step and releases once an enemy is in reach.
    knight.fWaitingRange = 3.0f;
    // Five steps contain one probe whatever the counter's phase; the extra half frame keeps
    // rounding from cutting off the fifth.
    EXPECT_TRUE(RunUntil([&] { return !knight.forceStop; }, 5.5 / 60.0));
    EXPECT_FALSE(knight.bWaitingState);
}

TEST_F(UnitFightTest, TargetLinesRunAtTheUnitsHeightAheadFirstAndPreferAggressiveUnits) {
    AddBodyTemplate("Test/Unit", "UnitLayer");
    AddBodyTemplate("Test/Mon", "MonsterLayer");
    BaseUnit& shooter = Spawn("Test/Unit", 0, 1);
    BaseUnit& near = Spawn("Test/Mon", 2, -1);
    BaseUnit& far = Spawn("Test/Mon", 3, -1);
    BaseUnit& behind = Spawn("Test/Mon", -1.2f, 1);

    // The muzzle is far above every body; the line still runs at the unit's own height.
    EXPECT_EQ(shooter.CheckCollisionOne({0, 50, 0}, 4, false), &near.Owner());
    // The near body starts at 2 - 0.5 = 1.5, out of reach. The one behind ends at -1.2 + 0.5 =
    // -0.7, within reach, but is not considered while useBackwardAttack is off.
    EXPECT_EQ(shooter.CheckCollisionOne({0, 0, 0}, 1, false), nullptr);
    shooter.useBackwardAttack = true;
    EXPECT_EQ(shooter.CheckCollisionOne({0, 0, 0}, 4, false), &near.Owner()) << "ahead wins";
    EXPECT_EQ(shooter.CheckCollisionOne({0, 0, 0}, 1.4f, false), &behind.Owner())
        << "behind when nothing ahead";
    shooter.useBackwardAttack = false;

    // With the last argument true the target is drawn from the candidates, and the scripted 1
    // picks the second, far.
    engine.GetRandom().Script({1});
    EXPECT_EQ(shooter.CheckCollisionOne({0, 0, 0}, 4, true), &far.Owner());
    EXPECT_EQ(shooter.CheckCollisionOneWithAggressive({0, 0, 0}, 4, false), &near.Owner());
    far.aggressiveToMe = true;
    EXPECT_EQ(shooter.CheckCollisionOneWithAggressive({0, 0, 0}, 4, false), &far.Owner());
}

TEST_F(UnitFightTest, BodyPushMovesMonstersOffTheHeroAndFixedBodiesPushTheHero) {
    AddBodyTemplate("Test/Unit", "UnitLayer");
    AddBodyTemplate("Test/Mon", "MonsterLayer");
    BaseUnit& hero = Spawn("Test/Unit", 0, 1);
    gm->cHero = &hero;
    BaseUnit& mon = Spawn("Test/Mon", 0.5f, -1);
    // Both units are held so that walking adds nothing to the measured push.
    mon.forceStop = true;
    hero.forceStop = true;
    engine.Frame();
    // Overlap: (0.5 - 0.5) - (0 + 0.5) = -0.5, so the monster steps 0.8 to the right.
    EXPECT_NEAR(mon.GetTransform().LocalPosition().x, 1.3f, 1e-5f);
    EXPECT_FALSE(hero.bStopRangeCheck);

    // The first monster now begins at 1.3 - 0.5 = 0.8, clear of the hero's edge at 0.5, so only
    // the wall overlaps.
    BaseUnit& wall = Spawn("Test/Mon", 0.5f, -1);
    wall.unitType2 = E_UnitType2::FIXED_OBJECT;
    wall.forceStop = true;
    engine.Frame();
    EXPECT_NEAR(wall.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(hero.GetTransform().LocalPosition().x, -0.8f, 1e-5f) << "the hero is moved back instead";
}

TEST_F(UnitFightTest, RushStartsOncePerCoolTimeAndEndsWhenTheUnitStops) {
    AddBodyTemplate("Test/Unit", "UnitLayer", {{"hasRush", true}});
    AddBodyTemplate("Test/Mon", "MonsterLayer");
    BaseUnit& runner = Spawn("Test/Unit", 0, 1);
    runner.statData.MoveSpeed(1.0f);
    Spawn("Test/Mon", 3.5f, -1).unable = true;
    runner.rushRange = 3.5f;
    // Sprite-less units start the rush clock at 999, past the 15 s cool-time.
    for (int i = 0; i < 3; ++i)
        runner.Update_CheckRush(true);
    EXPECT_TRUE(runner.rushOn);
    ASSERT_NE(runner.statData.FindStat("MyRush"), nullptr);
    EXPECT_FLOAT_EQ(runner.statData.MoveSpeed(), 2.0f);
    // Speed bonus and flag are both cleared by hand, which leaves the cool-time as the only thing
    // that can block the next attempt.
    runner.EndRush();
    runner.rushOn = false;
    for (int i = 0; i < 3; ++i)
        runner.Update_CheckRush(true);
    EXPECT_EQ(runner.statData.FindStat("MyRush"), nullptr) << "the cool-time of 15 s has not passed";
    runner.currRushTime = 15.0f;
    for (int i = 0; i < 3; ++i)
        runner.Update_CheckRush(true);
    ASSERT_NE(runner.statData.FindStat("MyRush"), nullptr);
    runner.bStopRangeCheck = true;
    runner.stopRange = 5.0f;
    // IsStop is more than a query: finding the monster's edge at 3.0 within the stop range of 5
    // also removes the rush stat.
    EXPECT_TRUE(runner.IsStop());
    EXPECT_EQ(runner.statData.FindStat("MyRush"), nullptr) << "stopping ends the rush";
}

} // namespace
} // namespace battle_test

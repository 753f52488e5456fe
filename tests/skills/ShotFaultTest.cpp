/*
 * Fires shots whose settings leave something out or sit at or below zero, and checks that they
 * still end and that their hits are counted. A test puts still monsters on the stage, adds a shot
 * template, launches it with Fire and then runs the virtual clock through Fly, Advance or a frame
 * loop of its own. Times are read against fireTime, which the latest Fire sets, so a flight has to
 * be timed before the next launch.
 */
#include "ShotKindSupport.h"

namespace battle_test {
namespace {

using ShotFaultTest = ShotKindTest;

// A range of 2 at speed 1 takes 2 s out and 2 s back, hence the 4 s; the monster at 1 is passed
// both ways and loses 1,000 each time.
TEST_F(ShotFaultTest, ABoomerangWithoutABodyStillFliesBackAndIsFreed) {
    BaseUnit& mon = Mon(1.0f);
    AddShot("Test/Bare", {{"shotType", 3}, {"isBoomerang", true}, {"shotRange", 2}, {"shotSpeed", 1}});
    ShotBase& shot = Fire("Test/Bare", nullptr);
    const engine::Handle<engine::GameObject> object(&shot.Owner());
    float last = 0;
    while (object && engine.GetTime().Now() - fireTime < 5.0) {
        // Read before the frame, since the frame may free the shot and leave this reference
        // dangling; the handle in the loop condition tells when that has happened.
        last = shot.GetTransform().Position().x;
        engine.Frame();
    }
    EXPECT_NEAR(engine.GetTime().Now() - fireTime, 4.0, kFrame);
    EXPECT_NEAR(last, 0.0f, 0.06f) << "a frame before it is back at its owner";
    EXPECT_EQ(Loss(mon), 2'000) << "once out, once back";
}

TEST_F(ShotFaultTest, SweepsThatChainNothingAreFreedAtTheEndOfTheirFlight) {
    Library().Add("Test/NoLinks", engine::Json{{"name", "NoLinks"},
                                               {"components", engine::Json::array({{{"type", "ChainPrefab"}}})}});
    for (int kind : {3, 5}) {
        SCOPED_TRACE(kind);
        AddShot("Test/Sweep", {{"shotType", kind}, {"isChain", true}, {"chainPrefab", "Test/NoLinks"}});
        const Flight f = Fly(Fire("Test/Sweep", nullptr), {}, 3.0);
        EXPECT_NEAR(f.gone, 0.2, kFrame) << "shotRange 0.5 at 2.5 a second, no unit met";
    }
}

TEST_F(ShotFaultTest, SettingsAtOrBelowZeroArriveAtOnceOrDoNothingWithAWarning) {
    BaseUnit& mon = Mon(1.0f);
    AddShot("Test/Still0", {{"shotType", 2}, {"shotSpeed", 0}});
    const Flight still = Fly(Fire("Test/Still0", &mon), {&mon});
    EXPECT_NEAR(still.firstHit, 1.0 / 60, kFrame) << "a flight of no time";
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Still0"));

    AddShot("Test/Bezier0", {{"shotType", 1}, {"shotSpeed", -1}, {"isBezierCurve", true}, {"curvePoint", {1, 1}}});
    // Watches no unit: mon already lost 1,000 to Still0, so Fly would report a hit at 0 s. The
    // 2,000 below is both shots together.
    const Flight bezier = Fly(Fire("Test/Bezier0", &mon), {});
    EXPECT_NEAR(bezier.gone, 1.0 / 60, kFrame);
    EXPECT_EQ(Loss(mon), 2'000);

    BaseUnit& onTop = Mon(0.0f);
    AddShot("Test/Turn", {{"shotType", 2}, {"prefab_body", "Test/Body"}});
    ShotBase& turned = Fire("Test/Turn", &onTop);
    EXPECT_FLOAT_EQ(turned.Owner().Child(0)->GetTransform().LocalEulerAngles().z, 0.0f)
        << "a target point on the shot turns nothing";
    onTop.Owner().Destroy();

    BaseUnit& near = Mon(0.6f);
    AddShot("Test/Hole0", {{"shotType", 2}, {"isBlackHole", true}, {"holePower", 0}});
    Fly(Fire("Test/Hole0", &near), {});
    Advance(0.5);
    EXPECT_FLOAT_EQ(near.GetTransform().Position().x, 0.6f) << "no pull";
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Hole0"));

    engine::Json beam = {{"prefab_chainObject", "Test/Link"}, {"isProjectile", false}, {"hitRange", 0},
                         {"chanceFactor", 1.0}};
    Library().Add("Test/Beam0", engine::Json{{"name", "Beam0"},
                                             {"components", engine::Json::array({{{"type", "ChainPrefab"},
                                                                                  {"chainData", beam}}})}});
    AddShot("Test/Chain0", {{"shotType", 0}, {"isChain", true}, {"chainPrefab", "Test/Beam0"}});
    engine.GetRandom().Script({0, 0, 0, 100, 2, 1, 0});
    ShotBase& chained = Fire("Test/Chain0", &near);
    engine.GetRandom().ClearScript();
    ASSERT_EQ(chained.Owner().ChildCount(), 1u);
    EXPECT_FLOAT_EQ(chained.Owner().Child(0)->GetTransform().LocalScale().x, 1.0f);
    // The log is searched for the shot's name, Chain0, although the hitRange of 0 sits in the
    // template Beam0.
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Chain0"));
}

} // namespace
} // namespace battle_test

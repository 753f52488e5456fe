/*
 * Fires curved and falling shots at fixture units and checks their path, tilt, flight time and
 * damage. Each test registers a shot template by name, fires it, then steps the engine frame by
 * frame or hands the shot to Fly, which reports when hits land. Times are measured from the shared
 * fireTime, so a check may begin in mid-flight. Random draws are scripted where scatter matters.
 */
#include "ShotKindSupport.h"
#include "skills/AttackShot.h"

namespace battle_test {
namespace {

using ArcShotTest = ShotKindTest;

TEST_F(ArcShotTest, CurveFliesStraightCloseByAndArcsFartherTiltingFrom40ToMinus50) {
    // Both times fit a speed of 2.5 a second: 0.5 / 2.5 = 0.2 s and 5 / 2.5 = 2.0 s. The middle
    // row shows that isBezierCurve bends nothing at close range.
    struct Case {
        const char* name;
        float x;
        bool bezier;
        double time;
        bool tilted;
    } const cases[] = {
        {"straight", 0.5f, false, 0.2, false},
        {"straight even as a Bezier", 0.5f, true, 0.2, false},
        {"arc", 5.0f, false, 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseUnit& target = Mon(c.x);
        AddShot("Test/Curve", {{"shotType", 1}, {"isBezierCurve", c.bezier}, {"curvePoint", {2, 3}}});
        ShotBase& shot = Fire("Test/Curve", &target);
        EXPECT_FLOAT_EQ(shot.GetTransform().LocalEulerAngles().z, c.tilted ? 40.0f : 0.0f);
        float lastTilt = 0;
        bool rose = false;
        const engine::Handle<engine::GameObject> object(&shot.Owner());
        while (object && Loss(target) == 0) {
            // Tilt is read before the frame runs, so after the loop it holds the heading from just
            // before the hit. The handle in the condition ends the loop if the shot goes without
            // hitting.
            lastTilt = shot.GetTransform().LocalEulerAngles().z;
            rose = rose || shot.GetTransform().Position().y > 0.3f;
            engine.Frame();
        }
        EXPECT_NEAR(engine.GetTime().Now() - fireTime, c.time, kFrame);
        EXPECT_EQ(Loss(target), 1'000);
        EXPECT_EQ(rose, c.tilted) << "only the arc leaves the ground";
        if (c.tilted) {
            EXPECT_NEAR(lastTilt, -50.0f, 1.0f);
        }
        engine.Frame();
        EXPECT_FALSE(object);
        target.Owner().Destroy();
    }
}

TEST_F(ArcShotTest, BezierFlightLastsThePolygonOverTheSpeedAndHitsBeyondItsEnd) {
    BaseUnit& target = Mon(4.0f);
    AddShot("Test/Bezier",
            {{"shotType", 1}, {"isBezierCurve", true}, {"curvePoint", {2, 3}}, {"shotSpeed", 2}, {"hitType", 1}});
    ShotBase& shot = Fire("Test/Bezier", &target);
    const engine::Handle<engine::GameObject> object(&shot.Owner());
    // The control polygon runs (0,0), (2,3), (4,0): two legs of 3.606, over a shotSpeed of 2.
    const double total = (std::hypot(2.0, 3.0) * 2) / 2; // 3.606 s
    while (engine.GetTime().Now() - fireTime < total / 2 - 1e-9)
        engine.Frame();
    // At half time the curve is at (0 + 2 x 2 + 4) / 4 = 2 across and (2 x 3) / 4 = 1.5 up.
    EXPECT_NEAR(shot.GetTransform().Position().x, 2.0f, 0.03f);
    EXPECT_NEAR(shot.GetTransform().Position().y, 1.5f, 0.03f);
    EXPECT_LT(shot.GetTransform().LocalEulerAngles().z, 1.0f) << "heading level at the top";
    const Flight f = Fly(shot, {&target});
    EXPECT_NEAR(f.firstHit, total, kFrame);
    EXPECT_EQ(Loss(target), 1'000) << "the segment lies around the point just past the end";
}

TEST_F(ArcShotTest, FallStartsRadiusAwayTurnedByItsAngleAndLandsAfterRadiusOverSpeed) {
    // The start lies 6 away at 45 degrees, so 6 x 0.7071 = 4.243 both sideways and up; the owner's
    // direction mirrors side and turn.
    struct Case {
        int dir;
        float startDx, turn;
    } const cases[] = {{1, -4.243f, -45.0f}, {-1, 4.243f, 45.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        BaseUnit& owner = Hero(0.0f, c.dir);
        BaseUnit& target = Mon(3.0f * static_cast<float>(c.dir));
        AddShot("Test/Fall", {{"shotType", 4}});
        ShotBase& shot = Fire("Test/Fall", &target, &owner);
        const engine::Vec3 start = shot.GetTransform().Position();
        EXPECT_NEAR(start.x - target.GetTransform().Position().x, c.startDx, 1e-3f);
        EXPECT_NEAR(start.y, 4.243f, 1e-3f);
        EXPECT_NEAR(shot.GetTransform().LocalEulerAngles().z, c.turn, 1e-3f);
        const Flight f = Fly(shot, {&target});
        // Radius 6 at 2.5 a second gives 2.4 s.
        EXPECT_NEAR(f.firstHit, 2.4, kFrame);
        EXPECT_EQ(Loss(target), 1'000);
        owner.Owner().Destroy();
        target.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(ArcShotTest, FallOnTheGroundLineAndItsScatterNeverBehindTheOwner) {
    BaseUnit& high = Mon(2.0f, 1.2f);
    AddShot("Test/Ground", {{"shotType", 4}, {"isGroundHit", true}});
    ShotBase& ground = Fire("Test/Ground", &high);
    EXPECT_FLOAT_EQ(ground.targetUnitPos.y, -0.1f);
    EXPECT_FLOAT_EQ(ground.targetUnitPos.z, -0.1f);
    Fly(ground, {&high});
    EXPECT_EQ(Loss(high), 1'000) << "a single fall hits its target wherever the ground line lies";

    // Without a target the base is 3 ahead; randX 5 is cut to [-3, 5], so the lowest draw
    // lands on the owner, not behind it.
    AddShot("Test/Scatter", {{"shotType", 4}, {"randX", 5}});
    // The scripted -10 comes out as the low bound -3, and 3 - 3 = 0.
    engine.GetRandom().Script({-10, 0});
    ShotBase& scattered = Fire("Test/Scatter", nullptr);
    engine.GetRandom().ClearScript();
    EXPECT_FLOAT_EQ(scattered.targetUnitPos.x, 0.0f);
}

} // namespace
} // namespace battle_test

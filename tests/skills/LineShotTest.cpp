/*
 * Flies line shots and follows them from launch to the hit, with a few other shot kinds for
 * comparison. Templates are built from JSON fields, fired from the hero or a given owner, and
 * stepped by Fly until they are gone. The tests then look at the aim point, the flight time, the
 * health lost, the units pulled and the camera shake. Units are destroyed between rounds so that
 * one case's targets cannot catch the next case's shot.
 */
#include "ShotKindSupport.h"
#include "data/GameData.h"
#include "engine/physics/BoxCollider2D.h"
#include "state/GX.h"

namespace battle_test {
namespace {

using LineShotTest = ShotKindTest;

TEST_F(LineShotTest, FliesToTheTargetPointAndHitsByItsHitType) {
    struct Case {
        const char* name;
        engine::Json fields;
        bool aimed;
        std::int64_t target, near, far;
        // The shot covers 2.5 units a second: 2.0 takes 0.8 s, and the 0.5 flown without a target
        // takes 0.2 s. A hit delay of 1 is added on top, giving 1.8 s.
        double hitAt; ///< seconds to the first hit, or to the end without one
    } const cases[] = {
        {"single", {{"hitType", 0}}, true, 1'000, 0, 0, 0.8},
        {"explosion", {{"hitType", 1}, {"hitRange", 1.5}}, true, 1'000, 1'000, 0, 0.8},
        {"splash", {{"hitType", 2}, {"hitRange", 1.5}}, true, 1'000, 500, 0, 0.8},
        {"no target", {{"hitType", 0}}, false, 0, 0, 0, 0.2},
        {"hit delay", {{"hitType", 0}, {"hitDelay", 1}}, true, 1'000, 0, 0, 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseUnit& target = Mon(2.0f);
        // 0.6 from the target, inside the hitRange of 1.5, while the unit at 4.5 is 2.5 away and
        // stays unhurt. An explosion gives this one the full 1,000, a splash half of it.
        BaseUnit& near = Mon(2.6f);
        BaseUnit& far = Mon(4.5f);
        engine::Json fields = c.fields;
        fields["shotType"] = 2;
        AddShot("Test/Line", fields);
        ShotBase& shot = Fire("Test/Line", c.aimed ? &target : nullptr);
        const engine::Vec3 aim = shot.targetUnitPos;
        EXPECT_FLOAT_EQ(aim.x, c.aimed ? 2.0f : 0.5f) << "the target, or shotRange ahead";
        EXPECT_FLOAT_EQ(aim.z, c.aimed ? -0.01f : -0.02f);
        const Flight f = Fly(shot, {&target, &near, &far});
        // A shot without a target has no first hit, so its end is timed instead.
        EXPECT_NEAR(c.aimed ? f.firstHit : f.gone, c.hitAt, kFrame);
        EXPECT_NEAR(f.gone, c.hitAt, kFrame) << "freed at its hit";
        EXPECT_EQ(Loss(target), c.target);
        EXPECT_EQ(Loss(near), c.near);
        EXPECT_EQ(Loss(far), c.far);
        for (BaseUnit* u : {&target, &near, &far})
            u->Owner().Destroy();
        engine.Frame();
    }
}

// The target stands 2 across and 2 up. The level shot drops the height and keeps its body at 0
// degrees; the other one tilts to 45.
TEST_F(LineShotTest, LevelFlightKeepsItsHeightAndTheBodyTurnsTowardTheTarget) {
    BaseUnit& high = Mon(2.0f, 2.0f);
    AddShot("Test/Level", {{"shotType", 2}, {"isHorizontal", true}, {"prefab_body", "Test/Body"}});
    AddShot("Test/Rising", {{"shotType", 2}, {"prefab_body", "Test/Body"}});
    ShotBase& level = Fire("Test/Level", &high);
    EXPECT_FLOAT_EQ(level.targetUnitPos.y, 0.0f);
    EXPECT_FLOAT_EQ(level.Owner().Child(0)->GetTransform().LocalEulerAngles().z, 0.0f);
    ShotBase& rising = Fire("Test/Rising", &high);
    EXPECT_NEAR(rising.Owner().Child(0)->GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
    // Following the rising shot is enough, because its path of about 2.83 is longer than the level
    // one's 2.0. Both have landed by then, each for 1,000.
    Fly(rising, {&high});
    EXPECT_EQ(Loss(high), 2'000) << "the level shot still hits its target";
}

// Both units start within the holeDistance of 1.5. Facing left, the pulled unit starts at 9 and
// still ends at 11.5, on the other side of the owner; the fixed unit does not move.
TEST_F(LineShotTest, ThePullGathersUnitsBesideTheOwnerOnItsPlusXSide) {
    for (int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        BaseUnit& owner = Hero(10.0f, dir);
        BaseUnit& pulled = Mon(10.0f + 1.0f * static_cast<float>(dir));
        BaseUnit& fixed = Mon(10.0f + 1.2f * static_cast<float>(dir));
        fixed.unitType2 = E_UnitType2::FIXED_UNIT;
        AddShot("Test/Hole", {{"shotType", 2}, {"isBlackHole", true}, {"holePower", 10}, {"holeDistance", 1.5}});
        Fly(Fire("Test/Hole", &pulled, &owner), {});
        Advance(1.0);
        EXPECT_NEAR(pulled.GetTransform().Position().x, 10.0f + 1.0f + 0.5f, 1e-4f)
            << "owner x + its width + half the unit's width, whatever the facing";
        EXPECT_FLOAT_EQ(fixed.GetTransform().Position().x, 10.0f + 1.2f * static_cast<float>(dir));
        for (BaseUnit* u : {&owner, &pulled, &fixed})
            u->Owner().Destroy();
        engine.Frame();
    }
}

// Kind 0 hits at launch, so its shake is on at once. Kind 1, the curve, also shakes at launch,
// while kind 2, the line, waits for the hit. With the player's setting off nothing shakes.
TEST_F(LineShotTest, QuakeShakesAtTheHitOrForACurveAtLaunchUnlessThePlayerTurnedItOff) {
    struct Case {
        int kind;
        bool on, atLaunch, atHit;
    } const cases[] = {{0, true, true, true}, {2, true, false, true}, {1, true, true, true}, {2, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Cleared first so that a shake left from the case before cannot pass for this one.
        gm->bShake = false;
        GX::gd->isShotQuake = c.on;
        BaseUnit& target = Mon(1.0f);
        Library().Add("Test/Quake", engine::Json{{"name", "Quake"},
                                                 {"components", engine::Json::array({{{"type", "AttackShot"},
                                                                                      {"shotType", c.kind}},
                                                                                     {{"type", "ShotOptionQuake"}, {"count", 1000}}})}});
        ShotBase& shot = Fire("Test/Quake", &target);
        EXPECT_EQ(gm->bShake, c.atLaunch) << "the instant kind hits at launch; a long shake stays on";
        Fly(shot, {});
        EXPECT_EQ(gm->bShake, c.atHit);
        target.Owner().Destroy();
        Advance(1.0);
        gm->bShake = false;
    }
}

TEST_F(LineShotTest, TheScatterDrawsXThenYAndLowersZ) {
    BaseUnit& target = Mon(2.0f);
    AddShot("Test/Scatter", {{"shotType", 2}, {"randX", 1}, {"randY", 1}});
    // The first draw goes to x, 2.0 + 0.3 = 2.3, and the second to y, 0 - 0.2 = -0.2. Drawn the
    // other way round, they would give 1.8 and 0.3.
    engine.GetRandom().Script({0.3, -0.2});
    ShotBase& shot = Fire("Test/Scatter", &target);
    engine.GetRandom().ClearScript();
    EXPECT_FLOAT_EQ(shot.targetUnitPos.x, 2.3f);
    EXPECT_FLOAT_EQ(shot.targetUnitPos.y, -0.2f);
    EXPECT_FLOAT_EQ(shot.targetUnitPos.z, -0.01f);
}

} // namespace
} // namespace battle_test

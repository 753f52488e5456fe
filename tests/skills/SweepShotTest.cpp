/*
 * Measures shots that strike along a path or over a stretch of time: pass-through, boomerang, beat
 * and pad, together with the pull of the black hole option. Shots are fired at units placed along
 * the x axis and stepped by frames, and the moments of damage or the final positions are compared
 * with values that follow from range, speed or pad time. The times count from fireTime, so
 * HitTimes belongs to the shot fired last. Units that must outlive many strikes are made with
 * Tough.
 */
#include "ShotKindSupport.h"
#include "engine/render/Renderers.h"
#include "skills/AttackShot.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace battle_test {
namespace {

class SweepShotTest : public ShotKindTest {
protected:
    /// Times (from the launch) at which the unit lost hit points, frame by frame until the shot is gone.
    std::vector<double> HitTimes(ShotBase& shot, BaseUnit& unit, double limit = 10.0) {
        // The loop ends when the shot is freed, so on return the clock stands at the shot's end
        // and callers can read its duration from it. Strikes that fall in one frame count as one
        // time.
        const engine::Handle<engine::GameObject> object(&shot.Owner());
        std::vector<double> times;
        std::int64_t hp = unit.statData.HealthPoint();
        while (object && engine.GetTime().Now() - fireTime < limit) {
            engine.Frame();
            if (unit.statData.HealthPoint() < hp) times.push_back(engine.GetTime().Now() - fireTime);
            hp = unit.statData.HealthPoint();
        }
        return times;
    }
    // With a million hit points a unit survives the repeated strikes. A dying unit would be thrown
    // out of place and spoil later hits and positions.
    BaseUnit& Tough(float x) {
        BaseUnit& u = Mon(x);
        u.statData.MaxHealthPoint(1'000'000);
        u.statData.HealthPoint(1'000'000);
        return u;
    }
};

TEST_F(SweepShotTest, PassThroughHitsEachNameOnceUpToItsCount) {
    std::vector<BaseUnit*> row;
    // The units stand at 1.0 to 4.0, all within the range of 5, so the last one is spared by the
    // limit of six hits and not by distance.
    for (int i = 0; i < 7; ++i)
        row.push_back(&Mon(1.0f + 0.5f * static_cast<float>(i)));
    // The twins stand behind the first shooter. The second one faces them and meets the unit at -2
    // first, which uses up the name for the unit at -3.
    BaseUnit& twin1 = Mon(-3.0f, 0.0f, "Twin");
    BaseUnit& twin2 = Mon(-2.0f, 0.0f, "Twin");
    AddShot("Test/Pass", {{"shotType", 3}, {"shotRange", 5}, {"shotSpeed", 10}});
    const Flight f = Fly(Fire("Test/Pass", row[0]), {});
    EXPECT_NEAR(f.gone, 0.5, kFrame);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Loss(*row[static_cast<std::size_t>(i)]), i < 6 ? 1'000 : 0)
            << i << ": six hits, each unit once although it stays on the segment for frames";

    BaseUnit& back = Hero(0.0f, -1);
    Fly(Fire("Test/Pass", nullptr, &back), {});
    EXPECT_EQ(Loss(twin2), 1'000);
    EXPECT_EQ(Loss(twin1), 0) << "a second unit of the same name counts as hit";
}

TEST_F(SweepShotTest, BoomerangHitsOnTheWayBackWithinItsCountAndEndsWhereItsOwnerDied) {
    BaseUnit& a = Mon(1.0f);
    BaseUnit& b = Mon(2.0f);
    BaseUnit& c = Mon(3.0f);
    // Range 4 at speed 10 takes 0.4 s each way. Three hits fall on the way out; the fourth takes
    // the unit at 3, nearest to the turning point, and none is left for the units at 2 and 1.
    AddShot("Test/Boomerang", {{"shotType", 3},
                               {"isBoomerang", true},
                               {"maxHitCount", 4},
                               {"shotRange", 4},
                               {"shotSpeed", 10},
                               {"prefab_body", "Test/Body"}});
    const Flight f = Fly(Fire("Test/Boomerang", &a), {});
    EXPECT_NEAR(f.gone, 0.8, kFrame) << "out and back over the same time";
    EXPECT_EQ(Loss(a), 1'000);
    EXPECT_EQ(Loss(b), 1'000);
    EXPECT_EQ(Loss(c), 2'000) << "the fourth hit is the first unit met on the way back";

    BaseUnit& owner = Hero(0.0f, 1);
    ShotBase& shot = Fire("Test/Boomerang", nullptr, &owner);
    Advance(0.1);
    // The owner goes while the shot is still on its way out. The shot finishes that leg and ends
    // at 4.0 after 0.4 s instead of turning back.
    owner.Owner().Destroy();
    const engine::Handle<engine::GameObject> object(&shot.Owner());
    while (object && engine.GetTime().Now() - fireTime < 2.0) {
        // The position is read before the frame, because the shot may no longer exist after it.
        const engine::Vec3 at = shot.GetTransform().Position();
        engine.Frame();
        if (!object) {
            EXPECT_NEAR(at.x, 4.0f, 0.05f) << "freed at the far point";
        }
    }
    EXPECT_NEAR(engine.GetTime().Now() - fireTime, 0.4, kFrame);
}

TEST_F(SweepShotTest, DelayedHitEffectsPlayHalfASecondLateAfterTheShotIsGone) {
    BaseUnit& a = Mon(1.0f);
    AddShot("Test/Late", {{"shotType", 3},
                          {"shotRange", 1.5},
                          {"shotSpeed", 10},
                          {"hitDelay", 0.5},
                          {"prefab_hitEffect", "Test/Still"}});
    ShotBase& shot = Fire("Test/Late", &a);
    const engine::Handle<engine::GameObject> object(&shot.Owner());
    double hitAt = -1;
    while (engine.GetTime().Now() - fireTime < 1.0) {
        engine.Frame();
        const double t = engine.GetTime().Now() - fireTime;
        if (hitAt < 0 && Loss(a) > 0) hitAt = t;
        if (hitAt >= 0 && t < hitAt + 0.5 - 1e-6) {
            EXPECT_EQ(Effects(), 0u) << t;
        }
        // One frame of slack covers the effect's start. While hitAt is still -1 the upper bound is
        // negative, so nothing is checked before the hit.
        if (t > hitAt + 0.5 + kFrame && t < hitAt + 0.9) {
            EXPECT_EQ(Effects(), 1u) << t;
        }
    }
    EXPECT_LT(hitAt, 0.1) << "the damage lands when the shot passes";
    EXPECT_FALSE(object);
}

TEST_F(SweepShotTest, BeatHitsAtEveryPulseAndNoneWhilePaused) {
    BaseUnit& mon = Tough(0.8f);
    AddShot("Test/Beat", {{"shotType", 5}, {"beatSpeed", 0.09}, {"hitRange", 20}, {"shotRange", 1}, {"shotSpeed", 1}});
    ShotBase& shot = Fire("Test/Beat", nullptr);
    const std::vector<double> hits = HitTimes(shot, mon);
    // A beatSpeed of 0.09 s is 5.4 frames at 60 a second, so a pulse waits for the sixth frame and
    // comes every 0.1 s.
    ASSERT_EQ(hits.size(), 10u) << "one pulse every six frames of a one-second flight";
    EXPECT_NEAR(hits[0], 0.1, kFrame);

    ShotBase& paused = Fire("Test/Beat", nullptr);
    const std::int64_t before = mon.statData.HealthPoint();
    engine.GetTime().SetTimeScale(0);
    engine.Frames(30);
    EXPECT_EQ(mon.statData.HealthPoint(), before);
    engine.GetTime().SetTimeScale(1);
    // All ten pulses still follow the pause, so stopped time neither uses up pulses nor shortens
    // the flight.
    EXPECT_EQ(HitTimes(paused, mon).size(), 10u);
}

TEST_F(SweepShotTest, PadStrikesTwelveTimesUntilItHasFadedAndTheStandaloneTen) {
    struct Case {
        const char* type;
        engine::Json fields;
        std::size_t strikes;
        double end;
    } const cases[] = {
        {"AttackShot", {{"shotType", 8}, {"prefab_body", "Test/Pad"}}, 12, 6.0},
        {"Attack_PadShot", {{"prefab_body", "Test/Pad"}}, 10, 5.0},
    };
    engine::Json sprite = {{"name", "Pad"}};
    sprite["components"] = engine::Json::array({{{"type", "SpriteRenderer"}}});
    Library().Add("Test/Pad", sprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BaseUnit& mon = Tough(0.8f);
        AddShot("Test/PadShot", c.fields, c.type);
        ShotBase& shot = Fire("Test/PadShot", nullptr);
        const std::vector<double> hits = HitTimes(shot, mon);
        ASSERT_EQ(hits.size(), c.strikes);
        // Strike i is due at 0.5 x (i + 1) seconds: there is none at the launch, and the last
        // falls at the shot's end.
        for (std::size_t i = 0; i < hits.size(); ++i)
            EXPECT_NEAR(hits[i], 0.5 * static_cast<double>(i + 1), kFrame) << i;
        EXPECT_NEAR(engine.GetTime().Now() - fireTime, c.end, kFrame);
        mon.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(SweepShotTest, PadFadesItsSpritesFasterThanLinearlyDuringItsLastSecond) {
    engine::Json sprite = {{"name", "Pad"}};
    sprite["components"] = engine::Json::array({{{"type", "SpriteRenderer"}}});
    Library().Add("Test/Pad", sprite);
    AddShot("Test/Fading", {{"shotType", 8}, {"prefab_body", "Test/Pad"}, {"padTime", 1}});
    ShotBase& shot = Fire("Test/Fading", nullptr);
    auto* pad = shot.Owner().Child(0)->GetComponent<engine::SpriteRenderer>();
    Advance(1.0);
    EXPECT_FLOAT_EQ(pad->color.a, 1.0f);
    Advance(0.5);
    // A linear fade would stand at 0.5 here. The factors are multiplied onto the alpha frame after
    // frame, and some thirty of them, falling from almost 1 to 0.5, leave well under 0.001.
    EXPECT_GT(pad->color.a, 0.0f);
    EXPECT_LT(pad->color.a, 0.05f) << "the product of every frame's 1 - (t - padTime)";
}

TEST_F(SweepShotTest, ThePadsPullStartsTowardMinusXWhateverTheFacing) {
    struct Case {
        int dir;
        float offset; ///< of the unit from the zone point
        bool pulled;
    } const cases[] = {{1, 1.2f, true}, {1, -1.2f, true}, {-1, -3.0f, true}, {-1, 1.2f, false}};
    AddShot("Test/HolePad", {{"shotType", 8}, {"isBlackHole", true}, {"holePower", 10}, {"padTime", 0.6}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        BaseUnit& owner = Hero(0.0f, c.dir);
        const float zone = 0.5f * static_cast<float>(c.dir);
        BaseUnit& mon = Mon(zone + c.offset);
        Fly(Fire("Test/HolePad", nullptr, &owner), {});
        // The extra second lets a pull begun by the last strikes finish before the position is
        // read.
        Advance(1.0);
        EXPECT_NEAR(mon.GetTransform().Position().x, c.pulled ? zone : zone + c.offset, 1e-4f);
        owner.Owner().Destroy();
        mon.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(SweepShotTest, TheBeatPullsFromBothSidesAndTheFallsRayStartsTowardMinusX) {
    struct Case {
        const char* name;
        engine::Json fields;
        int dir;
        float center, offset; ///< where the pull gathers, and the unit's distance from there
        bool pulled;
    } const cases[] = {
        // A slow beat barely leaves its start: its ray runs holeDistance back against the facing.
        {"beat ahead", {{"shotType", 5}, {"shotSpeed", 0.01}}, 1, 0.0f, 1.2f, true},
        {"beat behind", {{"shotType", 5}, {"shotSpeed", 0.01}}, -1, 0.0f, 1.2f, true},
        {"beat too far", {{"shotType", 5}, {"shotSpeed", 0.01}}, 1, 0.0f, 2.2f, false},
        {"fall either side", {{"shotType", 4}, {"shotSpeed", 60}}, 1, 3.0f, -1.2f, true},
        {"fall facing -x, beyond", {{"shotType", 4}, {"shotSpeed", 60}}, -1, -3.0f, -2.0f, true},
        {"fall facing -x, near", {{"shotType", 4}, {"shotSpeed", 60}}, -1, -3.0f, 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Json fields = c.fields;
        // The hole settings are shared by the cases. With a holeDistance of 1.5, the beat reaches
        // a unit 1.2 away but not one at 2.2.
        fields.update({{"isBlackHole", true}, {"holePower", 10}, {"holeDistance", 1.5}, {"hitRange", 0.1}});
        AddShot("Test/Gather", fields);
        BaseUnit& owner = Hero(0.0f, c.dir);
        // A center other than 0 gets a target there for the fall to come down on; the beat is
        // fired without one and gathers at its start.
        BaseUnit* target = c.center != 0.0f ? &Tough(c.center) : nullptr;
        BaseUnit& mon = Tough(c.center + c.offset); // alive: a dying unit flies off in its knock-down
        const engine::Handle<engine::GameObject> shotObject(&Fire("Test/Gather", target, &owner).Owner());
        Advance(1.0);
        EXPECT_NEAR(mon.GetTransform().Position().x, c.pulled ? c.center : c.center + c.offset, 0.05f);
        // The slow beat can still be flying after a second, while the fall may have ended, so the
        // handle decides whether there is anything to destroy.
        if (shotObject) shotObject->Destroy();
        for (BaseUnit* u : {&owner, &mon, target})
            if (u) u->Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(SweepShotTest, SleepModeMakesNoBodyOrSpawnEffectAndHitsTheSame) {
    Library().Add("Test/Spawn", engine::Json{{"name", "Spawn"}});
    AddShot("Test/Line", {{"shotType", 2}, {"prefab_body", "Test/Body"}});
    AddShot("Test/Pad", {{"shotType", 8}, {"prefab_body", "Test/Body"}, {"prefab_spawnEffect", "Test/Spawn"}});
    for (int sleep : {0, 1}) {
        SCOPED_TRACE(sleep);
        GX::pd->aloneMode = sleep;
        BaseUnit& mon = Tough(0.8f);
        ShotBase& line = Fire("Test/Line", &mon);
        EXPECT_EQ(line.Owner().ChildCount(), sleep ? 0u : 1u);
        ShotBase& pad = Fire("Test/Pad", nullptr);
        EXPECT_EQ(pad.Owner().ChildCount(), sleep ? 0u : 2u) << "the spawn effect and the body";
        // Both shots are in flight together. The line has to be done before the pad's first strike
        // at 0.5 s, or HitTimes would begin too late to count twelve.
        Fly(line, {});
        EXPECT_EQ(HitTimes(pad, mon).size(), 12u);
        // One hit from the line and twelve from the pad, at 1,000 each, with or without the
        // visuals.
        EXPECT_EQ(1'000'000 - mon.statData.HealthPoint(), 13'000);
        mon.Owner().Destroy();
        engine.Frame();
    }
}

} // namespace
} // namespace battle_test

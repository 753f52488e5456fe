/*
 * Runs the standalone shot components beside the shared AttackShot component set to the matching
 * shotType and compares what the same pair of monsters loses to them. A shot is registered with
 * AddShot, launched with Fire and run to its end with Fly, after which Loss reads the damage.
 * Later tests cover the pass, pad and dash forms on their own. Since hit points carry over from
 * one shot to the next, expected losses add up within a test.
 */
#include "ShotKindSupport.h"
#include "engine/template/TemplateLibrary.h"

namespace battle_test {
namespace {

using StandaloneShotTest = ShotKindTest;

TEST_F(StandaloneShotTest, EachStandaloneHitsLikeItsKindButSpinsTheWholeShot) {
    struct Case {
        const char* standalone;
        int kind;
        engine::Json fields;
        float launchTurn; ///< the kind's own turn of the shot at launch
        bool body;
    } const cases[] = {
        {"Attack_InstantShot", 0, {{"hitType", 2}, {"hitRange", 1.5}}, 0, false},
        {"Attack_LineShot", 2, {{"hitType", 2}, {"hitRange", 1.5}}, 0, true},
        {"Attack_CurveShot", 1, {{"hitType", 2}, {"hitRange", 1.5}}, 0, true},
        {"Attack_FallShot", 4, {{"hitType", 2}, {"hitRange", 1.5}}, -45, true},
        {"Attack_PassShot", 3, {{"shotRange", 3}}, 0, true},
        {"Attack_BeatShot", 5, {{"shotRange", 3}, {"beatSpeed", 0.09}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standalone);
        std::int64_t losses[2][2] = {};
        // Pass 0 is the AttackShot with the kind number, pass 1 the standalone, and the same
        // number indexes losses.
        for (int standalone = 0; standalone < 2; ++standalone) {
            engine::Json fields = c.fields;
            fields["bodyRotateSpeed"] = 10;
            fields["prefab_body"] = "Test/Body";
            if (!standalone) fields["shotType"] = c.kind;
            AddShot("Test/Pair", fields, standalone ? c.standalone : "AttackShot");
            BaseUnit& target = Mon(2.0f);
            BaseUnit& near = Mon(2.6f);
            ShotBase& shot = Fire("Test/Pair", &target);
            // The handle is taken before the flight because the shot reference dangles once the
            // shot is freed.
            const engine::Handle<engine::GameObject> object(&shot.Owner());
            if (c.body) {
                // Three frames at a bodyRotateSpeed of 10 give 30 degrees. The standalone shows
                // them on the shot itself and leaves the body at 0; the kind keeps its launch turn
                // and spins the child.
                engine.Frames(3);
                ASSERT_TRUE(object);
                ASSERT_EQ(shot.Owner().ChildCount(), 1u) << "the body";
                const float whole = shot.GetTransform().LocalEulerAngles().z;
                const float body = shot.Owner().Child(0)->GetTransform().LocalEulerAngles().z;
                EXPECT_NEAR(whole, standalone ? 30.0f : c.launchTurn, 1e-3f);
                EXPECT_NEAR(body, standalone ? 0.0f : 30.0f, 1e-3f);
            }
            Fly(shot, {});
            EXPECT_FALSE(object);
            losses[standalone][0] = Loss(target);
            losses[standalone][1] = Loss(near);
            target.Owner().Destroy();
            near.Owner().Destroy();
            // The frame completes the destruction, so the next pair does not share its spots with
            // the old one.
            engine.Frame();
        }
        // Without this check two shots that both miss would pass as equal.
        EXPECT_GT(losses[0][0], 0);
        EXPECT_EQ(losses[1][0], losses[0][0]) << "the target";
        EXPECT_EQ(losses[1][1], losses[0][1]) << "the unit beside it";
    }
}

TEST_F(StandaloneShotTest, TheStandalonePassHasNoLimitAndTheStandalonePadLiesUnderTheTarget) {
    std::vector<BaseUnit*> row;
    for (int i = 0; i < 8; ++i)
        row.push_back(&Mon(1.0f + 0.5f * static_cast<float>(i)));
    // The row stands at 1.0 to 4.5, inside the range of 6, so only a hit limit could spare a unit.
    AddShot("Test/Pass", {{"shotRange", 6}, {"shotSpeed", 10}}, "Attack_PassShot");
    Fly(Fire("Test/Pass", nullptr), {});
    for (BaseUnit* u : row)
        EXPECT_EQ(Loss(*u), 1'000);

    AddShot("Test/Pad", {{"padTime", 0.6}}, "Attack_PadShot");
    ShotBase& pad = Fire("Test/Pad", row[7]);
    EXPECT_FLOAT_EQ(pad.targetUnitPos.x, row[7]->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(pad.targetUnitPos.z, 1.0f);
    Fly(pad, {});
    // 1,000 from the pass shot and 1,000 from the pad; the unit at 1.0 keeps its single loss.
    EXPECT_EQ(Loss(*row[7]), 2'000) << "one strike at 0.5 s, at the target";
    EXPECT_EQ(Loss(*row[0]), 1'000);
}

TEST_F(StandaloneShotTest, ADashShotIsGoneInItsFrameAndHitsNobody) {
    BaseUnit& target = Mon(0.8f);
    AddShot("Test/Dash", engine::Json::object(), "Dash_NoShot");
    for (BaseUnit* aimed : {&target, static_cast<BaseUnit*>(nullptr)}) {
        ShotBase& dash = Fire("Test/Dash", aimed, nullptr, [](ShotBase& s) { s.targetUnitPos = {9, 9, 9}; });
        EXPECT_EQ(dash.GetShotType(), E_ShotType::DASH);
        // The callback's 9 survives only without a target; an aimed dash takes the target's x
        // instead.
        EXPECT_FLOAT_EQ(dash.targetUnitPos.x, aimed ? 0.8f : 9.0f);
        const engine::Handle<engine::GameObject> object(&dash.Owner());
        engine.Frame();
        EXPECT_FALSE(object);
        EXPECT_EQ(Loss(target), 0);
    }

    // The shipped base shoes dash with it: no shot object is left behind.
    engine::GameObject* shoes = Library().Load("Prefabs/Equip/Shoes/S_BASE/S_BASE");
    ASSERT_NE(shoes, nullptr);
    ASSERT_EQ(shoes->GetComponent<ShotBase>()->GetShotType(), E_ShotType::DASH);
    hero->AttackShotNonDelay(shoes);
    EXPECT_EQ(gm->shotLayer->ChildCount(), 1u) << "fired at the monster in reach";
    engine.Frame();
    EXPECT_EQ(gm->shotLayer->ChildCount(), 0u);
    EXPECT_EQ(Loss(target), 0);
}

} // namespace
} // namespace battle_test

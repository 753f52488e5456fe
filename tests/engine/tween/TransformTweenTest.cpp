/*
 * Tests the tweens that act on transforms and colours, driven by a real engine. Each test starts
 * tweens through Tweens, lets time pass with Advance or with single frames, and then reads the
 * transform or value they write. The cases cover the time scale, shaped moves, stopping by id or
 * by object, getter and setter pairs, and sequences mixed with delayed calls. Values during a
 * tween are checked loosely, while end values are mostly expected to be exact.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TransformTweenTest : public testing_support::EngineTest {
protected:
    GameObject& object = engine.CreateObject("Hero");
    // Has to stay below object, since members are initialised in this order and the transform is
    // taken from it.
    Transform& t = object.GetTransform();
};

TEST_F(TransformTweenTest, MovesFollowTheTimeScaleUnlessUnscaled) {
    GameObject& other = engine.CreateObject("Bar");
    Tweens::Move(t, {10, 0, 0}, 1)->SetEase(Ease::Linear);
    Tweens::LocalMoveX(other.GetTransform(), 10, 1)->SetEase(Ease::Linear).SetUpdate(true);
    engine.GetTime().SetTimeScale(0.5f);
    Advance(1.0);
    // One real second at half speed is 0.5 s of tween time, so 10 * 0.5 = 5. The tolerance of 0.2
    // equals 0.04 s of movement.
    EXPECT_NEAR(t.Position().x, 5, 0.2f);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 10) << "unscaled: done after one real second";
    engine.GetTime().SetTimeScale(0);
    Advance(1.0);
    EXPECT_NEAR(t.Position().x, 5, 0.2f) << "frozen at time scale 0";
    engine.GetTime().SetTimeScale(2);
    // Half the tween is left, 0.5 s, and this advance supplies 1 s at double speed, so it ends
    // exactly on its target.
    Advance(0.5);
    EXPECT_EQ(t.Position(), (Vec3{10, 0, 0}));
}

TEST_F(TransformTweenTest, ShapedTweensEndWhereTheyShould) {
    struct Case {
        const char* name;
        // A function and not a finished tween, so each one starts only after the loop has reset
        // the transform.
        std::function<TweenPtr()> start;
        std::function<bool()> midway; // something only true during the tween
        Vec3 position, scale;
    };
    // Shake and punch end where they began, so only the midway check proves that they moved. The
    // path's check asks for a point between the two corners, with y already near 2, so a straight
    // line to the end would not pass.
    const Case cases[] = {
        {"jump",
         [&] {
             return Tweens::Jump(t, {4, 0, 0}, 2, 2, 1);
         },
         [&] { return t.Position().y > 0.5f; },
         {4, 0, 0},
         {1, 1, 1}},
        {"shake",
         [&] {
             return Tweens::ShakePosition(t, 0.5f, {1, 1, 0});
         },
         [&] { return t.LocalPosition() != Vec3{}; },
         {0, 0, 0},
         {1, 1, 1}},
        {"punch",
         [&] {
             return Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
         },
         [&] { return t.LocalScale().x > 1.1f; },
         {0, 0, 0},
         {1, 1, 1}},
        {"path",
         [&] {
             return Tweens::Path(t, {{0, 2, 0}, {2, 2, 0}}, 1);
         },
         [&] { return t.Position().y > 1.9f && t.Position().x > 0.5f && t.Position().x < 1.5f; },
         {2, 2, 0},
         {1, 1, 1}},
    };
    for (const auto& c : cases) {
        // The cases share one transform, and each starts from the origin at normal size.
        t.SetPosition({});
        t.SetLocalScale(Vec3::One());
        bool done = false;
        c.start()->SetEase(Ease::Linear).OnComplete([&] { done = true; });
        bool seen = false;
        // The limit makes a tween that does not complete fail the checks below instead of looping
        // forever.
        for (int i = 0; i < 70 && !done; ++i) {
            engine.Frame();
            seen = seen || c.midway();
        }
        EXPECT_TRUE(done) << c.name;
        EXPECT_TRUE(seen) << c.name;
        EXPECT_TRUE(Near(t.Position(), c.position)) << c.name;
        EXPECT_TRUE(Near(t.LocalScale(), c.scale)) << c.name;
    }
}

TEST_F(TransformTweenTest, TweensStopWithTheirObjectAndAnswerByIdAndTarget) {
    Tweens::Scale(t, 2.0f, 1)->SetId(111);
    Tweens::Move(t, {1, 1, 0}, 1);
    engine.Frame();
    EXPECT_TRUE(Tweens::IsTweening(111));
    EXPECT_TRUE(Tweens::IsTweening(object));
    // Counts both the scale tween with an id and the move without one: tweens on a transform
    // belong to its object.
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_FALSE(Tweens::IsTweening(111));

    GameObject& doomed = engine.CreateObject("Doomed");
    Tweens::Move(doomed.GetTransform(), {5, 0, 0}, 1)->SetId("doomed");
    engine.Frame();
    doomed.Destroy();
    engine.Frames(3); // the tween must not touch the destroyed object
    EXPECT_FALSE(Tweens::IsTweening("doomed"));
    EXPECT_EQ(Tweens::Of(engine).Count(), 0u);
}

TEST_F(TransformTweenTest, ColoursAndAlphaThroughAGetterAndASetter) {
    Color tint = Color::White();
    // Both functions refer to the local tint, so it has to live until the tweens end. The advances
    // below add up to more than each tween's delay and duration.
    const auto get = [&] { return tint; };
    const auto set = [&](Color c) { tint = c; };
    Tweens::To(engine, get, set, Color::FromBytes(255, 0, 0), 0.5f)->SetEase(Ease::OutBack);
    Advance(0.25);
    // Out-back stands at about 1.09 halfway through, so green has already reached its end value or
    // passed it.
    EXPECT_LT(tint.g, 0.5f);
    EXPECT_EQ(tint.a, 1);
    Advance(0.3);
    EXPECT_EQ(tint, Color::FromBytes(255, 0, 0));
    Tweens::Fade(engine, get, set, 0, 0.2f)->SetDelay(0.1f);
    Advance(0.05);
    EXPECT_EQ(tint.a, 1) << "waiting out its delay";
    Advance(0.3);
    EXPECT_EQ(tint, Color::FromBytes(255, 0, 0, 0)) << "only the alpha moved";
}

TEST_F(TransformTweenTest, SequencesOfTransformTweensWithDelayedCalls) {
    std::vector<std::string> log;
    auto sequence = Tweens::NewSequence(engine);
    sequence->Append(*Tweens::ScaleX(t, 1.2f, 0.1f))
        .Append(*Tweens::ScaleX(t, 1.0f, 0.1f))
        .AppendCallback([&] { log.push_back("bounced"); })
        .Join(Tweens::LocalMoveY(t, 3, 0.2f)->SetEase(Ease::OutBack).SetDelay(0.1f))
        .OnComplete([&] { log.push_back("done"); });
    // Falls inside the second scale step, which runs from 0.1 s to 0.2 s, so "delayed" is logged
    // before "bounced".
    Tweens::DelayedCall(engine, 0.15f, [&] { log.push_back("delayed"); });
    Advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"delayed", "bounced", "done"}));
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 3.0f);
}

} // namespace
} // namespace engine

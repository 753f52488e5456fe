/*
 * Tests easing curves, single tweens and sequences with a TweenRunner alone, without an engine.
 * The fixture steps the runner by hand, so each test decides how much scaled and unscaled time
 * passes and can put an update exactly on a boundary or far beyond it. Tweens read and write the
 * fixture's value through closures. To hands a tween to the runner, while Make builds a loose one
 * for a sequence to take over.
 */
#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

/// A float property and a runner stepped on a virtual clock.
struct TweenFixture : ::testing::Test {
    float value = 0;
    TweenRunner runner;

    std::shared_ptr<ValueTween<float>> To(float to, float duration) {
        return runner.To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    // Builds the same tween as To but does not register it, so it moves only once a sequence runs
    // it.
    std::shared_ptr<ValueTween<float>> Make(float to, float duration) {
        return std::make_shared<ValueTween<float>>([this] { return value; }, [this](float v) { value = v; },
                                                   to, duration);
    }
    // Seconds are unscaled time, rounded to whole steps: 0.5 s at 1/60 gives 30 updates. Each
    // update passes the scaled step first and the unscaled one second, so a time scale of 0 still
    // moves unscaled tweens.
    void Run(float seconds, float step = kStep, float timeScale = 1) {
        const int steps = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < steps; ++i)
            runner.Update(step * timeScale, step);
    }
};

TEST(EaseTest, EveryKindStartsAtZeroAndEndsExactlyAtOne) {
    // Goes by the enum's numbers, so it covers only the values from Default to OutBounce; one
    // placed after OutBounce would be missed.
    for (int i = static_cast<int>(Ease::Default); i <= static_cast<int>(Ease::OutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << EaseName(ease);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

TEST(EaseTest, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Worked values at 0.5: out-quad is 1 - 0.5^2 = 0.75, out-cubic 1 - 0.5^3 = 0.875 and in-expo
    // 2^-5 = 0.03125. Default is expected to agree with out-quad.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::Default, 0.5f, 0.75f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
    // Overshoots: out-back passes 1 before settling, in-elastic swings below 0 before its end.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.05f);
    // Starts at 0, so the check passes only if the curve really dips below it.
    float lowest = 0;
    for (float t = 0.5f; t < 1.0f; t += 0.01f)
        lowest = std::min(lowest, Evaluate(Ease::InElastic, t));
    EXPECT_LT(lowest, -0.2f);
}

TEST_F(TweenFixture, StartsFromTheValueAtItsStartAfterTheDelay) {
    auto tween = To(10, 1);
    tween->SetDelay(0.5f).SetEase(Ease::Linear);
    runner.Update(0.25f, 0.25f);
    value = 4; // changed while the delay runs: the tween must start from here
    runner.Update(0.25f, 0.25f);
    // The two updates use up the delay of 0.5 s exactly, so no time is left to move.
    EXPECT_FLOAT_EQ(value, 4);
    runner.Update(0.5f, 0.5f);
    // Halfway from 4 to 10: 4 + 6 * 0.5 = 7. Had the start been read before the delay, this would
    // be 5.
    EXPECT_FLOAT_EQ(value, 7);
    // Only 0.5 s is left, so this runs past the end; the value must stop at 10 and not be carried
    // further.
    runner.Update(0.6f, 0.6f);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenFixture, EndValuesAreExactUnderEveryEaseAndTimeScale) {
    for (Ease ease :
         {Ease::Default, Ease::OutBack, Ease::InElastic, Ease::OutExpo, Ease::InExpo, Ease::OutCubic}) {
        for (float scale : {1.0f, 0.2f, 3.0f}) {
            value = 0;
            bool done = false;
            To(5, 0.7f)->SetEase(ease).OnComplete([&] { done = true; });
            // Stops one step before the end, and the next run goes one step beyond it. At scale
            // 0.2 the tween takes 3.5 s, or 210 steps, so it is checked after 209 and after 211.
            Run(0.7f / scale - kStep, kStep, scale);
            EXPECT_FALSE(done) << EaseName(ease) << " x" << scale;
            Run(2 * kStep, kStep, scale);
            EXPECT_TRUE(done) << EaseName(ease) << " x" << scale;
            EXPECT_EQ(value, 5) << EaseName(ease) << " x" << scale;
        }
    }
}

TEST_F(TweenFixture, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesGoOn) {
    float other = 0;
    To(1, 1)->SetEase(Ease::Linear);
    runner.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    // Scaled time stands still for all 30 updates while unscaled time adds up to 0.5 s.
    Run(0.5f, kStep, 0);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(other, 0.5f, 1e-4f);
}

TEST_F(TweenFixture, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        float at, expected;
    };
    // In a yoyo every second loop runs backwards, so 1.25 is a quarter of the way back: 1 - 0.25 =
    // 0.75. The third loop runs forwards again, which gives 0.5 at 2.5 and an end at 1.
    const Case cases[] = {
        {LoopType::Restart, 1.25f, 0.25f}, {LoopType::Restart, 2.25f, 0.25f}, {LoopType::Restart, 3.0f, 1.0f},
        {LoopType::Yoyo, 1.25f, 0.75f},    {LoopType::Yoyo, 2.5f, 0.5f},      {LoopType::Yoyo, 3.0f, 1.0f},
    };
    for (const auto& c : cases) {
        value = 0;
        auto tween = To(1, 1);
        tween->SetEase(Ease::Linear).SetLoops(3, c.type);
        runner.Update(0, 0); // joins the runner
        runner.Update(c.at, c.at);
        EXPECT_NEAR(value, c.expected, 1e-5f) << static_cast<int>(c.type) << " at " << c.at;
        // Cases read before 3.0 are still running and would go on writing value during the next
        // one.
        runner.KillAll();
        runner.Update(0, 0);
    }
    // Endless loops never complete.
    value = 0;
    auto endless = To(1, 0.5f);
    endless->SetLoops(Tween::kInfinite, LoopType::Yoyo);
    // 1000 updates, enough for 200 loops of 0.5 s.
    Run(100, 0.1f);
    EXPECT_TRUE(endless->IsPlaying());
}

TEST_F(TweenFixture, SequenceHandsTimeLeftAtABoundaryToTheNextStep) {
    // Out-back overshoots past 10 just before its end; the second step must still start from
    // exactly 10, and the time that overran the first step's end must not be lost.
    std::vector<float> startsOfSecond;
    // Kept in a variable so that its StartValue can be read after the sequence has taken it over.
    auto second = Make(20, 1);
    second->SetEase(Ease::Linear);
    auto sequence = runner.NewSequence();
    sequence->Append(Make(10, 1)->SetEase(Ease::OutBack))
        .AppendCallback([&] { startsOfSecond.push_back(value); })
        .Append(*second);
    runner.Update(0, 0);
    runner.Update(0.9f, 0.9f);
    EXPECT_GT(value, 10.0f);   // overshooting
    runner.Update(0.3f, 0.3f); // 0.1 s into the first step's end, 0.2 s into the second
    ASSERT_EQ(startsOfSecond.size(), 1u);
    EXPECT_EQ(startsOfSecond[0], 10.0f);
    EXPECT_EQ(second->StartValue(), 10.0f);
    // 0.2 s of a linear second from 10 to 20: 10 + 10 * 0.2 = 12. Dropping the overrun would leave
    // it at 10.
    EXPECT_NEAR(value, 12.0f, 1e-4f);
    runner.Update(0.8f, 0.8f);
    EXPECT_EQ(value, 20.0f);
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenFixture, OneLongStepThroughASequenceRunsEveryStepInOrder) {
    std::vector<std::string> log;
    float other = 0;
    auto sequence = runner.NewSequence();
    sequence->Append(Make(1, 0.5f)->OnComplete([&] { log.push_back("a=" + std::to_string(value)); }))
        .Join(
            runner.To<float>([&] { return other; }, [&](float v) { other = v; }, 3.0f, 1.0f)->OnComplete([&] {
                log.push_back("joined");
            }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Make(-1, 0.5f)->SetEase(Ease::InElastic))
        .OnComplete([&] { log.push_back("done"); });
    // The joined tween starts together with the first and lasts longer, so it sets the end of that
    // step: 1.0, plus the 0.25 interval and the last 0.5, makes 1.75.
    EXPECT_FLOAT_EQ(sequence->LoopDuration(), 1.75f);
    runner.Update(0, 0);
    runner.Update(5, 5);
    // A single update of 5 s passes everything at once, yet the calls come in the order of their
    // times: 0.5, 1.0, 1.25 and 1.75.
    EXPECT_EQ(log, (std::vector<std::string>{"a=1.000000", "joined", "callback", "done"}));
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(other, 3.0f);
    EXPECT_EQ(runner.Count(), 0u); // the joined tween left the runner when it joined
}

TEST_F(TweenFixture, LoopingSequencesReplayTheirCallbacks) {
    struct Case {
        LoopType type;
        float expectedAtEnd;
    };
    for (const auto& c : {Case{LoopType::Restart, 2.0f}, Case{LoopType::Yoyo, 0.0f}}) {
        value = 0;
        int calls = 0;
        auto sequence = runner.NewSequence();
        sequence->Append(Make(2, 1)->SetEase(Ease::Linear))
            .AppendCallback([&] { ++calls; })
            .SetLoops(4, c.type);
        runner.Update(0, 0);
        runner.Update(2.5f, 2.5f); // crosses two loop ends in one step
        // The callback sits at the end of a loop of 1 s. Restart passes it at 1 s and 2 s. Yoyo
        // passes it at 1 s and turns there, and the way back does not call it again.
        EXPECT_EQ(calls, c.type == LoopType::Restart ? 2 : 1);
        runner.Update(10, 10);
        // All four loops are done: restart has called once in each, yoyo only in its two forward
        // loops. An even number of yoyo loops ends at the start value, hence the expected 0.
        EXPECT_EQ(calls, c.type == LoopType::Restart ? 4 : 2);
        EXPECT_FLOAT_EQ(value, c.expectedAtEnd);
    }
}

TEST_F(TweenFixture, KillWithOrWithoutCompleting) {
    bool done = false;
    auto a = To(10, 1);
    a->SetId(111).OnComplete([&] { done = true; });
    runner.Update(0.5f, 0.5f);
    EXPECT_TRUE(runner.IsTweening(111));
    EXPECT_FALSE(runner.IsTweening("111b"));
    EXPECT_EQ(runner.Kill(111), 1);
    EXPECT_FALSE(done);
    EXPECT_FALSE(runner.IsTweening(111));
    // A plain kill leaves the value wherever it stood, neither at the start nor at the end.
    const float stopped = value;
    runner.Update(1, 1);
    EXPECT_EQ(value, stopped);

    auto b = To(3, 1);
    b->SetId("fill").OnComplete([&] { done = true; });
    EXPECT_TRUE(runner.IsTweening("fill")); // already counts before its first update
    // With true, the kill moves the value to its end and runs OnComplete. The flag is still false
    // from the first kill, so it can only be set here.
    runner.Kill("fill", true);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 3);
}

TEST_F(TweenFixture, CallbacksMayStartAndKillTweensSafely) {
    auto first = To(1, 0.1f);
    std::shared_ptr<ValueTween<float>> next;
    // Runs inside the runner's update. The new tween is added before KillAll, so the kill has to
    // reach tweens that joined while the update was still going on.
    first->OnComplete([&] {
        next = To(5, 0.1f);
        runner.KillAll();
    });
    runner.Update(0.2f, 0.2f);
    // Still the end value of the first tween: the one started in its callback was killed before it
    // wrote anything.
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->IsActive()); // KillAll reached the tween added during the update
    next = To(7, 0.1f);
    runner.Update(0.05f, 0.05f); // added outside an update: joins and moves in this one
    EXPECT_GT(value, 1);
}

TEST_F(TweenFixture, ALinkedTweenStopsWhenItsTargetIsGone) {
    bool alive = true;
    // The link is a function the runner can ask for as long as the tween lives. Once it answers
    // false, the tween is dropped without another write, which matters when its target no longer
    // exists.
    To(10, 1)->SetLink([&] { return alive; });
    runner.Update(0.5f, 0.5f);
    const float last = value;
    alive = false;
    runner.Update(0.1f, 0.1f);
    EXPECT_EQ(value, last);
    EXPECT_EQ(runner.Count(), 0u);
}

} // namespace
} // namespace engine

/*
 * Checks calls that run after a delay, by method name or as lambdas, against exact frame numbers.
 * The fixture fixes the frame step at 0.1 s, so a due time translates into a frame count and the
 * tests step the engine up to it or past it. A component records the frames in which its methods
 * ran, and the assertions compare those lists. Time scale, repetition, cancelling, hiding,
 * destruction, exceptions and refused requests are covered.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace engine {
namespace {

using ::testing::ElementsAre;

/// Records the frame of every call it receives by name.
struct Caller : Component {
    std::vector<std::int64_t> ticks;
    std::vector<std::int64_t> tocks;
    void Tick() { ticks.push_back(GetEngine().GetTime().FrameCount()); }
    void Tock() { tocks.push_back(GetEngine().GetTime().FrameCount()); }
    // Delayed calls by name are looked up in this table, so a name left out here is refused when
    // the call is made, as Missing is further down.
    static void DeclareMethods(MethodTable& m) {
        m.Add("Tick", &Caller::Tick);
        m.Add("Tock", &Caller::Tock);
    }
};

class DelayedCallTest : public testing_support::EngineTest {
protected:
    DelayedCallTest() { engine.GetTime().SetFrameStep(0.1f); }
    Caller& caller = engine.CreateObject("caller").AddComponent<Caller>();
};

TEST_F(DelayedCallTest, DelayRunsInScaledTime) {
    // At 0.1 s per frame a 1 s delay falls due in frame 10 at scale 1, frame 5 at
    // scale 2, and never while the scale is 0.
    const struct {
        float scale;
        std::vector<std::int64_t> expected;
    } cases[] = {{1.0f, {10}}, {2.0f, {5}}, {0.5f, {20}}, {0.0f, {}}};
    for (const auto& c : cases) {
        // A new engine per case starts its clock and frame count at zero, so the expected frames
        // are absolute. Thirty frames outlast the slowest case, due in frame 20.
        Engine local;
        local.GetTime().SetFrameStep(0.1f);
        local.GetTime().SetTimeScale(c.scale);
        auto& k = local.CreateObject("k").AddComponent<Caller>();
        k.CallLater("Tick", 1.0f);
        local.Frames(30);
        EXPECT_EQ(k.ticks, c.expected) << "scale " << c.scale;
    }
}

TEST_F(DelayedCallTest, RepeatingCallsKeepTheirPeriod) {
    // First due at 0.2 s, then every 0.3 s: 0.2, 0.5 and 0.8 s are frames 2, 5 and 8.
    caller.CallRepeating("Tick", 0.2f, 0.3f);
    engine.Frames(10);
    EXPECT_THAT(caller.ticks, ElementsAre(2, 5, 8));
    engine.GetTime().SetTimeScale(0);
    engine.Frames(10);
    EXPECT_THAT(caller.ticks, ElementsAre(2, 5, 8)) << "scale 0 stops repeating calls too";
    engine.GetTime().SetTimeScale(1);
    engine.Frame();
    EXPECT_THAT(caller.ticks, ElementsAre(2, 5, 8, 21)) << "due at 1.1 s of scaled time, reached in frame 21";
}

TEST_F(DelayedCallTest, CancelByNameAllOrOne) {
    caller.CallLater("Tick", 0.1f);
    const TimerHandle second = caller.CallLater("Tick", 0.2f);
    caller.CallLater("Tick", 0.3f);
    caller.CallLater("Tock", 0.1f);
    EXPECT_TRUE(caller.IsCallPending("Tick"));

    EXPECT_TRUE(caller.CancelCall(second));
    EXPECT_FALSE(caller.CancelCall(second)) << "cancelling twice";
    engine.Frame();
    EXPECT_THAT(caller.ticks, ElementsAre(1));
    // Only the 0.3 s Tick is left to cancel: the first ran in frame 1 and the second was cancelled
    // by its handle.
    caller.CancelCalls("Tick");
    EXPECT_FALSE(caller.IsCallPending("Tick"));
    EXPECT_FALSE(caller.IsCallPending()) << "Tock already ran";
    engine.Frames(5);
    EXPECT_THAT(caller.ticks, ElementsAre(1));
    EXPECT_THAT(caller.tocks, ElementsAre(1));

    caller.CallRepeating("Tick", 0.1f, 0.1f);
    caller.CallLater("Tock", 0.5f);
    caller.CancelCalls();
    engine.Frames(10);
    EXPECT_THAT(caller.ticks, ElementsAre(1));
    EXPECT_FALSE(caller.IsCallPending());
}

TEST_F(DelayedCallTest, ACallMadeDuringAFrameWaitsForTheNext) {
    struct Chain : Component {
        std::vector<std::int64_t> frames;
        void OnUpdate() override {
            // Both conditions keep OnUpdate from starting a second chain: one covers the wait for
            // the first run, the other the time after it. Queued in frame 1, the zero delay call
            // runs in frame 2 and requeues itself for 3 and 4.
            if (frames.empty() && !IsCallPending()) CallLater("next", 0, [this] { Again(); });
        }
        void Again() {
            frames.push_back(GetEngine().GetTime().FrameCount());
            if (frames.size() < 3) CallLater("next", 0, [this] { Again(); });
        }
    };
    auto& chain = engine.CreateObject("chain").AddComponent<Chain>();
    engine.Frames(5);
    EXPECT_THAT(chain.frames, ElementsAre(2, 3, 4));
}

TEST_F(DelayedCallTest, CallsRunWhileHiddenAndEndWithTheComponent) {
    caller.CallRepeating("Tick", 0.1f, 0.1f);
    caller.Owner().SetActive(false);
    engine.Frames(2);
    EXPECT_THAT(caller.ticks, ElementsAre(1, 2)) << "a hidden object's calls go on";
    caller.SetEnabled(false);
    engine.Frame();
    EXPECT_EQ(caller.ticks.size(), 3u);

    caller.Owner().Destroy();
    engine.Frame(); // the call of this frame still runs; the object goes at its end
    // The component is gone now, so the check asks the engine instead of the caller reference.
    EXPECT_EQ(engine.PendingCallCount(), 0u);
    engine.Frames(3);
}

TEST_F(DelayedCallTest, ACallCanCancelItselfOrOthersWhileRunning) {
    struct Selfish : Component {
        int runs = 0;
        TimerHandle other;
        void OnStart() override {
            CallRepeating("self", 0.1f, 0.1f, [this] {
                ++runs;
                CancelCalls("self");
                // The handle is read when the lambda runs, after OnStart has assigned it. Both
                // calls are due together and this one was made first, so it must stop the other
                // before its turn; a failure would show as 101.
                CancelCall(other);
            });
            other = CallLater("other", 0.1f, [this] { runs += 100; });
        }
    };
    auto& selfish = engine.CreateObject("s").AddComponent<Selfish>();
    engine.Frames(5);
    EXPECT_EQ(selfish.runs, 1);
}

TEST_F(DelayedCallTest, AFailingCallIsLoggedAndOthersRun) {
    // Made first and due in the same frame as Tick, so the exception must be caught per call for
    // Tick to run.
    caller.CallLater("broken", 0.1f, [] { throw std::runtime_error("no target"); });
    caller.CallLater("Tick", 0.1f);
    engine.Frame();
    EXPECT_THAT(caller.ticks, ElementsAre(1));
    EXPECT_TRUE(log.Contains(platform::LogType::Exception, "delayed call \"broken\": no target"));
}

TEST_F(DelayedCallTest, UnknownMethodsAndBadIntervalsAreRefused) {
    EXPECT_TRUE(caller.CallLater("Missing", 1.0f).Empty());
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "Caller has no method \"Missing\""));
    EXPECT_TRUE(caller.CallRepeating("Tick", 0.0f, 0.0f).Empty());
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "interval"));
    EXPECT_FALSE(caller.IsCallPending());
}

TEST_F(DelayedCallTest, EngineCallsAndDelayedDestroy) {
    int fired = 0;
    // 0.25 s lies between frames, so the call waits for frame 3 at 0.3 s; after two frames it is
    // still pending.
    const TimerHandle call = engine.CallLater(0.25f, [&] { ++fired; });
    GameObject& doomed = engine.CreateObject("doomed");
    Handle<GameObject> handle(&doomed);
    engine.Destroy(&doomed, 0.5f);
    engine.Frames(2);
    EXPECT_TRUE(engine.IsCallPending(call));
    engine.Frame();
    EXPECT_EQ(fired, 1);
    engine.Frame();
    EXPECT_TRUE(handle);
    engine.Frame(); // 0.5 s: destroyed at the end of this frame
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace engine

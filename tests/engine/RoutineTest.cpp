/*
 * Checks when coroutines owned by components resume and how they end. A test starts a routine,
 * steps the engine frame by frame, then compares the recorded steps or counters and the state kept
 * by the RoutineHandle. Most waits here are counted in frames of 0.1 seconds, so a duration
 * translates directly into a frame number. Endings covered are success, an explicit stop,
 * deactivation, destruction and an exception.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace engine {
namespace {

using ::testing::ElementsAre;

/// Runs routines on demand and writes what they reach, with the frame number.
struct Runner : Component {
    std::vector<std::string> steps;
    void Note(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(GetEngine().GetTime().FrameCount()));
    }
    // Gives every frame a fixed mark, against which the order of the other steps can be read.
    void OnLateUpdate() override { Note("late"); }

    Routine Scaled(float seconds) {
        Note("begin");
        co_await WaitSeconds(seconds);
        Note("scaled");
    }
    Routine Real(float seconds) {
        co_await WaitRealSeconds(seconds);
        Note("real");
    }
    Routine Frames() {
        co_await NextFrame();
        Note("next");
        co_await EndOfFrame();
        Note("end");
    }
    // The counter belongs to the caller and must outlive the routine, which writes through the
    // pointer after each wait.
    Routine Forever(int* resumes) {
        while (true) {
            co_await NextFrame();
            ++*resumes;
        }
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    RoutineTest() { engine.GetTime().SetFrameStep(0.1f); }
    GameObject& object = engine.CreateObject("runner");
    // Declared after object because members are initialised in declaration order and this one is
    // added to it.
    Runner& runner = object.AddComponent<Runner>();

    [[nodiscard]] std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& s : runner.steps)
            if (!s.starts_with(prefix)) out.push_back(s);
        return out;
    }
};

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScale) {
    // One scaled second at 0.1 per frame takes 10 frames; at scale 2 each frame counts 0.2, so 5
    // suffice; at scale 0 scaled time stands still and the wait never ends.
    const struct {
        float scale;
        const char* reached; // "" when it never resumes
    } cases[] = {{1.0f, "scaled@10"}, {2.0f, "scaled@5"}, {0.0f, ""}};
    for (const auto& c : cases) {
        // A new engine for each case starts the frame count at 0, which the expected "@" numbers
        // rely on.
        Engine local;
        local.GetTime().SetFrameStep(0.1f);
        local.GetTime().SetTimeScale(c.scale);
        auto& r = local.CreateObject("r").AddComponent<Runner>();
        const RoutineHandle h = r.StartRoutine(r.Scaled(1.0f));
        EXPECT_EQ(r.steps.front(), "begin@0") << "a routine runs at once up to its first wait";
        local.Frames(30);
        std::erase_if(r.steps, [](const std::string& s) { return s.starts_with("late") || s == "begin@0"; });
        if (*c.reached) {
            EXPECT_THAT(r.steps, ElementsAre(c.reached)) << "scale " << c.scale;
            EXPECT_EQ(h.State(), RoutineState::Succeeded);
        } else {
            EXPECT_TRUE(r.steps.empty()) << "scale 0";
            EXPECT_TRUE(h.Running());
        }
    }
}

TEST_F(RoutineTest, RealWaitsIgnoreTheScaleAndCountThroughASuspension) {
    engine.GetTime().SetTimeScale(0);
    runner.StartRoutine(runner.Real(0.5f));
    // Five frames of 0.1 unscaled seconds cover the 0.5 second wait although the scale is 0.
    engine.Frames(5);
    EXPECT_THAT(Without("late"), ElementsAre("real@5"));

    runner.steps.clear();
    runner.StartRoutine(runner.Real(60.0f));
    const double before = engine.GetTime().UnscaledNow();
    // The 120 suspended seconds exceed the 60 second wait, so it is already due when frame 6 runs.
    engine.Suspend(120.0);
    EXPECT_EQ(engine.GetTime().UnscaledNow(), before) << "unscaled frame time stands still while suspended";
    engine.Frame();
    EXPECT_THAT(Without("late"), ElementsAre("real@6")) << "resumes in the first frame after the suspension";
}

TEST_F(RoutineTest, FrameWaitsResumeAroundTheLateUpdate) {
    runner.StartRoutine(runner.Frames());
    engine.Frames(2);
    // In frame 1 NextFrame resumes before the late update and EndOfFrame after it, both in the
    // same frame. The routine is then finished, so frame 2 leaves only the late mark.
    EXPECT_THAT(runner.steps, ElementsAre("next@1", "late@1", "end@1", "late@2"));
}

TEST_F(RoutineTest, ConditionsAreCheckedFromTheNextFrame) {
    // The flag is true before the wait begins, yet the routine resumes in frame 1 and not at once
    // in frame 0.
    bool open = true;
    struct Gate : Component {
        Routine Wait(bool* flag, std::vector<std::int64_t>* out) {
            co_await WaitUntil([flag] { return *flag; });
            out->push_back(GetEngine().GetTime().FrameCount());
            co_await WaitWhile([flag] { return *flag; });
            out->push_back(GetEngine().GetTime().FrameCount());
        }
    };
    std::vector<std::int64_t> frames;
    auto& gate = object.AddComponent<Gate>();
    gate.StartRoutine(gate.Wait(&open, &frames));
    engine.Frames(3);
    EXPECT_THAT(frames, ElementsAre(1));
    // WaitWhile has held through frames 2 and 3; with the flag cleared, frame 4 is the first to
    // let it pass.
    open = false;
    engine.Frame();
    EXPECT_THAT(frames, ElementsAre(1, 4));
}

TEST_F(RoutineTest, WaitsForOperationsAndOtherRoutines) {
    struct Waiter : Component {
        std::vector<std::string> seen;
        Routine Child() {
            co_await WaitSeconds(0.2f);
            seen.push_back("child done");
        }
        // The operation is passed by value, and finishing the test's own copy still wakes the
        // routine, so copies share one state.
        Routine Parent(AsyncOperation op) {
            co_await op;
            seen.push_back("op done " + std::to_string(GetEngine().GetTime().FrameCount()));
            co_await Child();
            seen.push_back("parent done " + std::to_string(GetEngine().GetTime().FrameCount()));
        }
    };
    AsyncOperation op;
    auto& waiter = object.AddComponent<Waiter>();
    const RoutineHandle parent = waiter.StartRoutine(waiter.Parent(op));
    engine.Frames(3);
    EXPECT_TRUE(waiter.seen.empty());
    op.Finish();
    engine.Frame();
    engine.Frames(2);
    // The operation is finished after frame 3 and noticed in frame 4. Child starts there and waits
    // 0.2 seconds, or two frames, and the parent goes on in frame 6, the same frame in which the
    // child ends.
    EXPECT_THAT(waiter.seen, ElementsAre("op done 4", "child done", "parent done 6"));
    EXPECT_EQ(parent.State(), RoutineState::Succeeded);
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume) {
    int resumes = 0;
    const RoutineHandle h = runner.StartRoutine(runner.Forever(&resumes));
    engine.Frames(2);
    EXPECT_EQ(resumes, 2);
    h.Stop();
    h.Stop(); // twice is harmless
    EXPECT_EQ(h.State(), RoutineState::Aborted);
    engine.Frames(2);
    EXPECT_EQ(resumes, 2);
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentOrItsObjectsDeactivation) {
    // A local whose destruction shows that the coroutine frame was freed.
    struct Probe {
        int* alive;
        explicit Probe(int* a) : alive(a) { ++*alive; }
        ~Probe() { --*alive; }
    };
    struct Holder : Component {
        Routine Hold(int* alive, int* resumes) {
            Probe probe(alive);
            while (true) {
                co_await NextFrame();
                ++*resumes;
            }
        }
    };
    int alive = 0, resumes = 0;
    auto& holder = object.AddComponent<Holder>();

    // Only the object's active state matters for starting a routine; a disabled component can
    // still start one.
    holder.SetEnabled(false);
    holder.StartRoutine(holder.Hold(&alive, &resumes));
    engine.Frame();
    EXPECT_EQ(resumes, 1) << "disabling the component alone keeps its routines";

    object.SetActive(false);
    EXPECT_EQ(alive, 0) << "deactivation ends them at once";
    engine.Frame();
    EXPECT_EQ(resumes, 1);
    object.SetActive(true);
    holder.SetEnabled(true);

    const RoutineHandle h = holder.StartRoutine(holder.Hold(&alive, &resumes));
    // A count of 1 and not 2 shows that reactivating the object did not bring the earlier routine
    // back.
    EXPECT_EQ(alive, 1);
    holder.Destroy();
    engine.Frame(); // resumes once more in the frame of the Destroy call
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(h.State(), RoutineState::Aborted);
    // Read after the frame of the Destroy call, since that frame may still resume the routine
    // once.
    const int before = resumes;
    engine.Frames(3);
    EXPECT_EQ(resumes, before);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectsRefuseAndFailuresAreLogged) {
    struct Failing : Component {
        Routine Fail() {
            co_await NextFrame();
            throw std::runtime_error("broken routine");
        }
    };
    auto& failing = object.AddComponent<Failing>();
    const RoutineHandle h = failing.StartRoutine(failing.Fail());
    // The exception does not escape from Frame; it ends the routine as Failed and goes to the log.
    engine.Frame();
    EXPECT_EQ(h.State(), RoutineState::Failed);
    EXPECT_TRUE(log.Contains(platform::LogType::Exception, "broken routine"));

    object.SetActive(false);
    EXPECT_TRUE(failing.StartRoutine(failing.Fail()).Empty());
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "is not active"));
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndDestroyItsObject) {
    struct Quitter : Component {
        RoutineHandle self;
        int after = 0;
        Routine Run() {
            // This wait is needed: self is assigned only once StartRoutine has returned, which
            // happens at the routine's first wait.
            co_await NextFrame();
            // Stopping from inside does not cut the running code short. The Destroy call below
            // still happens, and the routine is dropped at its next wait.
            self.Stop();
            Owner().Destroy();
            co_await NextFrame();
            ++after;
        }
    };
    auto& quitter = object.AddComponent<Quitter>();
    quitter.self = quitter.StartRoutine(quitter.Run());
    // Copied out because the component, and the handle stored in it, are gone after the frames
    // below.
    const RoutineHandle self = quitter.self;
    engine.Frames(3);
    EXPECT_EQ(self.State(), RoutineState::Aborted);
    EXPECT_FALSE(self.Running());
    EXPECT_EQ(engine.FindObject("runner"), nullptr);
}

} // namespace
} // namespace engine

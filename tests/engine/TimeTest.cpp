/*
 * Checks the clocks, the application state, frame hooks, per-engine services, random numbers and
 * scripted input. The engine tests have one pattern: set something up, advance by whole frames or
 * a suspension, then read the result. Time moves by a configured step and not by the wall clock,
 * so expected values follow from frame counts. The random tests need no engine and compare
 * generators by seed.
 */
#include "platform/DeploymentSettings.h"
#include "platform/SettingsStore.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::Recorder;

using TimeTest = testing_support::EngineTest;

TEST_F(TimeTest, ClocksFollowTheStepAndTheScale) {
    Time& time = engine.GetTime();
    EXPECT_FLOAT_EQ(time.FrameStep(), 1.0f / 60.0f);
    engine.GetApplication().SetTargetFrameRate(30);
    EXPECT_FLOAT_EQ(time.FrameStep(), 1.0f / 30.0f);
    engine.Frames(3);
    EXPECT_EQ(time.FrameCount(), 3);
    // Three frames of 1/30 second make 0.1.
    EXPECT_NEAR(time.Now(), 0.1, 1e-6);

    time.SetTimeScale(2);
    engine.Frame();
    EXPECT_FLOAT_EQ(time.DeltaTime(), 2.0f / 30.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 30.0f);
    time.SetTimeScale(0);
    engine.Frame();
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    // The frame at scale 2 added 2/30 and the one at scale 0 nothing, whereas the unscaled clocks
    // below counted all five frames at 1/30.
    EXPECT_NEAR(time.Now(), 0.1 + 2.0 / 30.0, 1e-6);
    EXPECT_NEAR(time.UnscaledNow(), 5.0 / 30.0, 1e-6);
    EXPECT_NEAR(time.Realtime(), 5.0 / 30.0, 1e-6);
    // A negative scale is clamped to 0, and a step of 0 is ignored so that the previous 1/30
    // stays.
    time.SetTimeScale(-1);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetFrameStep(0);
    EXPECT_FLOAT_EQ(time.FrameStep(), 1.0f / 30.0f);
}

TEST_F(TimeTest, ALongFrameLastsItsSecondsOnce) {
    engine.GetTime().SetTimeScale(2);
    engine.LongFrame(2.5f);
    EXPECT_FLOAT_EQ(engine.GetTime().UnscaledDeltaTime(), 2.5f);
    // The scale applies to the long frame as well: 2.5 seconds at scale 2 give 5. The frame after
    // it is back at the normal step.
    EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), 5.0f);
    EXPECT_NEAR(engine.GetTime().Realtime(), 2.5, 1e-6);
    engine.Frame();
    EXPECT_FLOAT_EQ(engine.GetTime().UnscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(TimeTest, SuspensionRaisesPauseAndResumeAndMovesRealTimeOnly) {
    engine.CreateObject("A").AddComponent<Recorder>(&journal, "a");
    std::vector<bool> events;
    const Connection c = engine.GetApplication().onPause.Connect([&](bool paused) {
        events.push_back(paused);
        // The paused state is already switched when the callbacks run, so a listener may query it.
        EXPECT_EQ(engine.GetApplication().Paused(), paused);
    });
    engine.Frame();
    journal.clear();
    const double scaled = engine.GetTime().Now();
    engine.Suspend(300);
    EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Resume"));
    EXPECT_THAT(events, ElementsAre(true, false));
    EXPECT_EQ(engine.GetTime().Now(), scaled);
    // Real time takes in the 300 suspended seconds on top of the one frame run before, while
    // scaled time did not move.
    EXPECT_NEAR(engine.GetTime().Realtime(), 300 + 1.0 / 60.0, 1e-6);
}

TEST_F(TimeTest, SettingsAreSavedOnPauseAndQuit) {
    testing_support::TempDir dir{"vh-engine-settings"};
    const auto file = dir / "settings.json";
    platform::SettingsStore::SetCurrent(platform::SettingsStore::OpenFile(file));
    platform::SettingsStore::Current().SetInt("BGM", 1);
    engine.Suspend(1);
    // A second store opened on the same file sees only what has reached the disk, so this proves
    // the save and not just the value in memory.
    EXPECT_EQ(platform::SettingsStore::OpenFile(file).GetInt("BGM"), 1);
    platform::SettingsStore::Current().SetInt("BGM", 0);
    engine.GetApplication().Quit();
    // The default of -1 separates a saved 0 from a missing key.
    EXPECT_EQ(platform::SettingsStore::OpenFile(file).GetInt("BGM", -1), 0);
}

TEST_F(TimeTest, FrameHooksRunAtTheirPointsOfTheFrame) {
    struct Marker : Component {
        testing_support::Journal* j = nullptr;
        void OnUpdate() override { j->push_back("update"); }
        void OnLateUpdate() override { j->push_back("late"); }
    };
    engine.CreateObject("m").AddComponent<Marker>().j = &journal;
    engine.Frame(); // the marker starts
    journal.clear();
    std::vector<Connection> hooks;
    for (auto [phase, name] : {std::pair{FramePhase::BeforeUpdate, "before"},
                               {FramePhase::AfterUpdate, "after"},
                               {FramePhase::AfterLateUpdate, "afterLate"},
                               {FramePhase::EndOfFrame, "end"}})
        hooks.push_back(engine.AddFrameHook(phase, [this, n = name] { journal.push_back(n); }));
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("before", "update", "after", "late", "afterLate", "end"));
    // The connections own the hooks, so they must be kept for as long as the hooks should run.
    hooks.clear();
    journal.clear();
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("update", "late")) << "a dropped connection unhooks";
}

TEST_F(TimeTest, ApplicationStateAndQuit) {
    Application& app = engine.GetApplication();
    app.SetSleepTimeout(Application::kNeverSleep);
    EXPECT_EQ(app.SleepTimeout(), Application::kNeverSleep);
    app.OpenUrl("https://example.com/community");
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("https://example.com/community"));
    EXPECT_EQ(app.Platform(), RuntimePlatform::Android);
    EXPECT_FALSE(app.IsEditor());

    int quits = 0;
    const Connection c = app.onQuit.Connect([&] { ++quits; });
    struct Quitter : Component {
        void OnUpdate() override {
            // Run has no frame limit here, so this call is what ends it. The count stays at 3
            // because no further frame starts.
            if (GetEngine().GetTime().FrameCount() == 3) GetEngine().GetApplication().Quit();
        }
    };
    engine.CreateObject("q").AddComponent<Quitter>();
    engine.CreateObject("r").AddComponent<Recorder>(&journal, "r");
    engine.Run();
    EXPECT_THAT(journal, ::testing::Contains("r.Quit")) << "components hear the quit";
    EXPECT_EQ(engine.GetTime().FrameCount(), 3);
    EXPECT_EQ(quits, 1);
    // A second quit is ignored, so listeners hear it once.
    app.Quit();
    EXPECT_EQ(quits, 1);

    EngineOptions options;
    options.facts.platform = RuntimePlatform::IPhonePlayer;
    options.facts.isEditor = true;
    Engine other(options);
    EXPECT_EQ(other.GetApplication().Platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(other.GetApplication().IsEditor());
}

TEST_F(TimeTest, PlatformFactsComeFromTheSettings) {
    platform::DeploymentSettings settings;
    settings.Set("runtime_platform", "LinuxEditor");
    settings.Set("is_editor", "true");
    platform::DeploymentSettings::Override(settings);
    const ApplicationFacts facts = ApplicationFacts::FromSettings();
    EXPECT_EQ(facts.platform, RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(facts.isEditor);

    settings.Set("runtime_platform", "Amiga");
    // The override replaces the settings seen by FromSettings until it is called again or Reset,
    // so the test has to reset it before it ends.
    platform::DeploymentSettings::Override(settings);
    // An unknown platform name falls back to Android and leaves a warning.
    EXPECT_EQ(ApplicationFacts::FromSettings().platform, RuntimePlatform::Android);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "\"Amiga\" is unknown"));
    platform::DeploymentSettings::Reset();
    EXPECT_EQ(ParseRuntimePlatform(ToString(RuntimePlatform::OSXEditor)), RuntimePlatform::OSXEditor);
}

TEST_F(TimeTest, ServicesLiveOncePerEngineAndGoAfterItsObjects) {
    struct World {
        // Service passes its engine to a type whose constructor takes one, which the engine
        // pointer check below confirms.
        explicit World(Engine& e) : engine(&e) {}
        Engine* engine;
        int bodies = 0;
    };
    struct Body : Component {
        void OnCreate() override { ++GetEngine().Service<World>().bodies; }
        // This relies on services being destroyed after the objects; in the opposite order there
        // would be no world left to count down.
        void OnDestroy() override { --GetEngine().Service<World>().bodies; } // the world is still there
    };
    engine.CreateObject("a").AddComponent<Body>();
    engine.CreateObject("b").AddComponent<Body>();
    EXPECT_EQ(&engine.Service<World>(), &engine.Service<World>());
    EXPECT_EQ(engine.Service<World>().engine, &engine);
    // The first Body to be created also creates the world, and the second finds the same one,
    // hence 2.
    EXPECT_EQ(engine.Service<World>().bodies, 2);
    Engine other;
    EXPECT_EQ(other.Service<World>().bodies, 0);
    EXPECT_EQ(engine.Service<std::vector<int>>().size(), 0u) << "default-made when it takes no engine";
}

TEST_F(TimeTest, RunUntilStopsWhenTheConditionHolds) {
    EXPECT_TRUE(engine.RunUntil([&] { return engine.GetTime().FrameCount() == 4; }, 10));
    EXPECT_EQ(engine.GetTime().FrameCount(), 4);
    // The limit counts the frames of this call alone: 3 more after frame 4 end at 7, and the
    // result is false as the condition never held.
    EXPECT_FALSE(engine.RunUntil([] { return false; }, 3));
    EXPECT_EQ(engine.GetTime().FrameCount(), 7);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    // Two generators with the same seed agree only while they are drawn from in the same order, so
    // each draw from one is repeated on the others.
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(0, 100);
        EXPECT_EQ(x, b.Range(0, 100));
        // One differing draw in the whole run is enough, since different seeds may give equal
        // numbers now and then.
        differs |= x != c.Range(0, 100);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 100);
        const float f = a.Range(-1.0f, 1.0f);
        (void)b.Range(-1.0f, 1.0f);
        (void)c.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";
    // A reversed range is treated like an empty one and also gives its start.
    EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(RandomTest, IntegerRangesAreEvenlyCovered) {
    Random r(7);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i)
        ++counts[r.Range(0, 6)];
    // 60000 draws over six values average 10000 each. The standard deviation is about 91, so 500
    // leaves ample room, and the fixed seed makes the result repeatable.
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 500);
}

TEST(RandomTest, ScriptedValuesComeFirstAndAreClamped) {
    Random r(1);
    r.Script({37, 99.5, 250, 0.25, 7});
    EXPECT_EQ(r.Range(0, 100), 37);
    // An integer range drops the fraction, so 99.5 gives 99, and 250 is brought down to the last
    // allowed value.
    EXPECT_EQ(r.Range(0, 100), 99);
    EXPECT_EQ(r.Range(0, 100), 99) << "clamped into [0, 100)";
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    // The scripted 7 is clamped to 5, because a float range includes its upper end.
    EXPECT_EQ(r.Range(0.0f, 5.0f), 5.0f);
    EXPECT_EQ(r.ScriptLeft(), 0u);
    Random fresh(1);
    EXPECT_EQ(r.Range(0, 1000), fresh.Range(0, 1000)) << "the seeded sequence was not consumed by the script";
}

TEST_F(TimeTest, InputFollowsItsScript) {
    Input& input = engine.GetInput();
    // Frame numbers are absolute. The key goes down in frame 2, is still held in frame 3 and is up
    // in frame 4; Back and Escape answer for the same key. The tap begins in frame 3 and ends in
    // frame 4.
    input.PressKey(2, Key::Back, 2);
    input.Tap(3, {10, 20});
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 5; ++frame) {
        engine.Frame();
        std::string s;
        if (input.BackKeyDown()) s += "down ";
        if (input.KeyHeld(Key::Escape)) s += "held ";
        if (input.KeyUp(Key::Escape)) s += "up ";
        for (const Touch& t : input.Touches())
            s += "touch" + std::to_string(static_cast<int>(t.phase)) + " ";
        seen.push_back(s);
    }
    EXPECT_THAT(seen, ElementsAre("", "down held ", "held touch0 ", "up touch3 ", ""));

    input.PressKey(Key::Back); // the next frame
    engine.Frame();
    EXPECT_TRUE(input.BackKeyDown());
    engine.Frame();
    EXPECT_FALSE(input.BackKeyDown());
}

TEST_F(TimeTest, ATouchHeldDownMovesWithItsScript) {
    Input& input = engine.GetInput();
    // The count names the last completed frame, so the first one that can still be scripted is one
    // later.
    const std::int64_t next = engine.GetTime().FrameCount() + 1;
    const int id = input.BeginTouch(next, {10, 10});
    input.MoveTouch(next + 1, id, {15, 12});
    // Frame next + 2 has no entry on purpose: the touch is then reported as still. The movement
    // here is measured from the last position, (20, 20) less (15, 12), which is (5, 8).
    input.MoveTouch(next + 3, id, {20, 20});
    input.EndTouch(next + 4, id);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 6; ++frame) {
        engine.Frame();
        std::string s;
        for (const Touch& t : input.Touches())
            s += std::to_string(static_cast<int>(t.phase)) + " " + std::to_string(static_cast<int>(t.position.x)) +
                 "," + std::to_string(static_cast<int>(t.deltaPosition.x)) + "," +
                 std::to_string(static_cast<int>(t.deltaPosition.y));
        seen.push_back(s);
    }
    // Began, moved by (5, 2), still (no movement), moved by (5, 8), ended, gone.
    EXPECT_THAT(seen, ElementsAre("0 10,0,0", "1 15,5,2", "2 15,0,0", "1 20,5,8", "3 20,0,0", ""));
}

} // namespace
} // namespace engine

/*
 * Pins down when component hooks run and in what order, by having recorders append their hooks to
 * a shared journal and comparing it with an exact list. Creation and show happen at once on an
 * active object, start and updates wait for a frame, and destruction waits for the end of one. The
 * journal is cleared between steps, so a list holds just the hooks since the last clear. Further
 * tests change the tree during updates, throw from hooks and tear engines down.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

using LifecycleTest = testing_support::EngineTest;

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject& object = engine.CreateObject("A");
    object.AddComponent<Recorder>(&journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.OnCreate", "a.OnShow")) << "creation and shown at once, start waits";
    journal.clear();

    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnStart", "a.OnUpdate", "a.OnLateUpdate"));
    journal.clear();

    // Hiding and showing call their hooks at once, outside the frame, and the hidden frame adds
    // nothing. OnStart is missing from the list because it ran in the first frame and is not
    // repeated.
    object.SetActive(false);
    engine.Frame();
    object.SetActive(true);
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnHide", "a.OnShow", "a.OnUpdate", "a.OnLateUpdate"));
    journal.clear();

    object.Destroy();
    object.Destroy(); // twice is harmless
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnUpdate", "a.OnLateUpdate", "a.OnHide", "a.OnDestroy"));
    journal.clear();
    engine.Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, TreeOrderParentFirstOnShowAndHideChildrenFirstOnDestroy) {
    GameObject& root = engine.CreateObject("root");
    // Building under an inactive root holds back the hooks until the tree is complete, so the
    // order seen below comes from one walk: an object's components first, then its children.
    root.SetActive(false);
    root.AddComponent<Recorder>(&journal, "root1");
    root.AddComponent<Recorder>(&journal, "root2");
    GameObject& child = root.AddChild("child");
    child.AddComponent<Recorder>(&journal, "child");
    child.AddChild("grandchild").AddComponent<Recorder>(&journal, "grand");
    EXPECT_TRUE(journal.empty()) << "nothing is created under an inactive object";

    root.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("root1.OnCreate", "root1.OnShow", "root2.OnCreate", "root2.OnShow",
                                     "child.OnCreate", "child.OnShow", "grand.OnCreate", "grand.OnShow"));
    journal.clear();

    root.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("root1.OnHide", "root2.OnHide", "child.OnHide", "grand.OnHide"));
    journal.clear();

    // The tree must be shown again for its destruction to include OnHide; the clear then drops the
    // OnShow entries.
    root.SetActive(true);
    journal.clear();
    root.Destroy();
    engine.Frame();
    // The frame starts and updates the components before destroying them, and this leaves only the
    // hide and destroy entries. The suffix Update matches OnLateUpdate too.
    std::erase_if(journal,
                  [](const std::string& e) { return e.ends_with("OnStart") || e.ends_with("Update"); });
    EXPECT_THAT(journal,
                ElementsAre("root1.OnHide", "root2.OnHide", "child.OnHide", "grand.OnHide", "grand.OnDestroy",
                            "child.OnDestroy", "root2.OnDestroy", "root1.OnDestroy"));
}

struct Configured : Component {
    int value = 0;
    // -1 tells a start that has not run apart from one that saw the default value 0.
    int seenAtStart = -1;
    void OnStart() override { seenAtStart = value; }
};

struct Spawner : Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void OnUpdate() override {
        // OnUpdate runs again in later frames, so the flag limits this to one added component.
        if (spawned) return;
        spawned = true;
        Owner().AddComponent<Recorder>(journal, "late");
    }
};

TEST_F(LifecycleTest, StartWaitsForTheNextFrameSoCallersCanSetFields) {
    GameObject& object = engine.CreateObject("A");
    auto& configured = object.AddComponent<Configured>();
    configured.value = 7;
    EXPECT_FALSE(configured.Started());
    engine.Frame();
    EXPECT_EQ(configured.seenAtStart, 7);

    // A component added during an update starts (and updates) only in the next frame.
    auto& spawner = object.AddComponent<Spawner>();
    spawner.journal = &journal;
    engine.Frame(); // spawner starts and spawns
    EXPECT_THAT(journal, ElementsAre("late.OnCreate", "late.OnShow"));
    journal.clear();
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("late.OnStart", "late.OnUpdate", "late.OnLateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotShownUntilEnabled) {
    GameObject& object = engine.CreateObject("A");
    // On an active object AddComponent would run OnCreate and OnShow at once, before the component
    // could be disabled.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(&journal, "a");
    recorder.SetEnabled(false);
    object.SetActive(true);
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnCreate"));
    EXPECT_FALSE(recorder.ActiveAndEnabled());
    journal.clear();

    recorder.SetEnabled(true);
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnShow", "a.OnStart", "a.OnUpdate", "a.OnLateUpdate"));
    journal.clear();
    recorder.SetEnabled(false);
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnHide"));
}

TEST_F(LifecycleTest, OnlyComponentsWithAnUpdateAreDispatched) {
    GameObject& object = engine.CreateObject("A");
    object.AddComponent<Configured>(); // no update hooks
    object.AddComponent<Recorder>(&journal, "a");
    engine.Frames(2);
    // The count is not a running total of calls: two frames have passed and it is still 1.
    EXPECT_EQ(engine.UpdateCount(), 1u);
    object.SetActive(false);
    engine.Frame();
    EXPECT_EQ(engine.UpdateCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentAloneKeepsItsObject) {
    GameObject& object = engine.CreateObject("A");
    auto& doomed = object.AddComponent<Recorder>(&journal, "doomed");
    object.AddComponent<Recorder>(&journal, "kept");
    engine.Frame();
    journal.clear();
    Handle<Recorder> handle(&doomed);
    doomed.Destroy();
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_EQ(object.GetComponent<Recorder>()->Name(), "A");
    engine.Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.Components().size(), 1u);
    // OnUpdate reaches both recorders before the first OnLateUpdate.
    EXPECT_THAT(journal, ElementsAre("doomed.OnUpdate", "kept.OnUpdate", "doomed.OnLateUpdate",
                                     "kept.OnLateUpdate", "doomed.OnHide", "doomed.OnDestroy"));
}

struct Thrower : Component {
    void OnUpdate() override { throw std::runtime_error("broken update"); }
};

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    GameObject& object = engine.CreateObject("A");
    // Added first, so it throws before the recorder's turn; two recorded updates show that neither
    // frame was cut short.
    object.AddComponent<Thrower>();
    auto& after = object.AddComponent<Recorder>(&journal, "after");
    engine.Frames(2);
    EXPECT_EQ(after.updates, 2);
    EXPECT_TRUE(log.Contains(platform::LogType::Exception, "OnUpdate of Thrower on \"A\": broken update"));
}

struct Chaos : Component {
    Handle<GameObject> victim;
    int frames = 0;
    void OnUpdate() override {
        ++frames;
        // Only the first frame acts: the victim handle reads null from the next one on.
        if (frames == 1) {
            victim->Destroy();
            auto& fresh = GetEngine().CreateObject("fresh");
            fresh.SetParent(&Owner());
            Owner().SetActive(true);
        }
    }
};

TEST_F(LifecycleTest, ChangingTheTreeDuringUpdatesIsSafe) {
    GameObject& a = engine.CreateObject("A");
    GameObject& b = engine.CreateObject("B");
    auto& chaos = a.AddComponent<Chaos>();
    b.AddComponent<Recorder>(&journal, "b");
    chaos.victim = &b;
    engine.Frame();
    EXPECT_THAT(journal, ::testing::Contains("b.OnUpdate"))
        << "b updates after chaos in the frame it is destroyed";
    EXPECT_FALSE(chaos.victim);
    EXPECT_EQ(engine.FindObject("B"), nullptr);
    EXPECT_NE(a.FindChild("fresh"), nullptr);
    engine.Frame();
    EXPECT_EQ(chaos.frames, 2);
}

TEST_F(LifecycleTest, EngineTeardownRunsDestroyHooksAndRestoresCurrent) {
    // Declared outside the block because the recorder still writes to it while inner is being
    // destroyed.
    Journal own;
    {
        Engine inner;
        EXPECT_EQ(&Engine::Current(), &inner);
        inner.CreateObject("A").AddComponent<Recorder>(&own, "a");
        inner.Frame();
    }
    EXPECT_EQ(own.back(), "a.OnDestroy");
    EXPECT_EQ(&Engine::Current(), &engine);

    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    // The second engine was made last and is current, so removing the first must not change that.
    // Removing the second must then fall back past the first, which is gone, to the fixture's
    // engine.
    first.reset(); // out of order
    EXPECT_EQ(&Engine::Current(), second.get());
    second.reset();
    EXPECT_EQ(&Engine::Current(), &engine);
}

TEST_F(LifecycleTest, AFrameThatThrowsLeavesTheEngineUsable) {
    const Connection hook =
        engine.AddFrameHook(FramePhase::EndOfFrame, [] { throw std::runtime_error("hook"); });
    // Unlike a component hook, whose exception is logged, a frame hook's exception leaves Frame.
    // The in-frame state must be reset on that path as well.
    EXPECT_THROW(engine.Frame(), std::runtime_error);
    EXPECT_FALSE(engine.InFrame());
}

} // namespace
} // namespace engine

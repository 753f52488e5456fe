/*
 * Checks how scenes replace each other and which objects live through the change. A scene is a
 * registered name with a function that fills it; loading destroys the objects of the old scene,
 * apart from those marked to be kept, and then runs that function. Outside a frame a load is
 * complete when the call returns, but inside a frame it waits for the end. Recorder components
 * write their lifecycle calls into a shared journal, from which the order is read.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::Recorder;

struct Counter : Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

struct MgrClock : Component {
    int value = 0;
};

class SceneTest : public testing_support::EngineTest {
protected:
    SceneTest() {
        auto& scenes = engine.GetScenes();
        scenes.Register("TitleScene", [this](Scene& s) {
            s.CreateObject("Title").AddComponent<Recorder>(&journal, "title");
            s.CreateObject("Canvas").AddChild("Button");
        });
        scenes.Register("MainScene", [this](Scene& s) {
            s.CreateObject("Lobby").AddComponent<Recorder>(&journal, "lobby");
        });
    }
};

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsSurvivors) {
    auto& scenes = engine.GetScenes();
    ASSERT_TRUE(scenes.Load("TitleScene"));
    EXPECT_EQ(scenes.ActiveName(), "TitleScene");
    GameObject& survivor = engine.CreateObject("Survivor");
    auto& counter = survivor.AddComponent<Counter>();
    survivor.KeepAcrossLoads();
    // A handle can be asked after the object is destroyed, when it turns false; a plain pointer
    // would dangle.
    Handle<GameObject> title(engine.FindObject("Title"));
    engine.Frames(2);
    journal.clear();

    ASSERT_TRUE(scenes.Load("MainScene"));
    // The old scene is hidden and destroyed completely before the first object of the new one is
    // created.
    EXPECT_THAT(journal, ElementsAre("title.OnHide", "title.OnDestroy", "lobby.OnCreate", "lobby.OnShow"));
    EXPECT_FALSE(title);
    EXPECT_EQ(engine.FindObject("Survivor"), &survivor);
    engine.Frame();
    // Two updates before the load and one after it make 3.
    EXPECT_EQ(counter.updates, 3) << "a kept object runs on without a new start";
    EXPECT_NE(engine.FindObject("Lobby"), nullptr);
    EXPECT_EQ(engine.FindObject("Canvas/Button"), nullptr);
}

TEST_F(SceneTest, LoadDuringAFrameHappensAtItsEnd) {
    struct Loader : Component {
        bool loaded = false;
        void OnUpdate() override {
            if (!loaded) loaded = GetEngine().GetScenes().Load("MainScene");
            // Still the old scene for the rest of this frame.
            sceneDuringFrame = GetEngine().GetScenes().ActiveName();
        }
        std::string sceneDuringFrame;
    };
    auto& loader = engine.CreateObject("loader").AddComponent<Loader>();
    // Without this the load would destroy the loader, and the reads through the reference below
    // would be invalid.
    loader.Owner().KeepAcrossLoads();
    engine.Frame();
    EXPECT_EQ(loader.sceneDuringFrame, "Untitled");
    EXPECT_EQ(engine.GetScenes().ActiveName(), "MainScene");
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndHoldsActivation) {
    auto& scenes = engine.GetScenes();
    // With three load frames each one adds 0.3, up to 0.9. Progress then stays there for as long
    // as activation is held back, and the old scene remains active.
    scenes.SetLoadFrames(3);
    AsyncOperation op = scenes.LoadAsync("MainScene");
    op.SetAllowActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        engine.Frame();
        progress.push_back(op.Progress());
    }
    EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatNear(1e-6f), {0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op.Done());
    EXPECT_EQ(scenes.ActiveName(), "Untitled");

    op.SetAllowActivation(true);
    // The permission alone changes nothing yet; the next frame activates the scene and moves
    // progress to 1.
    engine.Frame();
    EXPECT_TRUE(op.Done());
    EXPECT_FALSE(op.Failed());
    EXPECT_EQ(op.Progress(), 1.0f);
    EXPECT_EQ(scenes.ActiveName(), "MainScene");
}

TEST_F(SceneTest, ARoutineCanAwaitASceneLoad) {
    struct Boot : Component {
        std::string after;
        Routine Run() {
            co_await GetEngine().GetScenes().LoadAsync("TitleScene");
            after = GetEngine().GetScenes().ActiveName();
        }
    };
    auto& boot = engine.CreateObject("boot").AddComponent<Boot>();
    // Needed because a routine ends with its component, and the awaited load clears the scene that
    // boot was created in.
    boot.Owner().KeepAcrossLoads();
    boot.StartRoutine(boot.Run());
    engine.Frames(4);
    EXPECT_EQ(boot.after, "TitleScene");
}

TEST_F(SceneTest, ALoadAskedWhileBuildingFollowsThatBuild) {
    auto& scenes = engine.GetScenes();
    scenes.Register("Logo", [&scenes](Scene& s) {
        s.CreateObject("Logo");
        scenes.Load("MainScene"); // the scene being built is finished first
        EXPECT_NE(s.Find("Logo"), nullptr);
    });
    ASSERT_TRUE(scenes.Load("Logo"));
    // The outer Load returns only after the load requested by the builder has run too, so "Logo"
    // is already replaced here.
    EXPECT_EQ(scenes.ActiveName(), "MainScene");
    EXPECT_EQ(engine.FindObject("Logo"), nullptr);
    EXPECT_NE(engine.FindObject("Lobby"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    auto& scenes = engine.GetScenes();
    EXPECT_FALSE(scenes.Load("NoScene"));
    // An unknown name gives an operation that is already done and failed, so the outcome can be
    // read without running a frame.
    const AsyncOperation op = scenes.LoadAsync("NoScene");
    EXPECT_TRUE(op.Done());
    EXPECT_TRUE(op.Failed());
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "no scene \"NoScene\""));
    EXPECT_EQ(scenes.ActiveName(), "Untitled");
}

TEST_F(SceneTest, PersistentTakesTheSceneOneOrCreatesItAndKeepsIt) {
    auto& scenes = engine.GetScenes();
    scenes.Register("WithClock",
                    [](Scene& s) { s.CreateObject("clock").AddComponent<MgrClock>().value = 5; });
    scenes.Load("WithClock");
    MgrClock& taken = engine.Persistent<MgrClock>();
    // The value set by the scene's builder proves that the existing component was taken and no
    // second one made.
    EXPECT_EQ(taken.value, 5);
    EXPECT_EQ(&engine.Persistent<MgrClock>(), &taken);
    scenes.Load("MainScene");
    EXPECT_EQ(engine.FindComponent<MgrClock>(), &taken) << "kept across the load";

    Engine fresh;
    MgrClock& created = fresh.Persistent<MgrClock>();
    // When no such component exists, one is created on an object named after the type.
    EXPECT_EQ(created.Name(), "MgrClock");
    fresh.GetScenes().Register("Other", [](Scene&) {});
    fresh.GetScenes().Load("Other");
    EXPECT_EQ(&fresh.Persistent<MgrClock>(), &created);
}

TEST_F(SceneTest, FindSeesOnlyActiveObjects) {
    engine.GetScenes().Load("TitleScene");
    GameObject& kept = engine.CreateObject("kept");
    kept.AddComponent<Recorder>(&journal, "kept");
    kept.KeepAcrossLoads();
    EXPECT_EQ(engine.FindComponents<Recorder>().size(), 2u) << "the scene's and the kept one";
    kept.SetActive(false);
    EXPECT_EQ(engine.FindComponents<Recorder>().size(), 1u);
    // Passing true also counts components on inactive objects.
    EXPECT_EQ(engine.FindComponents<Recorder>(true).size(), 2u);
    GameObject* button = engine.FindObject("Canvas/Button");
    ASSERT_NE(button, nullptr);
    // The bare name finds the object below its parent, and a leading slash gives the same result
    // as the full path without it.
    EXPECT_EQ(engine.FindObject("Button"), button);
    EXPECT_EQ(engine.FindObject("/Canvas/Button"), button);
    button->SetActive(false);
    EXPECT_EQ(engine.FindObject("Button"), nullptr);
    EXPECT_EQ(engine.FindObject("Canvas/Button"), nullptr);
    EXPECT_NE(engine.FindObject("Canvas")->Find("Button"), nullptr)
        << "a path below an object finds inactive ones";
}

} // namespace
} // namespace engine
